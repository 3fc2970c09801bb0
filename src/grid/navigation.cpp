/*
 * Turns a key or click in one of four kinds of window into a new cursor, a scroll where needed and
 * a new selection. The four entry points at the end work out a target from the action, and from
 * the cell if there was a click; shared helpers store the cursor and then rebuild the selection
 * from it. Grid is passed as const, yet its state is written through it, so the order of steps
 * matters. Tables and waveforms keep the row in the cursor; a state list keeps its cursor in a
 * header and its row as an offset from the first visible row.
 */
#include "grid/navigation.h"

#include "grid/selection.h"
#include "grid/visibility.h"
#include "shell/messages.h"

#include <algorithm>

namespace tracova {
namespace {

/// The first column after the leading one.
constexpr int kHomeColumn = 2;

// Moves that the kinds share.

void select_or_extend(const Grid& grid, bool extend)
{
    if (extend)
        extend_selection(grid);
    else
        select_cell(grid);
}

void move_cursor(const Grid& grid, GridPosition to, bool extend = false)
{
    // Stored first because the two calls below work from the state. With `extend` false the anchor
    // follows the cursor; with it true the anchor normally stays, so repeated moves grow or shrink
    // one range.
    grid.state.cursor = to;
    make_cursor_visible(grid);
    select_or_extend(grid, extend);
}

// Clamps the row at 1 but not at the lower end, so a caller has to bound it there.
void move_to_row(const Grid& grid, int row, bool extend = false)
{
    const GridPosition cursor = grid.state.cursor;
    move_cursor(grid, {cursor.column, std::max(row, 1), cursor.pane}, extend);
}

/// A column of either side, in the header if the cursor is in a header and else in its body row.
GridPosition beside_cursor(const Grid& grid, Side side, int column)
{
    const GridPosition cursor = grid.state.cursor;
    const int pane = grid.panes.is_header(cursor.pane) ? grid.panes.header(side) : grid.panes.body(side);
    return {std::max(column, 1), cursor.row, pane};
}

void step_column(const Grid& grid, int step, bool extend)
{
    GridState& state = grid.state;
    const Side side = grid.panes.side_of(state.cursor.pane);
    const int column = state.cursor.column + step;
    // From column 1 of the right side a step of -1 gives 0, fails this test and crosses over
    // below. At the outer edge of either side no branch applies, and cursor and selection stay as
    // they are.
    if (column >= 1 && column <= grid.side(side).columns) {
        move_cursor(grid, beside_cursor(grid, side, column), extend);
        return;
    }
    // Crossing over scrolls nothing: the cursor lands on the nearest column in view.
    if (step < 0 && side == Side::Right)
        state.cursor = beside_cursor(grid, Side::Left, state.left.visible.right);
    else if (step > 0 && side == Side::Left)
        state.cursor = beside_cursor(grid, Side::Right, state.right.visible.left);
    else
        return;
    select_or_extend(grid, extend);
}

// Measures from the anchor, not the cursor, and leaves the anchor in place, so the opposite key
// can turn the range round. With the anchor on right column 3 it selects left columns 2 to the
// last and right columns 1 to 3.
void extend_to_home(const Grid& grid)
{
    GridState& state = grid.state;
    if (state.anchor.pane == grid.panes.right_header)
        select_range(grid, {kHomeColumn, state.left.columns}, {1, state.anchor.column});
    else
        select_range(grid, {kHomeColumn, state.anchor.column}, {});
    state.cursor = beside_cursor(grid, Side::Left, kHomeColumn);
}

void extend_to_end(const Grid& grid)
{
    GridState& state = grid.state;
    if (state.anchor.pane == grid.panes.right_header)
        select_range(grid, {}, {state.anchor.column, state.right.columns});
    else
        select_range(grid, {state.anchor.column, state.left.columns}, {1, state.right.columns});
    state.cursor = beside_cursor(grid, Side::Right, state.right.columns);
}

/// The keys that move sideways. Only a header has column ranges.
void move_sideways(const Grid& grid, GridAction action)
{
    const GridState& state = grid.state;
    const bool in_header = grid.panes.is_header(state.cursor.pane);
    const bool can_extend = in_header && state.selection != SelectionState::All;
    switch (action) {
    case GridAction::Left: return step_column(grid, -1, false);
    case GridAction::Right: return step_column(grid, 1, false);
    case GridAction::ExtendLeft: return step_column(grid, -1, in_header);
    case GridAction::ExtendRight:
        // While everything is selected the anchor is on the corner cell, and `extend_selection`
        // would answer that by selecting everything again. With the anchor on column 2, the step
        // from column 1 to 2 gives the range 2 to 2 instead.
        if (in_header && state.selection == SelectionState::All)
            grid.state.anchor.column = kHomeColumn;
        return step_column(grid, 1, in_header);
    case GridAction::Home: return move_cursor(grid, beside_cursor(grid, Side::Left, kHomeColumn));
    // With a single right column this asks for column 0, which `beside_cursor` raises to 1.
    case GridAction::End: return move_cursor(grid, beside_cursor(grid, Side::Right, state.right.columns - 1));
    case GridAction::ExtendHome:
        if (can_extend)
            extend_to_home(grid);
        return;
    case GridAction::ExtendEnd:
        if (can_extend)
            extend_to_end(grid);
        return;
    default: return;
    }
}

/// A click that Shift or Ctrl combines with the selection. `range` is the kind that keeps its anchor.
void click_with_modifiers(const Grid& grid, GridPosition clicked, GridAction action, SelectionState range)
{
    GridState& state = grid.state;
    // The anchor takes the old cursor before the cursor moves. From column 3, a Shift click on 6
    // selects 3 to 6 and sets the range state; another on 5 finds that state, keeps anchor 3 and
    // selects 3 to 5.
    if (action == GridAction::ExtendClick && state.selection != range)
        state.anchor = state.cursor;
    state.cursor = clicked;
    if (action == GridAction::ToggleClick)
        toggle_cell(grid);
    else
        select_or_extend(grid, action == GridAction::ExtendClick);
}

// Setup and search pattern tables.

void table_click(const Grid& grid, GridPosition clicked, GridAction action)
{
    const GridState& state = grid.state;
    const GridPanes& panes = grid.panes;
    const auto on_name = [&](GridPosition at) { return at.pane == panes.left_body && at.column == 1; };

    if (clicked.pane == panes.left_header && clicked.column == 1) {
        select_all(grid);
    } else if (panes.is_header(clicked.pane) && panes.is_header(state.cursor.pane)) {
        click_with_modifiers(grid, clicked, action, SelectionState::ColumnRange);
    } else if (on_name(clicked) && on_name(state.cursor) && state.selection != SelectionState::All) {
        click_with_modifiers(grid, clicked, action, SelectionState::RowRange);
    } else {
        grid.state.cursor = clicked;
        select_cell(grid);
    }
}

void table_header_key(const Grid& grid, GridAction action)
{
    GridPosition& cursor = grid.state.cursor;
    const Side side = grid.panes.side_of(cursor.pane);
    const Rect visible = grid.side(side).visible;
    // The target rows are already in view, so nothing scrolls. With rows 5 to 15 visible, Down
    // enters the body at 5 and PageDown at 14.
    if (action == GridAction::Down || (action == GridAction::ExtendDown && side == Side::Left))
        cursor.row = visible.top;
    else if (action == GridAction::PageDown)
        cursor.row = std::max(visible.top, visible.bottom - 1);
    else
        return move_sideways(grid, action);
    cursor.pane = grid.panes.body(side);
    select_cell(grid);
}

void table_body_key(const Grid& grid, GridAction action)
{
    GridPosition& cursor = grid.state.cursor;
    // Row ranges belong to the leading column of the left body; elsewhere an extending key moves
    // without extending. Up from row 1 enters the header of the same side in the same column.
    const bool on_name = cursor.pane == grid.panes.left_body && cursor.column == 1;
    if (action == GridAction::Down || action == GridAction::ExtendDown) {
        if (cursor.row < last_cursor_row(grid))
            move_to_row(grid, cursor.row + 1, on_name && action == GridAction::ExtendDown);
    } else if (action != GridAction::Up && action != GridAction::ExtendUp) {
        move_sideways(grid, action);
    } else if (cursor.row > 1) {
        move_to_row(grid, cursor.row - 1, on_name && action == GridAction::ExtendUp);
    } else {
        cursor.pane = grid.panes.header(grid.panes.side_of(cursor.pane));
        select_cell(grid);
    }
}

void table_navigate(const Grid& grid, int pane, std::optional<Cell> cell, GridAction action, int last_event)
{
    const GridPanes& panes = grid.panes;
    if (!cell && action == GridAction::FirstCell)
        return move_cursor(grid, {kHomeColumn, 1, panes.left_body});
    // `last_event` may lie above the last row that the cursor can reach: for a setup window with
    // `row_bound` 12 it is 10, while `last_cursor_row` gives 11.
    if (!cell && action == GridAction::LastCell)
        return move_cursor(grid, {std::max(grid.state.right.columns - 1, 1), last_event, panes.right_body});
    if (!panes.is_header(pane) && !panes.is_body(pane))
        return;
    if (cell) {
        if (cell->row <= last_cursor_row(grid))
            table_click(grid, {cell->column, cell->row, pane}, action);
        return;
    }
    // The pane that came with the key replaces the stored one, since the handlers below derive the
    // side from the cursor.
    grid.state.cursor.pane = pane;
    if (panes.is_header(pane))
        table_header_key(grid, action);
    else
        table_body_key(grid, action);
}

/// The first press goes to the edge of the view, the next ones a page further.
int paged_row(const GridState& state, GridAction action)
{
    // With rows 5 to 15 in view a page is 10. PageDown goes from row 8 to 14, then to 24, or to 18
    // if `row_bound` is 20. PageUp goes from 8 to 5, then to -5, which `move_to_row` raises to 1.
    const Rect visible = state.left.visible;
    const int page = visible.bottom - visible.top;
    const int row = state.cursor.row;
    if (action == GridAction::PageUp)
        return row != visible.top ? visible.top : row - page;
    if (row != visible.bottom - 1)
        return visible.bottom - 1;
    return row + page >= state.row_bound ? state.row_bound - 2 : row + page;
}

// State list.

/// Where a state list's view and row cursor are.
struct RowCursor {
    int top = 1;
    int row = 1;

