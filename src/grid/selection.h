#pragma once

// Turning the cursor and the anchor of a grid into highlighted cells.

#include "grid/grid.h"

#include <vector>

namespace tracova {

/// The columns `first` to `last` of one side; none when `last` is less.
struct ColumnRange {
    int first = 1;
    int last = 0;
};

/// Selects what the cursor stands on, and drops the anchor there.
void select_cell(const Grid& grid);

/// Adds the cursor's column or row to the selection or takes it out; the last one stays.
void toggle_cell(const Grid& grid);

/// Selects the columns or rows from the anchor to the cursor.
void extend_selection(const Grid& grid);

/// Selects every column of a setup or search pattern table.
void select_all(const Grid& grid);

/// Selects a range of columns on each side.
void select_range(const Grid& grid, ColumnRange left, ColumnRange right);

/// Removes every highlight.
void clear_selection(const Grid& grid);

/// Puts cursor and selection where a new window has them.
void reset_selection(const Grid& grid);

/// Sets or removes the highlight of a body row on both sides.
void highlight_row(const Grid& grid, int row, bool on);

/// The columns of a side whose header cell is selected, in ascending order.
std::vector<int> selected_columns(const Grid& grid, Side side);

/// The body rows whose leading cell is selected, in ascending order.
std::vector<int> selected_rows(const Grid& grid);

/// The last body row that the cursor can reach.
int last_cursor_row(const Grid& grid);

} // namespace tracova
