#pragma once

// How each kind of window moves its cursor. All take the arguments of `do_scroll`.

#include "grid/grid.h"

namespace tracova {

/// The event table of a setup window.
void setupwin_navigate(const Grid& grid, int pane, std::optional<Cell> cell, GridAction action);

/// The two rows of a search pattern window.
void srcwin_navigate(const Grid& grid, int pane, std::optional<Cell> cell, GridAction action);

/// The loaded rows of a state list. Whoever pages the list has loaded more where the trace has more.
void listwin_navigate(const Grid& grid, int pane, std::optional<Cell> cell, GridAction action);

/// The signal names of a waveform.
void wavewin_navigate(const Grid& grid, int pane, std::optional<Cell> cell, GridAction action);

} // namespace tracova