    bool operator==(const RowCursor&) const = default;
};

/// Where a key or scroll-bar step takes them; nothing for an action that does not move between rows.
std::optional<RowCursor> stepped_rows(const GridState& state, GridAction action)
{
    const int top = state.left.visible.top;
    const int bottom = state.left.visible.bottom; // Cut off, or the spare row.
    const int page = std::max(bottom - top, 1);
    const int row = cursor_row_of(state);
    const int last = state.row_bound - 2;
    // How far the view can scroll until the row after `last` is its bottom one. With `row_bound`
    // 22 and rows 1 to 11 in view, `last` is 20 and this is 21 - 11 = 10.
    const int hidden_below = last + 1 - bottom;

    switch (action) {
    case GridAction::Down:
    case GridAction::ExtendDown:
        if (row >= last)
            return RowCursor{top, row};
        // Keeps the cursor above the bottom row: with 1 to 11 in view, going to row 10 leaves the
        // top at 1, going to 11 moves it to 2.
        return RowCursor{row + 1 < bottom ? top : top + 1, row + 1};
    case GridAction::Up:
    case GridAction::ExtendUp: return RowCursor{std::max(std::min(top, row - 1), 1), std::max(row - 1, 1)};
    case GridAction::PageUp: return page < top ? RowCursor{top - page, row - page} : RowCursor{1, 1};
    case GridAction::PageDown:
        // A full page moves top and row alike, so the cursor keeps its height in the view. With 10
        // rows hidden and a page of 10, the first press moves both by 10; the next finds none
        // hidden and goes to the last row.
        return page <= hidden_below ? RowCursor{top + page, row + page} : RowCursor{top + hidden_below, last};
    case GridAction::LineDown: return RowCursor{hidden_below > 0 ? top + 1 : top, std::min(row + 1, last)};
    case GridAction::LineUp: return RowCursor{std::max(top - 1, 1), std::max(row - 1, 1)};
    default: return std::nullopt;
    }
}

void place_row_cursor(const Grid& grid, RowCursor to)
{
    GridState& state = grid.state;
    // Done while the state still describes the old row. For a list `select_cell` does not clear
    // the bodies, so the highlight would otherwise stay behind.
    highlight_row(grid, cursor_row_of(state), false);
    scroll_rows(grid, to.top);
    // Counted from the top that the scroll has left in the state, so it has to follow
    // `scroll_rows`; `select_cell` then highlights the row it describes.
    state.cursor_offset = to.row - state.left.visible.top;
    select_cell(grid);
}

void list_click(const Grid& grid, GridPosition clicked, GridAction action)
{
    GridState& state = grid.state;
    const Side side = grid.panes.side_of(clicked.pane);
    const bool leading = side == Side::Left && clicked.column == 1;
    if (grid.panes.is_header(clicked.pane)) {
        if (!leading)
            click_with_modifiers(grid, clicked, action, SelectionState::ColumnRange);
        return;
    }
    if (!grid.panes.is_body(clicked.pane) || clicked.row > state.row_bound - 2)
        return;
    // A body click chooses a column as well as a row: the column goes into the cursor as a header
    // position. A click in the leading column keeps the column chosen before.
    if (!leading)
        state.cursor = {clicked.column, 1, grid.panes.header(side)};
    const Rect visible = state.left.visible;
    // A click on the bottom row scrolls by one to show it whole: with 1 to 11 in view, row 11
    // makes the top 2. In a view of one row that would push the clicked row out.
    const bool cut_off = clicked.row == visible.bottom && visible.bottom > visible.top;
    place_row_cursor(grid, {cut_off ? visible.top + 1 : visible.top, clicked.row});
}

} // namespace

void setupwin_navigate(const Grid& grid, int pane, std::optional<Cell> cell, GridAction action)
{
    if (grid.panes.is_body(pane) && (action == GridAction::PageUp || action == GridAction::PageDown)) {
        grid.state.cursor.pane = pane;
        move_to_row(grid, paged_row(grid.state, action));
        return;
    }
    table_navigate(grid, pane, cell, action, grid.state.row_bound - 2);
}

void srcwin_navigate(const Grid& grid, int pane, std::optional<Cell> cell, GridAction action)
{
    table_navigate(grid, pane, cell, action, last_cursor_row(grid));
}

void listwin_navigate(const Grid& grid, int pane, std::optional<Cell> cell, GridAction action)
{
    const GridState& state = grid.state;
    if (cell)
        return list_click(grid, {cell->column, cell->row, pane}, action);
    // The state stays untouched, so the next move still starts from this row.
    if (action == GridAction::UnmarkRow)
        return highlight_row(grid, cursor_row_of(state), false);

    const auto to = stepped_rows(state, action);
    if (!to) {
        const bool at_home =
            state.cursor.pane == grid.panes.left_header && state.cursor.column <= kHomeColumn;
        // Extending left from column 2 would reach the corner, which selects everything, so the
        // key is ignored there.
        if (action != GridAction::ExtendLeft || !at_home)
            move_sideways(grid, action);
    } else if (*to != RowCursor{state.left.visible.top, cursor_row_of(state)}) {
        place_row_cursor(grid, *to);
    } else {
        // Reached when a step changes nothing. PageUp from row 5 with top 1 still moves to row 1;
        // the next press ends here.
        show_msg(is_backward(action) ? Msg::AtFirstLine : Msg::AtLastLine, MessageKind::StatusLine);
    }
}

void wavewin_navigate(const Grid& grid, int pane, std::optional<Cell> cell, GridAction action)
{
    if (cell) {
        if (grid.panes.is_body(pane))
            click_with_modifiers(grid, {cell->column, cell->row, pane}, action, SelectionState::RowRange);
        return;
    }
    const int row = grid.state.cursor.row;
    if ((action == GridAction::Down || action == GridAction::ExtendDown) && row < last_cursor_row(grid))
        move_to_row(grid, row + 1, action == GridAction::ExtendDown);
    else if ((action == GridAction::Up || action == GridAction::ExtendUp) && row > 1)
        move_to_row(grid, row - 1, action == GridAction::ExtendUp);
    else if (action == GridAction::Home)
        move_to_row(grid, 1);
    else if (action == GridAction::End)
        move_to_row(grid, last_cursor_row(grid) - 1);
}

} // namespace tracova
