/*
 * Offers the scale commands of a waveform and the decoding command of a state list. One table ties
 * each menu item and toolbar button to a kind of window and to a test of whether the command is
 * possible now, and both the menu and the toolbar are set from it. A command checks its window
 * through grid_for, asks in a dialog where it needs to, and then changes the record and redraws.
 * Scale changes all pass through set_scale, which limits the value and updates the zoom buttons
 * that depend on it.
 */
#include "display/menus/format_menu.h"

#include "display/list/list_window.h"
#include "display/trace_view.h"
#include "display/wave/wave_paging.h"
#include "grid/selection.h"
#include "platform/toolkit/menus.h"
#include "records/display_data.h"
#include "records/trace_info.h"
#include "shell/dialogs/controls.h"
#include "shell/dialogs/dialog.h"
#include "shell/documents.h"
#include "shell/frame/toolbar.h"
#include "shell/messages.h"

#include <algorithm>
#include <utility>

namespace tracova {
namespace {

constexpr MenuId kFormatMenu{2014};

constexpr DialogId kScaleDialog{2024};
// The numbers run on from the given ones: ScaleBar is 2, Double 6 and ScaleOk 7. ask_scale
// compares them with the result of the dialog.
enum ScaleItem { ScaleField = 1, ScaleBar, Halve = 5, Double, ScaleOk };
constexpr int kScalePage = 5;

constexpr DialogId kDecodeDialog{2034};
enum DecodeItem { DecodeOk = 1, GlobalDecoding = 3, ColumnsTitle, Plain, Decoded };

struct FormatCommand {
    int menu_item;
    ToolCell button;
    WindowKind kind;
    // Called only once the window's kind has matched, so a test can rely on what such a window
    // holds.
    bool (*possible)(const WindowHub& hub);
};

constexpr FormatCommand kFormatCommands[] = {
    {1, ToolCell::Scale, WindowKind::Waveform, [](const WindowHub&) { return true; }},
    {2, ToolCell::ZoomIn, WindowKind::Waveform,
     [](const WindowHub& hub) { return hub.grid->wave_scale < kMaxWaveScale; }},
    {3, ToolCell::ZoomOut, WindowKind::Waveform,
     [](const WindowHub& hub) { return hub.grid->wave_scale > kMinWaveScale; }},
    {5, ToolCell::Decode, WindowKind::List,
     [](const WindowHub& hub) { return !is_timing_sampling(hub.trace->setup->seq.sampling); }},
};

/// Says why not, when the command's window is of another kind.
std::optional<Grid> grid_for(const MenuCall& call, WindowKind kind)
{
    // When the kind matches there is no failure to show, and the grid is returned; otherwise the
    // message has been shown and the caller just stops.
    return show_failure(hub_of_kind(call.window, {kind}).error()) ? std::nullopt : grid_of(*call.window);
}

int limited(int scale)
{
    return std::clamp(scale, kMinWaveScale, kMaxWaveScale);
}

int halved(int scale)
{
    // Rounds up, so 5 becomes 3 and 1 stays 1; a positive scale never drops to 0.
    return (scale + 1) / 2;
}

void set_scale(const Grid& grid, int scale)
{
    // Callers may pass a value out of range, such as a doubled scale, since it is limited here.
    // The new scale stays even when the redraw could not load its samples.
    grid.state.wave_scale = limited(scale);
    show_load_failure(grid.window, wavedlog_redraw(grid.window));
    format_toolbar_adjust(&grid.window);
}

int typed_scale(const Window& dialog)
{
    // Gives the number as it was typed, which may be out of range; show_scale and set_scale limit
    // it.
    return static_cast<int>(get_editbox_value(dialog, ScaleField, Radix::Decimal));
}

void show_scale(Window& dialog, int scale)
{
    DLG_SetText(dialog, ScaleField, std::to_string(limited(scale)));
    SCRLBR_SetValue(dialog, ScaleBar, limited(scale));
}

std::optional<int> ask_scale(int scale)
{
    Dialog dialog(kScaleDialog);
    SCRLBR_SetRange(dialog, ScaleBar, {kMinWaveScale, kMaxWaveScale, kScalePage});
    show_scale(dialog, scale);
    for (;;) {
        DLG_SetFocus(dialog, ScaleField);
        const int item = dialog.run();
        // Halve and Double keep the dialog open and rewrite its number: a typed 7 becomes 4 or 14,
        // within the limits. Other items end the dialog, and only ScaleOk gives a scale.
        if (item != Halve && item != Double)
            return item == ScaleOk ? std::optional(typed_scale(dialog)) : std::nullopt;
        show_scale(dialog, item == Halve ? halved(typed_scale(dialog)) : 2 * typed_scale(dialog));
    }
}

/// Marks the selected columns whose decoding can be switched, and gives copies of them.
IndexList choose_columns(const Grid& grid, IndexList& columns)
{
    IndexList chosen;
    // formatdecode_fnc changes the columns that carry this mark, so one already present would
    // bring in a column that is not selected.
    for (IndexNode& column : columns)
        column.attribute &= static_cast<std::uint16_t>(~kAttributeChosen);
    for (const Side side : kBothSides) {
        for (const int position : selected_columns(grid, side)) {
            const auto index = indexlist_scroll(columns, side, position);
            // Positions without an entry and columns that cannot be switched are passed over, so
            // the result can be empty although columns are selected.
            if (!index || !(columns[*index].attribute & kAttributeSwitchable))
                continue;
            columns[*index].attribute |= kAttributeChosen;
            chosen.push_back(columns[*index]);
        }
    }
    return chosen;
}

std::string chosen_columns_title(const IndexList& chosen, const ModelRecord& model)
{
    // An empty choice gets this title too, but ask_decoding then hides it.
    if (chosen.size() != 1)
        return "Display of selected signals";
    switch (chosen.front().code) {
    case kCodeAddress: return "Display of Address";
    case kCodeData: return "Display of Data";
    case kCodeAdda: return "Display of Address Data";
    default: break;
    }
    const FieldDef* field = field_at(model, chosen.front().code);
    return "Display of " + (field ? field->name : "");
}

struct Decoding {
    bool global = false;
    bool chosen_columns = false;
};

std::optional<Decoding> ask_decoding(const WindowHub& hub, const IndexList& chosen)
{
    const auto decoded = std::ranges::count_if(
        chosen, [](IndexNode column) { return (column.attribute & kAttributeDecoded) != 0; });
    Dialog dialog(kDecodeDialog);
    DLG_SetChecked(dialog, GlobalDecoding, hub.options->decoding);
    DLG_SetText(dialog, ColumnsTitle, chosen_columns_title(chosen, *hub.trace->model));
    // Decoded is preset when at least half of the chosen columns are decoded: 1 of 2 gives
    // Decoded, 1 of 3 gives Plain. With no column chosen the answer has no effect, because no
    // column carries the mark.
    DLG_SetChecked(dialog, 2 * decoded >= std::ssize(chosen) ? Decoded : Plain);
    for (const int item : {ColumnsTitle, Plain, Decoded})
        DLG_SetVisible(dialog, item, !chosen.empty());
    if (dialog.run() != DecodeOk)
        return std::nullopt;
    return Decoding{DLG_IsChecked(dialog, GlobalDecoding), DLG_IsChecked(dialog, Decoded)};
}

} // namespace

void formatmenu_itemproc(const MenuCall& call)
{
    if (!call.opening())
        return;
    const WindowHub* hub = hub_of(call.window);
    // Without a record in the window, each item is disabled.
    for (const FormatCommand& command : kFormatCommands)
        MENU_SetItemEnable(kFormatMenu, command.menu_item,
                           hub && hub->kind == command.kind && command.possible(*hub));
}

void format_toolbar_adjust(Window* front)
{
    const WindowHub* hub = hub_of(front);
    // Unlike the menu, the toolbar stays as it is when the front window has no record.
    if (!hub)
        return;
    for (const FormatCommand& command : kFormatCommands) {
        if (hub->kind == command.kind)
            toolbar_enable(command.button, command.possible(*hub));
        else
            toolbar_hide(command.button);
    }
}

void formatscale_fnc(const MenuCall& call)
{
    const auto grid = grid_for(call, WindowKind::Waveform);
    if (const auto scale = grid ? ask_scale(grid->state.wave_scale) : std::nullopt)
        set_scale(*grid, *scale);
}

int scaledlog_filterproc(Window& dialog, Event& event)
{
    // The returned number stands for the button, so a capital Z doubles the scale and a small one
    // halves it.
    if (event.is_key_down(Key{'Z'}))
        return event.character == 'Z' ? Double : Halve;
    // Typing moves only the bar. The field is left alone, so a number that is half typed or out of
    // range is not rewritten under the user's hands.
    if (event.is_item(ScaleField, ItemAction::Changed))
        SCRLBR_SetValue(dialog, ScaleBar, limited(typed_scale(dialog)));
    return DLG_StdFilter(dialog, event);
}

void scalescroll_actionproc(Window& dialog, int item, ItemAction action)
{
    if (trace_bar_action(action) != GridAction::None)
        show_scale(dialog, SCRLBR_Update(dialog, item, action));
}

void formatzoomin_fnc(const MenuCall& call)
{
    if (const auto grid = grid_for(call, WindowKind::Waveform))
        set_scale(*grid, 2 * grid->state.wave_scale);
}

void formatzoomout_fnc(const MenuCall& call)
{
    if (const auto grid = grid_for(call, WindowKind::Waveform))
        set_scale(*grid, halved(grid->state.wave_scale));
}

void formatdecode_fnc(const MenuCall& call)
{
    const auto grid = grid_for(call, WindowKind::List);
    if (!grid)
        return;
    WindowHub& hub = grid->hub;
    // The marks go on a copy, so cancelling the dialog leaves the list's own columns unchanged.
    IndexList columns = hub.data->list_columns;
    const std::optional<Decoding> decoding = ask_decoding(hub, choose_columns(*grid, columns));
    if (!decoding)
        return;

    for (IndexNode& column : columns) {
        // Assigning the whole attribute also removes the chosen mark; only the switchable bit and,
        // if asked for, the decoded bit remain.
        if (column.attribute & kAttributeChosen)
            column.attribute = kAttributeSwitchable | (decoding->chosen_columns ? kAttributeDecoded : 0);
    }
    // The swap leaves the old columns in the local list and the exchange below returns the old
    // option, so both can be put back if the redraw fails.
    std::swap(hub.data->list_columns, columns);
    const bool before = std::exchange(hub.options->decoding, decoding->global);
    if (show_load_failure(grid->window, listdlog_redraw(grid->window))) {
        // The rows on screen are still the old ones, and later ones must look the same.
        hub.data->list_columns = columns;
        hub.options->decoding = before;
    }
}

int decodedlog_filterproc(Window& dialog, Event& event)
{
    return DLG_StdFilter(dialog, event);
}

} // namespace tracova
