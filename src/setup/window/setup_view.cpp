/*
 * Gives commands a view of a setup window, and moves focus, cursor and trigger between its event
 * table and its sequencer. A view refers to the setup and model records instead of copying them,
 * so it must not outlive them. Going to the sequencer can be refused, by a cell that cannot be
 * left or by the sequencer itself; going back to the table cannot. Table rows count from 1 and
 * event indexes from 0, which explains the steps of one between them.
 */
#include "setup/window/setup_view.h"

#include "grid/visibility.h"
#include "link/tracer_status.h"
#include "platform/toolkit/items.h"
#include "records/clip_entry.h"
#include "records/trace_info.h"
#include "setup/sequencer/sequencer_view.h"
#include "setup/table/event_table.h"
#include "setup/table/table_input.h"
#include "shell/documents.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr int kFirstFieldColumn = 2;
constexpr int kClockOnlyPci752Tracers[] = {22, 30};

} // namespace

std::optional<SetupView> setup_view(Window* window)
{
    if (kind_of(window) != WindowKind::Setup)
        return std::nullopt;
    // Nothing is tested here: a window of kind Setup must have a grid, a trace, a setup and a
    // model.
    const Grid grid = *grid_of(*window);
    return SetupView{grid, *grid.hub.trace->setup, *grid.hub.trace->model};
}

std::optional<SetupView> command_view(Window* window, Msg wrong_kind, MessageKind missing)
{
    // The order matters: the kind is asked only of a window with a hub, and leaving the cell is
    // tried only in a setup window.
    if (!hub_of(window))
        show_msg(window ? Msg::NoWindowData : Msg::NoWindow, missing);
    else if (kind_of(window) != WindowKind::Setup)
        show_msg(wrong_kind);
    else if (leave_cell(*window))
        return setup_view(window);
    return std::nullopt;
}

bool is_running_setup(const WindowHub& hub)
{
    if (hub.kind != WindowKind::Setup || !hub.trace->setup->is_current)
        return false;
    const SamplingState state = check_targetstate(hub.trace->model->id);
    return state == SamplingState::WaitingForTrigger || state == SamplingState::TriggerFound ||
           state == SamplingState::Counting;
}

bool sequencer_has_focus(const Window& window)
{
    return DLG_GetFocus(window) == kSequencerItem;
}

bool sequencer_is_usable(const Window& window)
{
    return DLG_IsEnabled(window, kSequencerItem) && DLG_IsVisible(window, kSequencerItem);
}

bool focus_sequencer(const SetupView& view)
{
    if (!leave_cell(view.window))
        return false;
    // A cancelled change is the user's own choice and gives no message. The grid is switched off
    // only after success, so a refusal leaves the focus in the table.
    if (const Msg result = sequencer_adjust(view.window, true); result != Msg::None) {
        if (result != Msg::SeqCancelled)
            show_msg(result);
        return false;
    }
    activate_grid(view.window, false);
    DLG_SetFocus(view.window, kSequencerItem);
    return true;
}

void focus_table(const SetupView& view)
{
    if (sequencer_has_focus(view.window))
        sequencer_exit(view.window);
    DLG_SetFocus(view.window, view.state.cursor.pane);
    activate_grid(view.window, true);
}

void put_cursor_on_event(const SetupView& view, int index)
{
    // The left side may have nothing but the names.
    const bool left = indexlist_side(view.setup.columns, Side::Left).size() >= kFirstFieldColumn;
    // With only the names on the left, the first field is column 1 of the right body; otherwise it
    // is column 2 of the left one. Event 0 is in row 1.
    const int pane = left ? view.panes.left_body : view.panes.right_body;
    init_scroll(view.window, true, false);
    do_scroll(view.window, pane, Cell{left ? kFirstFieldColumn : 1, index + 1}, GridAction::Click);
    DLG_SetFocus(view.window, pane);
    init_visrect(view.window, true);
}

void follow_cursor_with_trigger(const SetupView& view)
{
    // An anchor in a header stands for no event and leaves the trigger alone. Row 3 makes event 2
    // the trigger.
    if (view.setup.seq.mode == SeqMode::SingleEvent && view.panes.is_body(view.state.anchor.pane))
        show_failure(sequencersem_adjust(view.window, view.state.anchor.row - 1), MessageKind::Box);
}

void redisplay_program(const SetupView& view)
{
    show_failure(view.setup.seq.mode == SeqMode::Program
                     ? sequencer_adjust(view.window, false)
                     : sequencersem_adjust(view.window, kSameTriggerEvent),
                 MessageKind::Box);
}

void mark_range_events(const SetupView& view)
{
    if (!(view.model.modelflag & kModelRanges))
        return;
    // The flag is added to those already set, and is not taken away here.
    for (EventRecord& event : view.setup.events)
        event.flags |= kEventMayHoldRange;
}

Msg rebuild_setup_view(const SetupView& view)
{
    *view.hub.undo = {};
    // The focus leaves the sequencer before the table is refilled and the sequencer is created
    // anew.
    if (sequencer_has_focus(view.window))
        focus_table(view);
    init_scroll(view.window, true, false);
    // A failure is kept for the caller, but the panes and the sequencer are still brought in step.
    const Msg result = fill_event_table(view.window);
    for (const Side side : kBothSides)
        scroll_pane(view, side, 1);
    put_cursor_on_event(view, sequencer_create(view.window));
    return result;
}

bool is_clock_only_tracer()
{
    const int id = get_tracerID();
    return id == kClockOnlyPciTracer || std::ranges::count(kClockOnlyPci752Tracers, id) != 0;
}

} // namespace tracova
