#pragma once

// Scrolling the lists of a grid in step. Each function leaves the visible cells of the `GridState` true.

#include "grid/grid.h"

namespace tracova {

/// Copies the counts and the visible cells of the lists into the `GridState`.
void read_visible_cells(const Grid& grid);

/// Makes a column the first visible one of its header and body.
void scroll_pane(const Grid& grid, Side side, int first_column);

/// Makes a row the first visible one of both bodies.
void scroll_rows(const Grid& grid, int first_row);

/// The same, and a state list's cursor stays on its row.
void scroll_rows_under_cursor(const Grid& grid, int first_row);

/// Scrolls no further than it takes to show the whole of the cursor's cell.
void make_cursor_visible(const Grid& grid);

} // namespace tracova
