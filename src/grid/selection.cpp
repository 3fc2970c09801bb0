/*
 * Keeps the highlighted cells in step with the cursor, the anchor and the selection state. Callers
 * set the cursor first; selecting then clears what was highlighted, marks cells anew and records
 * which kind of selection it is, while the anchor holds the fixed end for later extension. The
 * highlight flags in the lists are themselves the record of which columns and rows are selected,
 * and the query functions read them back. State lists differ throughout: their bodies show the row
 * cursor, so column selection stays in the headers.
 */
#include "grid/selection.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr int kPatternRows = 2;

bool is_list(const Grid& grid)
{
    return grid.hub.kind == WindowKind::List;
}

bool is_selected(const List& list, Cell cell)
{
    return (LST_GetFlags(list, cell) & kCellSelected) != 0;
}

void set_selected(List& list, Cell cell, bool on)
{
    LST_SetFlags(list, cell, on ? kCellSelected : 0);
}

bool is_corner(const Grid& grid, GridPosition position)
{
    return position.pane == grid.panes.left_header && position.column == 1;
}

/// A state list's bodies show its row cursor, so its columns are selected in the header alone.
void highlight_column(const Grid& grid, Side side, int column, bool on)
{
    set_selected(grid.header(side), {column, 1}, on);
    if (is_list(grid))
        return;
    for (int row = 1; row <= last_cursor_row(grid); ++row)
        set_selected(grid.body(side), {column, row}, on);
}

void clear_column_selection(const Grid& grid)
{
    if (!is_list(grid)) {
        clear_selection(grid);
        return;
    }
    // Leaves the bodies alone, so the highlighted row of a state list survives a change of column.
    for (const Side side : kBothSides)
        LST_TurnOffFlags(grid.header(side), kCellSelected);
}

void highlight_everything(const Grid& grid)
{
    select_range(grid, {1, grid.state.left.columns}, {1, grid.state.right.columns});
    // Has to follow `select_range`, which sets the state to a column range.
    grid.state.selection = SelectionState::All;
}

/// The leading column does not count as a selection.
bool any_selected(const Grid& grid)
{
    // Skipped for a state list, where the highlighted row cursor would count as a selected row.
    if (!is_list(grid) && !selected_rows(grid).empty())
        return true;
    const std::vector<int> left = selected_columns(grid, Side::Left);
    // The columns come in ascending order, so the last one tells whether there is any besides the
    // leading one: {1} does not count, {1, 4} does.
    return (!left.empty() && left.back() > 1) || !selected_columns(grid, Side::Right).empty();
}

/// Tells whether the cursor's column or row has changed: the only one selected does not.
template <typename Highlight>
bool toggle(const Grid& grid, Highlight highlight)
{
    const GridPosition cursor = grid.state.cursor;
    List& list = grid.list(cursor.pane);
    const Cell cell{cursor.column, grid.panes.is_header(cursor.pane) ? 1 : cursor.row};
    if (!is_selected(list, cell)) {
        highlight(true);
        return true;
    }
    // Clears one cell to find out whether anything else is selected. With columns 3 and 5
    // selected, toggling 5 finds 3 and clears all of 5; toggling 3 next finds nothing, so 3 is
    // highlighted again and the result is false.
    set_selected(list, cell, false);
    const bool others = any_selected(grid);
    highlight(!others);
    return others;
}

void extend_rows(const Grid& grid)
{
    GridState& state = grid.state;
    clear_selection(grid);
    // `std::minmax` returns references, so these names refer to the live anchor and cursor, which
    // must not change during the loop. Anchor 7 and cursor 4 give rows 4 to 7.
    const auto [first, last] = std::minmax(state.anchor.row, state.cursor.row);
    for (int row = first; row <= last; ++row)
        highlight_row(grid, row, true);
    state.selection = SelectionState::RowRange;
}

void extend_columns(const Grid& grid)
{
    const GridState& state = grid.state;
    const bool anchor_left = state.anchor.pane == grid.panes.left_header;
    if (state.anchor.pane != state.cursor.pane) {
        // A range over both sides leaves out what has been scrolled away between them on the left.
        const int from = anchor_left ? state.anchor.column : state.cursor.column;
        // `from` is the end on the left side and `to` the one on the right, whichever of them is
        // the anchor. From left column 3 to right column 2, with the left view ending at 6, this
        // selects left 3 to 6 and right 1 to 2.
        const int to = anchor_left ? state.cursor.column : state.anchor.column;
        select_range(grid, {from, state.left.visible.right}, {1, to});
        return;
    }
    const auto [first, last] = std::minmax(state.anchor.column, state.cursor.column);
    const ColumnRange range{first, last};
    select_range(grid, anchor_left ? range : ColumnRange{}, anchor_left ? ColumnRange{} : range);
}

} // namespace

