#pragma once

// The layout that the windows with two headers above two bodies share. A resize procedure calls
// `split_panes`, `place_scroll_bars` and `init_scroll`; a draw procedure calls `draw_gray_fillers`.

#include "grid/grid.h"
#include "platform/toolkit/events.h"

namespace tracova {

/// The item numbers of a window's scroll bars, which its resource has as hidden items; 0 for none.
struct PaneBars {
    int left = 0;
    int right = 0;
    int vertical = 0;
};

/// The width of a list that shows all its columns.
int get_totcellwidth(Window& window, int item);

/// The width of a list that shows its widest column and a little of the next.
int get_largestcellwidth(Window& window, int item);

/// Fits a column of a body and its header to their widest text. Tells whether the width changed.
bool adjust_cellwidth(Window& window, int body, int header, int column);

/// The least width in which each side shows its widest column.
int minimum_panes_width(const Grid& grid);

/// The number of whole rows that a list has room for.
int rows_that_fit(Window& window, int item);

/// Spreads the four panes over `room`. The left side gets the width of its columns while the right side
/// keeps that of its widest one.
void split_panes(const Grid& grid, Rect room);

/// Shows the bars that the panes need in strips taken from them, hides the others, and scrolls back what
/// leaves room unused. The vertical bar counts rows; `always_vertical` shows it even when they all fit.
void place_scroll_bars(const Grid& grid, PaneBars bars, bool always_vertical = false);

/// Makes a horizontal bar end where the last columns of a body are in view.
void set_max_horscrlval(Window& window, int item, int bar);

/// Scrolls a side as the user has operated its horizontal bar.
void scroll_side_by_bar(Window& window, Side side, ItemAction action);

/// Scrolls the bodies as the user has operated a vertical bar that counts rows.
void scroll_rows_by_bar(Window& window, ItemAction action);

/// Paints a gap beside a scroll bar.
void draw_gray_filler(Window& window, Rect gap);

/// Paints the gaps that `place_scroll_bars` leaves.
void draw_gray_fillers(const Grid& grid);

} // namespace tracova
