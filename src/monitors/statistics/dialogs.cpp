/*
 * Runs the dialogs behind the statistics commands and carries choices between their fields and the
 * settings. A command procedure looks up its parent, fills a Dialog from the current settings,
 * runs it, and writes back when run() returns that dialog's Ok item. The filter procedures pass
 * events on to link_polling_filter, so the run goes on while a dialog is open. What was looked up
 * before run() may therefore be gone afterwards, and the commands that write to a graph or a setup
 * look again first.
 */
#include "monitors/statistics/dialogs.h"

#include "monitors/statistics/bars.h"
#include "monitors/statistics/scales.h"
#include "monitors/statistics/session.h"
#include "monitors/statistics/windows.h"
#include "platform/system/text.h"
#include "platform/toolkit/menus.h"
#include "shell/dialogs/controls.h"
#include "shell/dialogs/dialog.h"
#include "shell/messages.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

namespace tracova {
namespace {

namespace scale {
constexpr DialogId kDialog{2071};
// The radio buttons are added at run time from item 4 on, with row r as item 4 + r, so no other
// item may be numbered after FirstChoice.
enum Item { Ok = 1, Cancel, Choices, FirstChoice };
} // namespace scale

/// The two marker dialogs start with the same three boxes.
enum MarkerBox { MaximumBox = 1, AverageBox, MinimumBox };

namespace marker_show {
constexpr DialogId kDialog{2019};
enum Item { Ok = 4 };
} // namespace marker_show

namespace marker_reset {
constexpr DialogId kDialog{2020};
constexpr MenuId kUnitMenu{2028};
// Indexed by the position in the unit menu less one: position 2 gives 60, so an entry of 5 becomes
// 300 seconds.
constexpr std::array kSecondsPerUnit{1, 60, 3600};
enum Item { Now = 4, Automatic, Interval, Unit, Ok = 9 };
} // namespace marker_reset

namespace count_options {
constexpr DialogId kDialog{2021};
constexpr int kKiloPerMega = 1024;
enum Item {
    Bars = 1,
    AllBars = 4,
    EventsOnly,
    BySamples,
    Samples,
    ByTime = 9,
    Seconds,
    Accumulate = 14,
    Percent,
    Ok
};
} // namespace count_options

namespace select_events {
constexpr DialogId kDialog{2045};
constexpr MenuId kMenu{2042};
// Item numbers of the event fields, in the order of the slots in `setup.stat.counted`. The digit
// keys pick from the same list.
constexpr std::array<int, kCountedEvents> kFields{2, 5, 8, 11};
enum Item { Ok = 13 };

/// The field whose menu a digit key has opened.
struct OpenField {
    int item = 0;
};
} // namespace select_events

/// The number in a field, times `factor`, within the range of `T`; `unchanged` when there is no number.
template <typename T>
T read_number(const Window& dialog, int item, int factor, T unchanged)
{
    const std::optional<long long> number = leading_number(DLG_GetText(dialog, item));
    if (!number)
        return unchanged;
    constexpr long long kLargest = std::numeric_limits<T>::max();
    // The number is clamped before the multiplication and the product is capped after it, so that
    // the cast cannot wrap. With a 16-bit `T`, 10 at a factor of 3600 makes 36000 and comes back
    // as 32767. A negative entry becomes 0.
    return static_cast<T>(std::min(std::clamp(*number, 0LL, kLargest) * factor, kLargest));
}

/// While the counts accumulate, a bar is its own average.
void show_markers(Window& dialog, Markers markers, const StatSettings& settings)
{
    // Without an average the box is cleared as well as disabled, so chosen_markers reads it as not
    // chosen.
    const bool has_average = !has_flag(settings, kStatAccumulate);
    DLG_SetChecked(dialog, MaximumBox, markers.maximum);
    DLG_SetChecked(dialog, MinimumBox, markers.minimum);
    DLG_SetChecked(dialog, AverageBox, markers.average && has_average);
    DLG_SetEnabled(dialog, AverageBox, has_average);
}

Markers chosen_markers(const Window& dialog)
{
    return {.maximum = DLG_IsChecked(dialog, MaximumBox),
            .minimum = DLG_IsChecked(dialog, MinimumBox),
            .average = DLG_IsChecked(dialog, AverageBox)};
}

void show_count_options(Window& dialog, const StatSettings& settings, ModelId model)
{
    using namespace count_options;
    // Elsewhere a histogram has only the counted events, and the choice would name what is not there.
    DLG_SetVisible(dialog, Bars, has_bus_levels(model));
    DLG_SetChecked(dialog, has_flag(settings, kStatCountedOnly) ? EventsOnly : AllBars);
    DLG_SetChecked(dialog, has_flag(settings, kStatSampleLimit) ? BySamples : ByTime);
    DLG_SetChecked(dialog, has_flag(settings, kStatAccumulate) ? Accumulate : Percent);
    // The setting is held in K. From 1024 on the text is in M, so 2048 appears as 2M and 512 as
    // 512K.
    DLG_SetText(dialog, Samples,
                settings.sample_k >= kKiloPerMega ? fmt::format("{}M", settings.sample_k / kKiloPerMega)
                                                  : fmt::format("{}K", settings.sample_k));
    DLG_SetText(dialog, Seconds, fmt::to_string(settings.seconds));
}

void read_count_options(const Window& dialog, StatSettings& settings)
{
    using namespace count_options;
    set_flag(settings, kStatCountedOnly, !DLG_IsChecked(dialog, AllBars));
    set_flag(settings, kStatSampleLimit, DLG_IsChecked(dialog, BySamples));
    set_flag(settings, kStatAccumulate, DLG_IsChecked(dialog, Accumulate));
    // A final capital M scales the number back to K: 2M gives 2 * 1024 = 2048. With any other
    // ending the number is taken as K already.
    const int factor = DLG_GetText(dialog, Samples).ends_with('M') ? kKiloPerMega : 1;
    settings.sample_k = read_number(dialog, Samples, factor, settings.sample_k);
    settings.seconds = read_number(dialog, Seconds, 1, settings.seconds);
}

// Picking a number from a menu also checks the radio button that the number belongs to. The call
// that merely opens the menu is passed over, since nothing has been picked yet.
void check_on_choice(const MenuCall& call, int radio_button)
{
    if (!call.opening() && call.window)
        DLG_SetChecked(*call.window, radio_button);
}

void selectevents_opencombo(Window& dialog, int field)
{
    using namespace select_events;
    OpenField open{field};
    // The record lives in this stack frame, and selecteventsmenu_itemproc finds it through the
    // window's data. It has to be attached before the menu opens and detached before this function
    // returns, or the window would keep a pointer to a dead local.
    WND_Data(dialog) = &open;
    invoke_combomenu(dialog, field, kMenu, field);
    WND_Data(dialog).reset();
}

} // namespace

void statscale_itemproc(const MenuCall& call)
{
    using namespace scale;
    const auto parent = parent_for_command(call.window);
    if (!parent)
        return;
    const StatWindow& graph = *graph_of(call.window);
    const ScaleTable values = scale_choices(parent->measurement(), graph).values;
    const int count = static_cast<int>(values.size());

    Dialog dialog(kDialog);
    for (int row = 0; row < count; ++row) {
        const ItemSpec button{.kind = ItemKind::Radio,
                              .text = scale_label(values[row], graph.yAxis.unitText),
                              .radio_set = 1,
                              .fixed_font = true};
        DLG_AddItem(dialog, FirstChoice + row, button, GridPlace{.grid = Choices, .row = row});
        // Marks the scale in use. If no row is checked when the dialog ends, the loop after run()
        // sets no scale.
        if (values[row] == full_scale_of(graph.yAxis)) {
            DLG_SetChecked(dialog, FirstChoice + row);
            DLG_SetFocus(dialog, FirstChoice + row);
        }
    }
    // The graph can close while the dialog runs, so it is looked up again, and `graph` must not be
    // used from here on.
    if (dialog.run() != Ok || !graph_of(call.window))
        return;
    for (int row = 0; row < count; ++row) {
        if (DLG_IsChecked(dialog, FirstChoice + row))
            set_scale(values[row], *graph_of(call.window), *parent);
    }
    refresh_stat_window();
}

int FltProcStatScale(Window& dialog, Event& event)
{
    return link_polling_filter(dialog, event);
}

void statmarkershow_fnc(const MenuCall& call)
{
    const auto parent = parent_for_command(call.window);
    if (!parent)
        return;
    // These settings belong to the engine and not to the parent's setup, so the parent need not be
    // looked up again before they are written.
    StatDisplaySettings& settings = stat_engine().settings;
    Dialog dialog(marker_show::kDialog);
    show_markers(dialog, settings.shown, parent->setup.stat);
    if (dialog.run() != marker_show::Ok)
        return;
    // The markers shown also become the preset of the reset dialog, replacing a choice made there
    // earlier.
    settings.shown = settings.reset = chosen_markers(dialog);
    refresh_stat_window();
}

int markershow_filterproc(Window& dialog, Event& event)
{
    return link_polling_filter(dialog, event);
}

void statmarkerreset_fnc(const MenuCall& call)
{
    using namespace marker_reset;
    const auto parent = parent_for_command(call.window);
    if (!parent)
        return;
    StatEngine& engine = stat_engine();
    // New settings hold 0 seconds, which is raised to 1. The 16-bit type also sets the upper limit
    // that read_number applies below: 32767 seconds, a little over 9 hours.
    const auto seconds = static_cast<std::int16_t>(std::max(engine.settings.autoResetSeconds, 1));

    Dialog dialog(kDialog);
    show_markers(dialog, engine.settings.reset, parent->setup.stat);
    DLG_SetText(dialog, Interval, fmt::to_string(seconds));
    // The interval is stored in seconds, so the unit starts at position 1 whatever unit was used
    // to enter it. An entry of 5 minutes comes back as 300.
    set_combo_value(dialog, kUnitMenu, Unit, 1);
    DLG_SetChecked(dialog, engine.settings.autoResetOn ? Automatic : Now);
    if (engine.settings.autoResetOn)
        DLG_SetFocus(dialog, Interval);
    if (dialog.run() != Ok)
        return;

    if (DLG_IsChecked(dialog, Automatic)) {
        // When the field holds no number, the old interval in seconds is kept, whatever unit is
        // selected.
        const int factor = kSecondsPerUnit.at(get_combo_value(dialog, kUnitMenu, Unit) - 1);
        reset_markers_every(engine, chosen_markers(dialog), read_number(dialog, Interval, factor, seconds));
    } else {
        reset_markers_now(engine, chosen_markers(dialog));
    }
    refresh_stat_window();
}

int markerreset_filterproc(Window& dialog, Event& event)
{
    using namespace marker_reset;
    // Clicking into the interval or changing it implies the automatic reset. In the other
    // direction, choosing that button moves the focus to the interval.
    if ((event.kind == EventKind::MouseDown && event.item == Interval) ||
        event.is_item(Interval, ItemAction::Changed))
        DLG_SetChecked(dialog, Automatic);
    const int chosen = link_polling_filter(dialog, event);
    if (chosen == Automatic)
        DLG_SetFocus(dialog, Interval);
    return chosen;
}

void resetautotimeunit_itemproc(const MenuCall& call)
{
    check_on_choice(call, marker_reset::Automatic);
}

void countoptions_fnc(const MenuCall& call)
{
    const auto parent = parent_for_command(call.window);
    if (!parent)
        return;
    Dialog dialog(count_options::kDialog);
    show_count_options(dialog, parent->setup.stat, parent->model);
    // `parent->setup` refers to a record outside this function, so the choices are dropped when no
    // parent is left to receive them.
    if (dialog.run() != count_options::Ok || !get_parent())
        return;
    read_count_options(dialog, parent->setup.stat);
    stat_settings_changed();
    init_stat_calc();
    refresh_stat_window();
}

int countoptions_filterproc(Window& dialog, Event& event)
{
    return link_polling_filter(dialog, event);
}

void updatecountsamp_itemproc(const MenuCall& call)
{
    check_on_choice(call, count_options::BySamples);
}

void updatetimesec_itemproc(const MenuCall& call)
{
    check_on_choice(call, count_options::ByTime);
}

void selectevents_fnc(const MenuCall& call)
{
    using namespace select_events;
    const auto parent = parent_for_command(call.window);
    if (!parent)
        return;
    SetupRecord& setup = parent->setup;
    // Without events the menu would offer nothing but "None", so the dialog is not opened at all.
    if (setup.events.empty()) {
        show_msg(Msg::NoEvent);
        return;
    }

    // "None" comes first, so event n, counted from 1, stands at position n + 1.
    MENU_Clear(kMenu);
    MENU_AppendItem(kMenu, {.text = "None"});
    for (const EventRecord& event : setup.events)
        MENU_AppendItem(kMenu, {.text = event.name});

    Dialog dialog(kDialog);
    for (std::size_t slot = 0; slot < kFields.size(); ++slot)
        set_combo_value(dialog, kMenu, kFields[slot],
                        event_number(setup.events, setup.stat.counted[slot]) + 1);
    if (dialog.run() != Ok || !get_parent())
        return;
    // Undoes the shift made for "None": position 1 becomes number 0, which is no event, and
    // position 4 becomes event 3. The slots store ids, which event_number turns back into numbers
    // the next time the dialog opens.
    for (std::size_t slot = 0; slot < kFields.size(); ++slot)
        setup.stat.counted[slot] =
            event_id_at(setup.events, get_combo_value(dialog, kMenu, kFields[slot]) - 1);
    stat_settings_changed();
    update_stat_event_names();
}

int selecteventsdlog_filterproc(Window& dialog, Event& event)
{
    using namespace select_events;
    // A character below '1' wraps round to a huge value, so the one comparison with the field
    // count rejects it too. Key 3 gives slot 2 and opens the menu for item 8, while key 5 goes to
    // the polling filter.
    const auto slot = static_cast<std::size_t>(event.character - '1');
    if (event.kind != EventKind::KeyDown || slot >= kFields.size())
        return link_polling_filter(dialog, event);
    selectevents_opencombo(dialog, kFields[slot]);
    return 0;
}

void selecteventsmenu_itemproc(const MenuCall& call)
{
    if (call.opening() || !call.window)
        return;
    // The record is attached only while selectevents_opencombo has the menu open. Without it there
    // is no field to fill here.
    if (const auto* field = dialog_state<select_events::OpenField>(*call.window))
        set_combo_value(*call.window, call.menu, field->item, call.item);
}

} // namespace tracova
