/*
 * Works out which Edit commands the front window's selection allows, and runs them from the
 * keyboard. check_edit_possibility sends the selection to the rules for a cell, for everything,
 * for rows or for columns, and adds Undo from the window's undo record. Menu, toolbar and keys
 * share this one answer, so a rule changed here changes all three. The flags are worked out afresh
 * on each call, and nothing is kept in between.
 */
#include "setup/window/edit_state.h"

#include "grid/selection.h"
#include "link/tracer_status.h"
#include "records/trace_info.h"
#include "setup/window/setup_view.h"
#include "shell/clipboard.h"
#include "shell/documents.h"

#include <algorithm>

namespace tracova {
namespace {

ClipType clip_type(WindowKind kind)
{
    switch (kind) {
    case WindowKind::Waveform: return ClipType::WaveRows;
    case WindowKind::List: return ClipType::ListColumns;
    case WindowKind::Setup: return ClipType::SetupEvents;
    default: return ClipType::SearchEvents;
    }
}

template <typename Entry>
bool can_paste(const Grid& grid)
{
    return clipbook_has<Entry>(grid.hub.trace->model->id, clip_type(grid.hub.kind));
}

bool is_event_table(const Grid& grid)
{
    return grid.hub.kind == WindowKind::Setup || grid.hub.kind == WindowKind::SearchPattern;
}

// Without the spare one.
int row_count(const Grid& grid)
{
    return is_event_table(grid) ? static_cast<int>(grid.hub.trace->setup->events.size())
                                : grid.state.row_bound - 2;
}

// More than the leading column and the two spare ones.
bool has_field_columns(const Grid& grid)
{
    return grid.state.left.columns + grid.state.right.columns > 3;
}

bool has_patterns(const Grid& grid)
{
    return is_event_table(grid) && row_count(grid) > 1;
}

// The rows that hold something which may be changed: neither "AnyThing" nor the spare one.
bool is_editable_row(const Grid& grid, int row)
{
    // With five events, rows 2 to 5 qualify in a setup window and rows 1 to 5 in a search pattern.
    return row >= (grid.hub.kind == WindowKind::Setup ? 2 : 1) && row <= row_count(grid);
}

bool anchor_in_spare_column(const Grid& grid)
{
    return grid.state.anchor.column >= grid.side(grid.panes.side_of(grid.state.anchor.pane)).columns;
}

EditFlags column_flags(const Grid& grid)
{
    EditFlags flags;
    if (grid.state.selection == SelectionState::Column) {
        flags.paste = can_paste<ClipEntry>(grid);
        flags.insert = true;
        flags.cut = !anchor_in_spare_column(grid);
    } else {
        std::size_t selected = 0;
        flags.cut = has_field_columns(grid);
        for (const Side side : kBothSides) {
            const std::vector<int> columns = selected_columns(grid, side);
            selected += columns.size();
            // One side whose first selected column is the spare one is enough to rule out Cut for
            // the whole selection.
            flags.cut &= columns.empty() || columns.front() != grid.side(side).columns;
        }
        // The count runs over both sides: one column selected on the left and one on the right
        // make two, and Insert is off.
        flags.insert = grid.state.selection == SelectionState::Columns && selected == 1;
    }
    flags.copy = flags.cut;
    // has_patterns needs an event table with at least two events, so a list window never offers
    // Clear for its columns.
    flags.clear = flags.cut && has_patterns(grid);
    return flags;
}

EditFlags row_flags(const Grid& grid)
{
    const bool single = grid.state.selection == SelectionState::Row;
    if (grid.hub.kind == WindowKind::SearchPattern)
        return {.copy = true, .paste = single && can_paste<EventClipEntry>(grid), .clear = true};

    const bool setup = grid.hub.kind == WindowKind::Setup;
    const std::vector<int> rows = single ? std::vector{grid.state.anchor.row} : selected_rows(grid);
    // Several rows qualify as soon as one of them is editable, so the selection may take in the
    // first or the spare row.
    const bool movable = (single || row_count(grid) > 1) &&
                         std::ranges::any_of(rows, [&](int row) { return is_editable_row(grid, row); });
    EditFlags flags;
    // In a setup with four events, row 5 is the spare one: Insert is possible there, while Cut is
    // not.
    flags.insert =
        grid.state.selection != SelectionState::RowRange && rows.size() == 1 && (!setup || rows[0] > 1);
    flags.paste =
        single && flags.insert && (setup ? can_paste<EventClipEntry>(grid) : can_paste<ClipEntry>(grid));
    flags.cut = movable && (!setup || has_field_columns(grid));
    // Several rows can be copied even where missing field columns rule out Cut.
    flags.copy = single ? flags.cut : movable;
    flags.clear = setup && flags.copy;
    return flags;
}

EditFlags selection_flags(const Grid& grid)
{
    if (grid.state.selection == SelectionState::Cell) {
        return {.clear = is_event_table(grid) && !anchor_in_spare_column(grid) &&
                         is_editable_row(grid, grid.state.anchor.row)};
    }
    if (grid.state.selection == SelectionState::All)
        return {.clear = has_field_columns(grid) && has_patterns(grid)};
    if (rows_are_selected(grid))
        return grid.hub.kind == WindowKind::List ? EditFlags{} : row_flags(grid);
    return grid.hub.kind == WindowKind::Waveform ? EditFlags{} : column_flags(grid);
}

void run_if(bool possible, std::string_view command)
{
    if (possible)
        call_menu_proc(command);
}

} // namespace

bool rows_are_selected(const Grid& grid)
{
    // Relies on the order of SelectionState: every value from Row up to RowRange has to mean rows.
    return grid.state.selection >= SelectionState::Row && grid.state.selection <= SelectionState::RowRange;
}

EditFlags check_edit_possibility()
{
    Window* front = WND_Front();
    const auto grid = front ? grid_of(*front) : std::nullopt;
    if (!grid)
        return {};
    // While the sequencer has the focus, the table's selection does not count and the answer is
    // fixed.
    if (grid->hub.kind == WindowKind::Setup && sequencer_has_focus(*front))
        return {.undo = true, .cut = true, .insert = true};

    EditFlags flags = selection_flags(*grid);
    const UndoRecord& undo = *grid->hub.undo;
    // Undo needs a cut or an insert as the recorded edit, with at least one entry or event kept
    // for it.
    flags.undo = (undo.kind == EditKind::Cut || undo.kind == EditKind::Insert) &&
                 !(undo.entries.empty() && undo.events.empty()) &&
                 (grid->hub.kind != WindowKind::SearchPattern || !rows_are_selected(*grid));
    return flags;
}

bool run_edit_key(const Event& event)
{
    const EditFlags flags = check_edit_possibility();
    const bool removes =
        event.key == Key::Delete || (event.ctrl && (event.key == Key{'Z'} || event.key == Key{'X'}));
    // Follows from the key alone, before it is known whether the command is possible.
    if (removes && kind_of(WND_Front()) == WindowKind::Setup)
        set_stat_cant_cont();

    // Delete is the one key with a fallback: Cut if possible, otherwise Clear. Delete and Insert
    // report when nothing can be done, whereas a Ctrl command that is not possible is swallowed
    // silently and still returns true.
    if (event.key == Key::Delete && !flags.cut && !flags.clear)
        show_msg(Msg::NothingToCut);
    else if (event.key == Key::Delete)
        call_menu_proc(flags.cut ? "editcut_fnc" : "editclear_fnc");
    else if (event.key == Key::Insert && !flags.insert)
        show_msg(Msg::CannotInsert);
    else if (event.key == Key::Insert)
        call_menu_proc("editinsert_fnc");
    else if (event.ctrl && event.key == Key{'Z'})
        run_if(flags.undo, "editundo_fnc");
    else if (event.ctrl && event.key == Key{'X'})
        run_if(flags.cut, "editcut_fnc");
    else if (event.ctrl && event.key == Key{'C'})
        run_if(flags.copy, "editcopy_fnc");
    else if (event.ctrl && event.key == Key{'V'})
        run_if(flags.paste, "editpaste_fnc");
    else
        return false;
    return true;
}

} // namespace tracova
