#pragma once

// Moves a state list through a trace that is far larger than the rows it holds.

#include "grid/grid.h"
#include "records/messages.h"

namespace tracova {

/// The number of samples that a state list of ordinary height loads at a time.
inline constexpr int kListLoadSamples = 100;

/// Why a list loads its rows anew.
enum class ListLoad {
    Jump,   ///< To put the cursor on a sample.
    Search, ///< To put it on the next match from a sample on; without one the result is `NotFound`.
};

/// Carries out a key or scroll-bar step, after loading the rows that it needs.
Msg list_scrollstep(Window& window, GridAction action);

/// Replaces the rows by those around a sample, or when extracting by those from it on.
Msg list_scrolltrace(Window& window, ListLoad reason, SampleNo sample);

/// Moves the cursor to a sample, and loads only when the rows cannot show it in the middle.
Msg list_jump(Window& window, SampleNo sample);

/// Loads more rows when the window has grown beyond them.
Msg list_fill_view(Window& window);

/// Loads the rows from `first_row` on again and shows them with the columns that the window has now.
/// View and cursor stay on their samples.
Msg list_rebuild(Window& window, int first_row);

} // namespace tracova
