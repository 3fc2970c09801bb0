/*
 * Lays out two headers above two bodies and fits scroll bars around them. The panes first fill the
 * whole room; bars are then claimed by shrinking panes, and the strips gained this way hold either
 * a bar or a grey filler. A bar number of 0 in the grid's state means that no such bar is shown,
 * and both the scrolling and the drawing code rely on that. Widths are measured from the lists, so
 * columns have to be fitted before the panes are split.
 */
#include "grid/panes.h"

#include "grid/visibility.h"
#include "platform/toolkit/items.h"

#include <algorithm>

namespace tracova {
namespace {

/// How much of its neighbour shows beside the widest column.
constexpr int kNextColumnPeek = 23;

int frame_width(const List& list)
{
    return 2 * LST_GetStyle(list).frame;
}

/// The lowest first column that brings the last one into view, with a quarter of the spare one.
int last_scroll_column(Window& window, int item)
{
    const List& list = LST_Get(window, item);
    const int room = DLG_GetRect(window, item).width() - frame_width(list);
    const int spare = LST_Columns(list);
    int used = LST_ColumnWidth(list, spare) / 4;
    // Adds columns from the last one backwards until they no longer fit; an exact fit counts as
    // too wide. With three columns of 50, a spare one of 40 and room for 120, the sum runs 10, 60,
    // 110, 160, so column 1 drops out and the result is 2. A result above 1 is also the test for
    // needing a bar.
    for (int column = spare - 1; column >= 1; --column) {
        used += LST_ColumnWidth(list, column);
        if (used >= room)
            return std::min(column + 1, spare - 1);
    }
    return 1;
}

/// The lowest first row that brings the whole spare row into view.
int last_scroll_row(const Grid& grid)
{
    const int rows = LST_Rows(grid.body(Side::Left));
    // With 30 rows of which 10 fit, the last useful top is 21, which shows rows 21 to 30.
    return std::max(1, rows + 1 - rows_that_fit(grid.window, grid.panes.left_body));
}

void shrink_item(Window& window, int item, int right, int bottom)
{
    Rect rect = DLG_GetRect(window, item);
    rect.right -= right;
    rect.bottom -= bottom;
    DLG_SetRect(window, item, rect);
}

Rect strip_below(Rect rect)
{
    // Edges are inclusive, so the strip starts one past the bottom. It is computed from the body
    // after shrinking and thus lies in the room that the body gave up.
    return Rect::sized(rect.left, rect.bottom + 1, rect.width(), kScrollBarThickness);
}

Rect strip_beside(Rect rect)
{
    return Rect::sized(rect.right + 1, rect.top, kScrollBarThickness, rect.height());
}

bool has_horizontal_bar(const GridState& state)
{
    return state.left.bar != 0 || state.right.bar != 0;
}

/// Both bodies give up the strip, so that they end at the same height.
void claim_horizontal_bars(const Grid& grid, PaneBars bars)
{
    // Remembered because this runs twice in one layout: a second bar found later shares the strip,
    // and the bodies must not shrink again for it.
    const bool strip_taken = has_horizontal_bar(grid.state);
    for (const Side side : kBothSides) {
        if (last_scroll_column(grid.window, grid.panes.body(side)) > 1)
            grid.side(side).bar = side == Side::Left ? bars.left : bars.right;
    }
    if (strip_taken || !has_horizontal_bar(grid.state))
        return;
    for (const Side side : kBothSides)
        shrink_item(grid.window, grid.panes.body(side), 0, kScrollBarThickness);
}

void claim_vertical_bar(const Grid& grid, int bar)
{
    grid.state.vertical_bar = bar;
    shrink_item(grid.window, grid.panes.right_header, kScrollBarThickness, 0);
    shrink_item(grid.window, grid.panes.right_body, kScrollBarThickness, 0);
}

void show_horizontal_bar(const Grid& grid, Side side, int bar)
{
    const int body = grid.panes.body(side);
    const GridSide& pane = grid.side(side);
    // Scrolls back if the pane can now show more, and does so before the bar is set up, since
    // `set_max_horscrlval` takes its value from the cells then in view.
    scroll_pane(grid, side, std::min(pane.visible.left, last_scroll_column(grid.window, body)));
    DLG_SetVisible(grid.window, bar, pane.bar != 0);
    DLG_SetRect(grid.window, bar, strip_below(DLG_GetRect(grid.window, body)));
    set_max_horscrlval(grid.window, body, bar);
}

void show_vertical_bar(const Grid& grid, int bar)
{
    // A reference into the state, so the page and value set below come from the view as it is
    // after the scroll.
    const Rect& visible = grid.state.left.visible;
    const int last = last_scroll_row(grid);
    scroll_rows_under_cursor(grid, std::min(visible.top, last));
    DLG_SetVisible(grid.window, bar, grid.state.vertical_bar != 0);
    DLG_SetRect(grid.window, bar, strip_beside(DLG_GetRect(grid.window, grid.panes.right_body)));
    SCRLBR_SetRange(grid.window, bar, {1, last, std::max(visible.bottom - visible.top, 1)});
    SCRLBR_SetValue(grid.window, bar, visible.top);
}

} // namespace

int get_totcellwidth(Window& window, int item)
{
    const List& list = LST_Get(window, item);
    int width = frame_width(list);
    for (int column = 1; column <= LST_Columns(list); ++column)
        width += LST_ColumnWidth(list, column);
    return width;
}

int get_largestcellwidth(Window& window, int item)
{
    const List& list = LST_Get(window, item);
    int widest = 0;
    for (int column = 1; column <= LST_Columns(list); ++column)
        widest = std::max(widest, LST_ColumnWidth(list, column));
    return widest + frame_width(list) + kNextColumnPeek;
}

bool adjust_cellwidth(Window& window, int body, int header, int column)
{
    List& cells = LST_Get(window, body);
    List& titles = LST_Get(window, header);
    // Starts from the title and widens to the longest cell. If the widest text is 60 and the
    // margin 4, the column becomes 68 in both lists, which keeps titles and cells aligned.
    int width = LST_TextWidth(titles, LST_GetText(titles, {column, 1}));
    for (int row = 1; row <= LST_Rows(cells); ++row)
        width = std::max(width, LST_TextWidth(cells, LST_GetText(cells, {column, row})));
    width += 2 * LST_GetStyle(cells).margin;

    if (width == LST_ColumnWidth(titles, column) && width == LST_ColumnWidth(cells, column))
        return false;
    LST_SetColumnWidth(titles, column, width);
    LST_SetColumnWidth(cells, column, width);
    return true;
}

int minimum_panes_width(const Grid& grid)
{
    // Counts the vertical bar whether or not it is shown, as `split_panes` does.
    return get_largestcellwidth(grid.window, grid.panes.left_header) +
           get_largestcellwidth(grid.window, grid.panes.right_header) + kScrollBarThickness;
}

int rows_that_fit(Window& window, int item)
{
    const List& list = LST_Get(window, item);
    // Takes the height of row 1 for all rows. With a height of 205, frames of 2 in total and rows
    // of 20, 10 fit; a list too low for one row still reports 1, which keeps page arithmetic above
    // zero.
    return std::max(1, (DLG_GetRect(window, item).height() - frame_width(list)) / LST_RowHeight(list, 1));
}

void split_panes(const Grid& grid, Rect room)
{
    Window& window = grid.window;
    const GridPanes& panes = grid.panes;
    const int right_needs = get_largestcellwidth(window, panes.right_header) + kScrollBarThickness;
    // The left side's own widest column wins when room is short. If the right needs 200 and the
    // left's widest needs 120, a room of 600 allows the left 400, but one of 250 allows it 120
    // rather than 50.
    const int left_may_have =
        std::max(room.width() - right_needs, get_largestcellwidth(window, panes.left_header));
    const int split = room.left + std::min(get_totcellwidth(window, panes.left_header), left_may_have);
    const List& header = grid.header(Side::Left);
    const int body_top = room.top + LST_RowHeight(header, 1) + frame_width(header);

    DLG_SetRect(window, panes.left_header, {room.left, room.top, split - 1, body_top - 1});
    DLG_SetRect(window, panes.right_header, {split, room.top, room.right, body_top - 1});
    DLG_SetRect(window, panes.left_body, {room.left, body_top, split - 1, room.bottom});
    DLG_SetRect(window, panes.right_body, {split, body_top, room.right, room.bottom});
}

void place_scroll_bars(const Grid& grid, PaneBars bars, bool always_vertical)
{
    GridState& state = grid.state;
    // Forgets the bars of the previous layout, so the strips are taken anew. The panes must
    // therefore come fresh from `split_panes`, or they would shrink a second time.
    state.left.bar = state.right.bar = state.vertical_bar = 0;
    // Each bar takes room that may make the other kind necessary.
    claim_horizontal_bars(grid, bars);
    // Tested after the horizontal bars have lowered the bodies. The vertical bar then narrows the
    // right side, which can call for a horizontal bar there; a third pass is not needed, as the
    // vertical bar is already in place.
    if (bars.vertical != 0 && (always_vertical || last_scroll_row(grid) > 1)) {
        claim_vertical_bar(grid, bars.vertical);
        claim_horizontal_bars(grid, bars);
    }

    // The bars below start from the visible cells in the state, which the resized panes have made
    // out of date.
    read_visible_cells(grid);
    show_horizontal_bar(grid, Side::Left, bars.left);
    show_horizontal_bar(grid, Side::Right, bars.right);
    if (bars.vertical != 0)
        show_vertical_bar(grid, bars.vertical);
}

void set_max_horscrlval(Window& window, int item, int bar)
{
    const Rect visible = LST_VisibleCells(LST_Get(window, item));
    const int page = std::max(visible.right - visible.left, 1);
    SCRLBR_SetRange(window, bar, {1, last_scroll_column(window, item), page});
    SCRLBR_SetValue(window, bar, visible.left);
}

void scroll_side_by_bar(Window& window, Side side, ItemAction action)
{
    // Does nothing if the window has no grid or the side shows no bar.
    if (const auto grid = grid_of(window); grid && grid->side(side).bar != 0)
        scroll_pane(*grid, side, SCRLBR_Update(window, grid->side(side).bar, action));
}

void scroll_rows_by_bar(Window& window, ItemAction action)
{
    if (const auto grid = grid_of(window); grid && grid->state.vertical_bar != 0)
        scroll_rows(*grid, SCRLBR_Update(window, grid->state.vertical_bar, action));
}

void draw_gray_filler(Window& window, Rect gap)
{
    Canvas canvas(window);
    canvas.fill(gap, kFillerGrey);
    canvas.frame(gap);
}

void draw_gray_fillers(const Grid& grid)
{
    Window& window = grid.window;
    const bool horizontal = has_horizontal_bar(grid.state);
    for (const Side side : kBothSides) {
        if (horizontal && grid.side(side).bar == 0)
            draw_gray_filler(window, strip_below(DLG_GetRect(window, grid.panes.body(side))));
    }
    if (grid.state.vertical_bar == 0)
        return;
    // The header was narrowed together with the body, but the bar is as high as the body alone.
    // With both kinds of bar a corner also stays free, below the one and beside the other.
    draw_gray_filler(window, strip_beside(DLG_GetRect(window, grid.panes.right_header)));
    if (horizontal)
        draw_gray_filler(window, strip_beside(strip_below(DLG_GetRect(window, grid.panes.right_body))));
}

} // namespace tracova
