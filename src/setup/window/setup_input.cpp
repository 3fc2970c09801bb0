/*
 * Routes the events of a setup window to its two halves, the event table and the sequencer, and to
 * menu commands. Input to a running current setup is held back first; after that, key presses type
 * or move, key releases run commands, and left clicks go to the half that was hit. An edit in the
 * table is passed on to the trigger, to the program display in program mode, and to the
 * statistics. Null events refresh the sequencer title and the toolbar instead, even while the
 * target runs.
 */
#include "setup/window/setup_window.h"

#include "link/commands.h"
#include "link/tracer_status.h"
#include "platform/toolkit/items.h"
#include "platform/toolkit/menus.h"
#include "setup/sequencer/sequencer_view.h"
#include "setup/table/table_input.h"
#include "setup/window/edit_state.h"
#include "setup/window/hooks.h"
#include "setup/window/setup_view.h"
#include "shell/messages.h"
#include "tracer/trace_menu_state.h"

namespace tracova {
namespace {

constexpr MenuId kTraceMenu{2003};
enum TraceItem { Run = 1, RunMultiple = 2, Halt = 4, HaltAll = 5, Show = 7 };

std::optional<TraceItem> trace_item(const Event& event)
{
    switch (event.key) {
    case Key::F2: return Show;
    case Key::F5: return event.shift ? RunMultiple : Run;
    case Key::F6: return event.shift ? HaltAll : Halt;
    default: return event.ctrl && event.key == Key{'R'} ? std::optional(Run) : std::nullopt;
    }
}

void run_trace_item(TraceItem position)
{
    if (check_offline())
        return;
    // Without an answer the items follow the state last reported; an outage is the pump's to report.
    if (position != Show)
        ignore(ask_tracer_state());
    // The items must be adjusted before one is read, because its enabled state decides whether the
    // key does anything.
    tracemenu_adjuststate();
    if (const MenuItem item = MENU_GetItem(kTraceMenu, position); item.enabled)
        call_menu_proc(item.procedure, position);
}

void follow_table(const SetupView& view, TableEffect effect)
{
    if (effect.moved || effect.edited)
        follow_cursor_with_trigger(view);
    if (!effect.edited)
        return;
    if (view.setup.seq.mode == SeqMode::Program)
        redisplay_program(view);
    notify_events_changed();
}

void switch_halves(const SetupView& view)
{
    // Leaving the sequencer is possible in any case; only the way into it is tested.
    if (sequencer_has_focus(view.window))
        focus_table(view);
    else if (!sequencer_is_usable(view.window))
        show_msg(Msg::SequencerDisabled);
    else
        focus_sequencer(view);
}

// These act when they are released, so that holding one does not repeat its command.
bool is_command_key(const Event& event)
{
    return trace_item(event) || event.key == Key::Tab || event.key == Key::Delete ||
           event.key == Key::Insert || (event.ctrl && event.character != 0);
}

void on_key_up(const SetupView& view, const Event& event)
{
    // leave_cell comes last, so that only a command key ends the typing. On a reversed range it
    // returns false, and the command is dropped while the user stays in the cell.
    if (!is_command_key(event) || event.alt || !leave_cell(view.window))
        return;
    if (const auto item = trace_item(event))
        run_trace_item(*item);
    else if (event.key == Key::Tab && !event.ctrl)
        switch_halves(view);
    else
        run_edit_key(event);
}

void on_key_down(const SetupView& view, Event& event)
{
    if (is_command_key(event) || event.alt)
        return;
    if (sequencer_has_focus(view.window))
        sequencer_actionproc(view.window, event);
    else
        follow_table(view, event_table_key(view.window, event, key_action(event)));
}

void click_sequencer(const SetupView& view, Event& event)
{
    if (!sequencer_has_focus(view.window)) {
        // A stray click must not end single-event mode.
        if ((view.setup.seq.mode == SeqMode::SingleEvent && !event.double_click) || !focus_sequencer(view))
            return;
        // The double click has been used up on gaining the focus; the sequencer gets a plain
        // click.
        event.double_click = false;
    }
    sequencer_actionproc(view.window, event);
}

bool is_pane(const SetupView& view, int item)
{
    return view.panes.is_body(item) || view.panes.is_header(item);
}

void on_click(const SetupView& view, Event& event)
{
    if (event.activating || event.button != MouseButton::Left || !DLG_IsEnabled(view.window, event.item))
        return;
    if (event.item == kSequencerItem) {
        click_sequencer(view, event);
    } else if (is_pane(view, event.item)) {
        // The focus moves first, so that the click acts on a table that already has it.
        if (sequencer_has_focus(view.window))
            focus_table(view);
        follow_table(view, event_table_click(view.window, event));
    }
}

// While its target runs, a current setup takes no input but the key that halts it.
bool is_locked_out(const SetupView& view, const Event& event)
{
    // F6 passes with or without Shift, so HaltAll works here too.
    if (event.key == Key::F6 || event.activating || !is_running_setup(view.hub))
        return false;
    // The message comes on release, once per click or key, and not again for each repeat while a
    // key is held.
    if (event.kind == EventKind::MouseUp || (event.kind == EventKind::KeyUp && event.key != Key::None))
        show_msg(Msg::TargetRunning);
    return true;
}

} // namespace

void setupdlog_eventproc(Window& window, Event& event)
{
    const auto view = setup_view(&window);
    if (!view)
        return;
    if (event.kind == EventKind::Null) {
        SetSequencerTitle(window);
        edit_toolbar_adjust(&window);
        return;
    }
    if (is_locked_out(*view, event))
        return;
    if (event.kind == EventKind::KeyDown)
        on_key_down(*view, event);
    else if (event.kind == EventKind::KeyUp)
        on_key_up(*view, event);
    else if (event.kind == EventKind::MouseUp)
        on_click(*view, event);
}

} // namespace tracova
