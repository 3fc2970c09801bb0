/*
 * Sends keys and clicks in the event table either to the cell being typed in or to the grid's
 * cursor. `field_edit` sets the typing bit when the cell editor hands back a text, and
 * `stop_typing` clears it. The edited cell is found through the cursor, so typing has to end
 * before the cursor moves. `leave_cell` lets the cell editor refuse that, while `finish_typing`
 * ends it in any case.
 */
#include "setup/table/table_input.h"

#include "link/tracer_status.h"
#include "platform/toolkit/items.h"
#include "platform/toolkit/windows.h"
#include "records/trace_info.h"
#include "setup/editors/field_dialog.h"
#include "setup/table/event_table.h"
#include "shell/messages.h"

namespace tracova {
namespace {

// Cell texts pass between the list and the cell editor unchanged, so both names must stand for the
// same mark.
static_assert(kCaretMark == kCaretMarker);

// The bit of `WindowHub::flags` that is set while keys go to the cell editor.
constexpr std::uint16_t kTyping = 0x1;

bool is_typing(const Grid& grid)
{
    return (grid.hub.flags & kTyping) != 0;
}

// Null while the cursor is in a header or on the spare row.
EventRecord* cursor_event(const Grid& grid)
{
    EventList& events = grid.hub.trace->setup->events;
    const GridPosition& cursor = grid.state.cursor;
    if (!grid.panes.is_body(cursor.pane) || cursor.row < 1 || cursor.row > std::ssize(events))
        return nullptr;
    return &events[cursor.row - 1];
}

char editor_code(const Event& event)
{
    // The cell editor takes one `char` for each key, so keys without a character are given codes
    // of their own.
    switch (event.key) {
    case Key::Left: return kCellLeft;
    case Key::Right: return kCellRight;
    case Key::Up: return kCellUp;
    case Key::Down: return kCellDown;
    case Key::Home: return kCellHome;
    case Key::End: return kCellEnd;
    case Key::Return: return kCellEnter;
    default: return event.character;
    }
}

void stop_typing(const Grid& grid)
{
    // The row is then rewritten from the record, which replaces an unfinished text in the cell.
    grid.hub.flags &= ~kTyping;
    if (cursor_event(grid))
        refresh_event(grid.window, grid.state.cursor.row);
}

// Tells whether the key is used up. The key that ends the typing also moves the cursor.
bool type_into_cell(const Grid& grid, const Event& event)
{
    // Outside typing, only a character that can start an edit is taken; the rest go on to the
    // cursor.
    if (!is_typing(grid) && !starts_cell_edit(event.character))
        return false;
    const CellKey outcome = field_edit(grid, editor_code(event));
    if (outcome != CellKey::Ended)
        return true;
    finish_typing(grid.window);
    // Return does nothing beyond ending the typing. An arrow key that ended it is passed on and
    // moves the cursor.
    return event.key == Key::Return;
}

void move_cursor(const Grid& grid, int pane, std::optional<Cell> cell, GridAction action)
{
    do_scroll(grid.window, pane, cell, action);
    // The pane is read after the scroll, which may have taken the cursor to another one.
    DLG_SetFocus(grid.window, grid.state.cursor.pane);
}

} // namespace

TableEffect event_table_key(Window& window, const Event& event, GridAction action)
{
    const auto grid = grid_of(window);
    const bool modifier_only = event.key == Key::None && event.character == 0;
    // Ctrl together with a key that has no character, such as an arrow, is not a shortcut and can
    // still move the cursor.
    const bool shortcut = event.alt || (event.ctrl && event.character != 0);
    // `type_into_cell` stands last because it acts on the cell, which must not happen for
    // shortcuts.
    if (!grid || modifier_only || shortcut || type_into_cell(*grid, event))
        return {};
    if (event.key == Key::Return)
        return {.edited = binary_field_edit(*grid)};
    if (action == GridAction::None)
        return {};
    move_cursor(*grid, grid->state.cursor.pane, std::nullopt, action);
    return {.moved = true};
}

TableEffect event_table_click(Window& window, const Event& event)
{
    const auto grid = grid_of(window);
    if (!grid || !(grid->panes.is_body(event.item) || grid->panes.is_header(event.item)))
        return {};
    // Looked up first, because columns may get narrower when the typing ends.
    const auto cell = LST_FindCell(grid->list(event.item), event.where);
    // `leave_cell` is called first, so a click that hits no cell still ends the typing. If it
    // refuses, the cursor stays.
    if (!leave_cell(window) || !cell)
        return {};
    move_cursor(*grid, event.item, cell, click_action(event));
    // The cursor has already moved, so a double click opens the dialog for the clicked cell.
    return {.moved = true, .edited = event.double_click && binary_field_edit(*grid)};
}

bool leave_cell(Window& window)
{
    const auto grid = grid_of(window);
    if (!grid || !is_typing(*grid))
        return true;
    // Acts as if Enter were pressed. When the cell editor does not end, the typing bit stays set
    // and the user remains in the cell.
    if (field_edit(*grid, kCellEnter) != CellKey::Ended)
        return false;
    stop_typing(*grid);
    return true;
}

void finish_typing(Window& window)
{
    // `leave_cell` gives false only when there is a grid, so the dereference holds. The refused
    // text is dropped.
    if (!leave_cell(window))
        stop_typing(*grid_of(window));
}

CellKey field_edit(const Grid& grid, char key)
{
    EventRecord* event = cursor_event(grid);
    // With no event or with more than a single cell selected there is nothing to type into, and
    // the key counts as ending the edit.
    if (!event || grid.state.selection != SelectionState::Cell)
        return CellKey::Ended;
    SetupRecord& setup = *grid.hub.trace->setup;
    const Cell cell{grid.state.cursor.column, grid.state.cursor.row};
    const CellPlace place{.model = grid.hub.trace->model.get(),
                          .code = cursor_column_code(grid),
                          .in_search_window = grid.hub.kind == WindowKind::SearchPattern,
                          .clock_program = setup.program_select == kClockProgram,
                          .fixed_event = cell.row == 1 && event->name == kAnyThing};
    List& list = grid.list(grid.state.cursor.pane);
    // Starts from the text in the list, which holds what has been typed so far and may differ from
    // the record.
    const CellEdit edit = edit_cell(*event, place, LST_GetText(list, cell), key);

    show_failure(edit.message);
    setup.modified |= edit.changed;
    // Typing in a search pattern window leaves the tracer's status alone.
    if (edit.changed && !place.in_search_window)
        set_stat_cant_cont();
    // Must come before the text is set below, as rewriting the row from the record would wipe it
    // out.
    if (edit.row_changed)
        refresh_event(grid.window, cell.row);
    if (edit.text) {
        grid.hub.flags |= kTyping;
        LST_SetText(list, cell, *edit.text);
        setupdlog_set_listcolwidth(grid);
    }
    return edit.key;
}

bool binary_field_edit(const Grid& grid)
{
    EventRecord* event = cursor_event(grid);
    if (!event) {
        show_msg(Msg::NoFieldDialog);
        return false;
    }
    const int row = grid.state.cursor.row;
    // The first row is fixed in a setup window only; a search pattern window may edit it.
    if (grid.hub.kind == WindowKind::Setup && row == 1) {
        show_msg(Msg::AnyThingIsFixed);
        return false;
    }
    // Without a change from the dialog, the setup is not marked as modified and the row is not
    // rewritten.
    if (!edit_event_column(grid.hub, *event, cursor_column_code(grid)))
        return false;
    grid.hub.trace->setup->modified = true;
    refresh_event(grid.window, row);
    return true;
}

} // namespace tracova
