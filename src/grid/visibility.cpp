/*
 * Scrolls the headers and bodies of a grid and copies the resulting positions back into its
 * `GridState`. The scrolling functions end in `read_visible_cells`, while `make_cursor_visible`
 * first decides from the stored state whether to scroll at all. That state must therefore be
 * current when it is called.
 */
#include "grid/visibility.h"

#include <algorithm>

namespace tracova {
namespace {

/// The last visible column may be cut off, so the cursor must stand before it.
void make_column_visible(const Grid& grid, Side side)
{
    const GridSide& pane = grid.side(side);
    const int column = std::min(grid.state.cursor.column, pane.columns);
    if (column < pane.visible.left) {
        scroll_pane(grid, side, column);
        return;
    }
    // Scrolls one column at a time, since `scroll_pane` refreshes `pane.visible` and the widths
    // decide how many columns fit. It stops once the cursor is left of the last visible column or
    // the table's last column shows; at worst the cursor's column becomes the first.
    for (int first = pane.visible.left + 1; first <= column; ++first) {
        if (column < pane.visible.right || pane.visible.right >= pane.columns)
            break;
        scroll_pane(grid, side, first);
    }
}

void make_row_visible(const Grid& grid, int row)
{
    const Rect visible = grid.state.left.visible;
    // With rows 5 to 14 visible, row 13 is the last whole one, so row 16 makes 8 the new top row.
    // The `max` covers a view of a single row.
    const int last_whole = std::max(visible.top, visible.bottom - 1);
    if (row < visible.top)
        scroll_rows_under_cursor(grid, row);
    else if (row > last_whole && visible.bottom < grid.state.row_bound - 1)
        scroll_rows_under_cursor(grid, visible.top + row - last_whole);
}

} // namespace

void read_visible_cells(const Grid& grid)
{
    for (const Side side : kBothSides) {
        grid.side(side).columns = LST_Columns(grid.body(side));
        grid.side(side).visible = LST_VisibleCells(grid.body(side));
    }
    grid.state.row_bound = LST_Rows(grid.body(Side::Left)) + 1;
}

void scroll_pane(const Grid& grid, Side side, int first_column)
{
    List& body = grid.body(side);
    LST_ScrollTo(grid.header(side), {first_column, 1});
    LST_ScrollTo(body, {first_column, LST_VisibleCells(body).top});
    read_visible_cells(grid);
}

void scroll_rows(const Grid& grid, int first_row)
{
    for (const Side side : kBothSides) {
        List& body = grid.body(side);
        LST_ScrollTo(body, {LST_VisibleCells(body).left, first_row});
    }
    read_visible_cells(grid);
}

void scroll_rows_under_cursor(const Grid& grid, int first_row)
{
    // The row must be read before scrolling changes the top. Row 20 under a new top of 15 then
    // gives an offset of 5.
    const int row = cursor_row_of(grid.state);
    scroll_rows(grid, first_row);
    grid.state.cursor_offset = row - grid.state.left.visible.top;
}

void make_cursor_visible(const Grid& grid)
{
    const GridPosition cursor = grid.state.cursor;
    if (grid.hub.kind == WindowKind::List)
        make_row_visible(grid, cursor_row_of(grid.state));
    else if (grid.hub.kind != WindowKind::SearchPattern && grid.panes.is_body(cursor.pane))
        make_row_visible(grid, cursor.row);
    if (grid.hub.kind != WindowKind::Waveform)
        make_column_visible(grid, grid.panes.side_of(cursor.pane));
}

} // namespace tracova
