/*
 * Keeps the sampling, speed, PCI mode and trigger menus in step with the setup and carries out
 * their choices. Most handlers serve two calls: on opening they set check marks and enabled items
 * from the setup, and on a choice they change the setup, mark it modified and redraw. The speed
 * menu is rebuilt by adapt_edit_menu from the rates of a model, so item numbers and speed indexes
 * have to be converted with the same offset. That menu also serves the statistics windows, which
 * have a speed of their own.
 */
#include "setup/sampling/sampling_menus.h"

#include "link/tracer_status.h"
#include "platform/toolkit/menus.h"
#include "records/trace_info.h"
#include "setup/sampling/sampling_text.h"
#include "setup/window/hooks.h"
#include "setup/window/setup_view.h"
#include "shell/documents.h"

namespace tracova {
namespace {

constexpr MenuId kModeMenu{2007};
enum ModeItem { State = 1, Timing = 2 };

constexpr MenuId kSpeedMenu{2038};
// The speeds follow the separator, so FirstSpeed is the base for converting items to speeds.
enum SpeedItem { StateOptions = 1, SpeedSeparator = 2, FirstSpeed = 3 };

constexpr MenuId kPciModeMenu{2078};
enum PciModeItem { TransferItem = 1, ClockItem = 2 };

constexpr MenuId kTriggerMenu{2005};

constexpr int kStateOnlyVmeTracer = 10;

// For choices, where a missing setup window is reported in a box. The handlers that call this use
// setup_view while a menu opens.
std::optional<SetupView> view_for(const MenuCall& call)
{
    return command_view(call.window, Msg::NotSetupWindow, MessageKind::Box);
}

void show_change(const SetupView& view)
{
    view.setup.modified = true;
    redisplay_program(view);
}

// The Q models do not offer their first rate.
int first_offered_speed(const ModelRecord& model)
{
    return is_q_model(model.id) ? 1 : 0;
}

// The Timing item bears the name of the current speed; without a name it reads "Timing" and is
// disabled. In program mode both items are disabled and unchecked.
void samplingmodemenu_adjuststate(const SetupView& view)
{
    const SeqData& seq = view.setup.seq;
    const bool single = seq.mode == SeqMode::SingleEvent;
    const bool timing = (seq.sampling & kSamplingTiming) != 0;
    const std::string speed = timing_speed_name(view.model, seq.speed);
    MENU_SetItemText(kModeMenu, Timing, speed.empty() ? "Timing" : speed);
    MENU_SetItemEnable(kModeMenu, State, single);
    MENU_SetItemEnable(kModeMenu, Timing, single && !speed.empty() && !is_state_only(view.model));
    MENU_SetItemCheck(kModeMenu, State, single && !timing);
    MENU_SetItemCheck(kModeMenu, Timing, single && timing);
}

void check_speed_item(const ModelRecord& model, int speed)
{
    // For a Q model speed 1 is item 3 + 1 - 1 = 3. Its speed 0 would be item 2, which the loop
    // does not reach, so nothing is checked.
    const int checked = FirstSpeed + speed - first_offered_speed(model);
    for (int item = FirstSpeed; item <= MENU_ItemCount(kSpeedMenu); ++item)
        MENU_SetItemCheck(kSpeedMenu, item, item == checked);
}

void samplingoptionsmenu_adjuststate(const SetupView& view)
{
    const bool has_options = is_vme_state_model(view.model.id) || is_vsb_state_model(view.model.id);
    MENU_SetItemEnable(kSpeedMenu, StateOptions, has_options && !check_offline_or_notargets());
    check_speed_item(view.model, view.setup.seq.speed);
}

// The inverse of the sum in check_speed_item: item 4 is speed 1, or speed 2 for a Q model. The
// item must be at least FirstSpeed.
std::uint8_t speed_of_item(const ModelRecord& model, int item)
{
    return static_cast<std::uint8_t>(item - FirstSpeed + first_offered_speed(model));
}

// The menu is shared with the setup windows, so it may hold the speeds of another model.
void statistics_speed_menu(const MenuCall& call, const WindowHub& owner)
{
    SetupRecord& setup = *owner.trace->setup;
    if (call.opening()) {
        // The items have to be rebuilt for the owner's model before one is checked, or the mark
        // could land on another model's speed.
        adapt_edit_menu(owner);
        MENU_SetItemEnable(kSpeedMenu, StateOptions, false);
        check_speed_item(*owner.trace->model, setup.stat.speed);
    } else if (call.item >= FirstSpeed) {
        setup.stat.speed = speed_of_item(*owner.trace->model, call.item);
        setup.modified = true;
        set_stat_cant_cont();
        menubar_adjust(call.window, hub_of(call.window));
    }
}

void switch_program(const SetupView& view)
{
    // The swap comes first, so that the view is rebuilt from the program that is now active.
    swap_programs(view.setup);
    view.setup.modified = true;
    show_failure(rebuild_setup_view(view), MessageKind::Box);
    for (Window* window : WND_List()) {
        if (kind_of(window) == WindowKind::Statistics)
            WND_Dispose(*window);
    }
    menubar_adjust(&view.window, &view.hub);
}

} // namespace

bool is_state_only(const ModelRecord& model)
{
    return model.id == ModelId::Vme && get_tracerID() == kStateOnlyVmeTracer;
}

void set_sampling_mode(SeqData& seq, SamplingModeFlags sampling)
{
    seq.sampling = sampling;
    // In program mode the flags of the states are left alone. In single event mode the first state
    // has to agree with the sampling mode.
    if (seq.mode != SeqMode::SingleEvent)
        return;
    std::uint8_t& flags = seq.states[kSeqFirstState].flags;
    flags = (sampling & kSamplingTiming) ? flags | kStateTiming : flags & ~kStateTiming;
}

void adapt_edit_menu(const WindowHub& hub)
{
    const ModelRecord& model = *hub.trace->model;
    // Deletes from the end, because removing an item renumbers those behind it. StateOptions, item
    // 1, stays.
    for (int item = MENU_ItemCount(kSpeedMenu); item >= SpeedSeparator; --item)
        MENU_DeleteItem(kSpeedMenu, item);
    if (is_state_only(model) || model.rates.size() < 2)
        return;
    MENU_AppendItem(kSpeedMenu, {.text = std::string(kMenuSeparator)});
    // The last rate is not offered. With 4 rates the speeds 0, 1 and 2 become items 3 to 5; a Q
    // model gets 1 and 2 as items 3 and 4.
    for (std::size_t speed = first_offered_speed(model); speed + 1 < model.rates.size(); ++speed)
        MENU_AppendItem(kSpeedMenu, {.text = timing_speed_name(model, speed)});
}

void samplingmodemenu_itemproc(const MenuCall& call)
{
    const auto view = call.opening() ? setup_view(call.window) : view_for(call);
    if (view && call.opening())
        samplingmodemenu_adjuststate(*view);
    if (!view || (call.item != State && call.item != Timing))
        return;
    SetupRecord& setup = view->setup;
    // Timing without a named speed falls back to state sampling.
    const bool timing = call.item == Timing && !timing_speed_name(view->model, setup.seq.speed).empty();
    set_sampling_mode(setup.seq, timing ? kSamplingTiming : 0);
    // Statistics take over the speed when timing is chosen here.
    if (timing)
        setup.stat.speed = setup.seq.speed;
    show_change(*view);
}

void samplingoptionsmenu_itemproc(const MenuCall& call)
{
    const auto view = setup_view(call.window);
    if (view && call.opening())
        samplingoptionsmenu_adjuststate(*view);
    // The hook supplies the setup window hub behind the statistics, whose model and setup are used
    // in place of the calling window's.
    if (const WindowHub* owner = setup_hooks().statistics_owner();
        owner && kind_of(call.window) == WindowKind::Statistics)
        statistics_speed_menu(call, *owner);
    if (!view || call.item < FirstSpeed)
        return;
    SeqData& seq = view->setup.seq;
    seq.speed = speed_of_item(view->model, call.item);
    // In single event mode picking a speed also turns timing on. In program mode just the speed
    // changes.
    if (seq.mode == SeqMode::SingleEvent)
        set_sampling_mode(seq, kSamplingTiming);
    show_change(*view);
}

void pcisamplingmodemenu_itemproc(const MenuCall& call)
{
    const auto view = call.opening() ? setup_view(call.window) : view_for(call);
    if (!view)
        return;
    const bool clock = view->setup.program_select == kClockProgram;
    if (call.opening()) {
        MENU_SetItemCheck(kPciModeMenu, TransferItem, !clock);
        MENU_SetItemCheck(kPciModeMenu, ClockItem, clock);
    } else if (call.item == (clock ? TransferItem : ClockItem)) {
        switch_program(*view);
    } else {
        redisplay_program(*view);
    }
}

void triggermenu_itemproc(const MenuCall& call)
{
    const auto view = call.opening() ? setup_view(call.window) : view_for(call);
    if (!view)
        return;
    // A reference into the setup, so the assignment below changes the setup itself.
    TriggerPosition& position = view->setup.seq.trigger_pos;
    if (call.opening()) {
        for (int item = 1; item <= kTriggerPositions; ++item)
            MENU_SetItemCheck(kTriggerMenu, item, kTriggerPositionsInOrder[item - 1] == position);
        return;
    }
    const bool listed = call.item >= 1 && call.item <= kTriggerPositions;
    // Menu items count from 1 and the table from 0. An item outside the list selects Start.
    position = listed ? kTriggerPositionsInOrder[call.item - 1] : TriggerPosition::Start;
    show_change(*view);
}

} // namespace tracova