void select_cell(const Grid& grid)
{
    GridState& state = grid.state;
    const GridPosition cursor = state.cursor;
    clear_column_selection(grid);
    if (is_corner(grid, cursor)) {
        highlight_everything(grid);
    } else if (grid.panes.is_header(cursor.pane)) {
        highlight_column(grid, grid.panes.side_of(cursor.pane), cursor.column, true);
        state.selection = SelectionState::Column;
    } else if (cursor.pane == grid.panes.left_body && cursor.column == 1) {
        highlight_row(grid, cursor.row, true);
        state.selection = SelectionState::Row;
    } else {
        set_selected(grid.list(cursor.pane), {cursor.column, cursor.row}, true);
        state.selection = SelectionState::Cell;
    }
    // The branches above mark at most the header of a state list's column, so the row at the
    // cursor offset is marked separately.
    if (is_list(grid))
        highlight_row(grid, cursor_row_of(state), true);
    // A later extension starts from here.
    state.anchor = cursor;
}

void toggle_cell(const Grid& grid)
{
    GridState& state = grid.state;
    const GridPosition cursor = state.cursor;
    // Without this, toggling one column or row of a fully selected table would leave the others
    // selected.
    if (state.selection == SelectionState::All && !is_list(grid))
        clear_selection(grid);

    if (grid.panes.is_header(cursor.pane)) {
        const Side side = grid.panes.side_of(cursor.pane);
        const bool changed = toggle(grid, [&](bool on) { highlight_column(grid, side, cursor.column, on); });
        state.selection = changed ? SelectionState::Columns : SelectionState::Column;
    } else if (cursor.pane == grid.panes.left_body) {
        const bool changed = toggle(grid, [&](bool on) { highlight_row(grid, cursor.row, on); });
        state.selection = changed ? SelectionState::Rows : SelectionState::Row;
    }
    state.anchor = cursor;
}

void extend_selection(const Grid& grid)
{
    GridState& state = grid.state;
    if (is_corner(grid, state.cursor) || is_corner(grid, state.anchor)) {
        // A range cannot start or end on the corner. A table turns it into a selection of
        // everything; a state list selects afresh at the cursor, so leaving the corner selects
        // just the new column.
        state.anchor = state.cursor;
        if (is_list(grid))
            select_cell(grid);
        else
            select_all(grid);
    } else if (state.anchor.pane == grid.panes.left_body) {
        extend_rows(grid);
    } else {
        extend_columns(grid);
    }
}

void select_all(const Grid& grid)
{
    // Highlights before moving cursor and anchor to the corner, where a following extension
    // recognises them.
    highlight_everything(grid);
    grid.state.cursor = grid.state.anchor = {1, 1, grid.panes.left_header};
}

void select_range(const Grid& grid, ColumnRange left, ColumnRange right)
{
    clear_column_selection(grid);
    for (const Side side : kBothSides) {
        const ColumnRange range = side == Side::Left ? left : right;
        // A range whose first column exceeds its last, such as 2 to 1, selects nothing on that
        // side.
        for (int column = range.first; column <= range.last; ++column)
            highlight_column(grid, side, column, true);
    }
    grid.state.selection = SelectionState::ColumnRange;
}

void clear_selection(const Grid& grid)
{
    for (const Side side : kBothSides) {
        LST_TurnOffFlags(grid.header(side), kCellSelected);
        LST_TurnOffFlags(grid.body(side), kCellSelected);
    }
}

void reset_selection(const Grid& grid)
{
    GridState& state = grid.state;
    clear_selection(grid);
    const int column = grid.hub.kind == WindowKind::Waveform ? 1 : 2;
    state.cursor = {column, 1, is_list(grid) ? grid.panes.left_header : grid.panes.left_body};
    // Set before `select_cell`, which in a state list highlights the row that the offset gives.
    // The full clearing above is needed there too, as `select_cell` would leave an old row
    // highlighted.
    state.cursor_offset = 0;
    select_cell(grid);
}

void highlight_row(const Grid& grid, int row, bool on)
{
    for (const Side side : kBothSides) {
        List& body = grid.body(side);
        for (int column = 1; column <= LST_Columns(body); ++column)
            set_selected(body, {column, row}, on);
    }
}

std::vector<int> selected_columns(const Grid& grid, Side side)
{
    const List& header = grid.header(side);
    std::vector<int> columns;
    for (int column = 1; column <= LST_Columns(header); ++column) {
        // The header alone decides, which works for state lists as well, whose bodies carry no
        // column highlight.
        if (is_selected(header, {column, 1}))
            columns.push_back(column);
    }
    return columns;
}

std::vector<int> selected_rows(const Grid& grid)
{
    const List& body = grid.body(Side::Left);
    std::vector<int> rows;
    for (int row = 1; row <= LST_Rows(body); ++row) {
        // The leading cell stands for the whole row, since `highlight_row` marks every column. A
        // single cell selected further right does not make its row count.
        if (is_selected(body, {1, row}))
            rows.push_back(row);
    }
    return rows;
}

int last_cursor_row(const Grid& grid)
{
    // For the other kinds `row_bound` is one past the last row the cursor may take: 12 gives 11.
    return grid.hub.kind == WindowKind::SearchPattern ? kPatternRows : grid.state.row_bound - 1;
}

} // namespace tracova
