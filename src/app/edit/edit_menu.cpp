/*
 * Carries out the Edit menu's commands on whatever is selected in the front window. Each command
 * passes run a table of operations, one for each kind of selection, and run picks the entry by
 * window kind, focus and selected rows or columns. The operations return a Msg, which the report
 * functions turn into a message box. editopenseq_fnc bypasses this and moves the focus directly.
 */
#include "app/edit/edit_menu.h"

#include "display/menus/display_edit.h"
#include "grid/signal_dialog.h"
#include "platform/toolkit/windows.h"
#include "records/clip_entry.h"
#include "setup/editors/event_name_dialog.h"
#include "setup/sequencer/sequencer_view.h"
#include "setup/table/event_table.h"
#include "setup/table/table_input.h"
#include "setup/window/edit_state.h"
#include "setup/window/table_editing.h"
#include "shell/documents.h"

namespace tracova {
namespace {

// What one command does with each thing that can be selected. Null where it does not apply.
struct EditCommand {
    Msg (*wave_rows)() = nullptr;
    Msg (*list_columns)() = nullptr;
    // The search and setup entries are called without a null check, so every command has to supply
    // them. The trace entries and the sequencer entry may stay null.
    Msg (*search_rows)() = nullptr;
    Msg (*search_columns)() = nullptr;
    Msg (*setup_rows)(const SetupView& view) = nullptr;
    Msg (*setup_columns)(const SetupView& view) = nullptr;
    Msg (*sequencer)(Window& window) = nullptr;
};

void report(Msg result)
{
    show_failure(result, MessageKind::Box);
}

// The event tables have one message for whatever goes wrong.
void report_table_result(Msg result)
{
    // Any failure becomes NothingSelected, whatever the operation returned.
    report(result == Msg::None ? Msg::None : Msg::NothingSelected);
}

// A null operation means that the command does not apply to traces, as with Clear, and the user is
// told so.
void edit_trace(Msg (*operation)())
{
    if (operation)
        report(operation());
    else
        show_msg(Msg::NotSetupWindow);
}

// The sequencer comes first when it has the focus and the command has an entry for it. Copy, Paste
// and Clear have none, so they go to the event table.
void edit_setup(const EditCommand& command, const SetupView& view)
{
    if (command.sequencer && sequencer_has_focus(view.window))
        show_failure(command.sequencer(view.window));
    else
        report_table_result(rows_are_selected(view) ? command.setup_rows(view) : command.setup_columns(view));
}

void run(const EditCommand& command)
{
    Window* window = WND_Front();
    // Any window outside these four kinds ends the command here with the error from hub_of_kind.
    const Result<WindowHub*> hub = hub_of_kind(
        window, {WindowKind::Waveform, WindowKind::List, WindowKind::Setup, WindowKind::SearchPattern});
    if (!hub)
        return report(hub.error());
    const WindowKind kind = (*hub)->kind;
    if (shows_trace(kind)) {
        edit_trace(kind == WindowKind::Waveform ? command.wave_rows : command.list_columns);
    } else {
        // Typing still in progress is finished before the selection is read, so that the operation
        // works on the completed text.
        finish_typing(*window);
        if (const auto view = setup_view(window))
            edit_setup(command, *view);
        else
            report_table_result(rows_are_selected(*grid_of(*window)) ? command.search_rows()
                                                                     : command.search_columns());
    }
    // The front window is fetched again because the command may have opened or closed one.
    edit_toolbar_adjust(WND_Front());
}

// Asks for signals and inserts them, unless the window has gone meanwhile.
Msg insert_chosen_signals(auto insert)
{
    // The hub is dereferenced unchecked, which relies on run having found one for the front
    // window. An empty choice returns Msg::None, so cancelling produces no message.
    Window* window = WND_Front();
    const IndexList signals = signaldlog_createmodal(*hub_of(window));
    return signals.empty() || !WND_IsOpen(*window) ? Msg::None : insert(signals);
}

// Taking the operation as a template argument gives each one a plain function of its own, whose
// address fits an EditCommand entry.
template <Msg (*Insert)(std::span<const IndexNode>)>
Msg insert_signals()
{
    return insert_chosen_signals(Insert);
}

Msg insert_setup_signals(const SetupView& view)
{
    return insert_chosen_signals([&](const IndexList& signals) { return eventsfield_insert(view, signals); });
}

Msg insert_new_event(const SetupView& view)
{
    const auto event = get_eventlist(view.setup.events);
    // The braces form a span of one element over the local optional; it is valid only during this
    // call.
    return event && WND_IsOpen(view.window) ? events_insert(view, {&*event, 1}) : Msg::None;
}

Msg undo_table_edit(const SetupView& view)
{
    // The kind of undo depends on what the last edit saved, not on the present selection, so this
    // one function serves both rows and columns.
    return view.hub.undo->events.empty() ? eventsfield_undo(view) : events_undo(view);
}

Msg clear_setup_cells(const SetupView& view)
{
    return events_clear(view.window);
}

} // namespace

void editundo_fnc(const MenuCall&)
{
    // The entries are positional and must follow the field order of EditCommand. Several have the
    // same type, so swapping two of them would still compile.
    run({waverow_undo, listcolumn_undo, srcfield_undo, srcfield_undo, undo_table_edit, undo_table_edit,
         seq_undo});
}

void editcut_fnc(const MenuCall&)
{
    run({waverow_cut, listcolumn_cut, srcfield_cut, srcfield_cut, events_cut, eventsfield_cut, seq_delete});
}

void editcopy_fnc(const MenuCall&)
{
    run({waverow_copy, listcolumn_copy, src_copy, srcfield_copy, events_copy, eventsfield_copy});
}

void editpaste_fnc(const MenuCall&)
{
    run({waverow_paste, listcolumn_paste, src_paste, srcfield_paste, events_paste, eventsfield_paste});
}

void editclear_fnc(const MenuCall&)
{
    run({nullptr, nullptr, src_clear, src_clear, clear_setup_cells, clear_setup_cells});
}

void editinsert_fnc(const MenuCall&)
{
    run({insert_signals<waverow_insert>, insert_signals<listcolumn_insert>, insert_signals<srcfield_insert>,
         insert_signals<srcfield_insert>, insert_new_event, insert_setup_signals, seq_insert});
}

void editopenseq_fnc(const MenuCall& call)
{
    if (const auto view = setup_view(call.window))
        focus_sequencer(*view);
}

} // namespace tracova
