#pragma once

// The rows of a state list: filling them from the loaded samples, finding them, and the cursor on them.
// Rows count from 1. They outlive the load they came from, so a list may hold more than is loaded.

#include "grid/grid.h"
#include "records/messages.h"

#include <optional>

namespace tracova {

/// What becomes of the rows shown when samples have been loaded.
enum class RowUpdate {
    Replace,
    Append,  ///< The samples follow the last row. Rows above the view are dropped.
    Prepend, ///< The samples begin before the first row. Rows below them and the view are dropped.
};

/// Empties the lists and gives them the columns of the window's index list.
Msg listheader_decode(const Grid& grid);

/// Turns the loaded samples into rows. View and cursor stay on their samples, or with `Replace` go to the
/// top.
Msg listcolumn_decode(const Grid& grid, RowUpdate update);

/// Shows the rows as unsearched, when search mode went off but the rows could not be loaded anew.
void forget_search_marks(const Grid& grid);

/// The number of the last row that shows a sample.
int last_sample_row(const GridState& state);

/// The sample in a row; one past the trace's last for the spare row.
SampleNo find_abssampno(const WindowHub& hub, int row);

/// The row of a sample, or the next row when an extract skips it; nothing outside the rows.
std::optional<int> find_position(const WindowHub& hub, SampleNo sample);

/// The nearest row that matches the search, from `row` itself on in the direction of the search.
std::optional<int> find_nextmatch(const WindowHub& hub, int row);

/// Whether showing a row in the middle, or else at the top, needs samples that are not among the rows.
bool check_scrolloverflow(const WindowHub& hub, bool centred, int row);

/// The row that the cursor is on.
int get_marker(const WindowHub& hub);

/// Puts the cursor on a row, as near the middle of the view as the rows allow.
void set_marker(Window& window, int row);

} // namespace tracova
