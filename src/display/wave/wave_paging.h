#pragma once

// Moves a waveform through a trace that is far larger than the samples it holds.

#include "grid/grid.h"
#include "records/messages.h"

namespace tracova {

/// Puts the X cursor on a sample and redraws, after loading whatever the view then lacks. While the window's
/// search is on, the cursor goes to the next edge instead. A failure leaves it where it was.
Msg wave_scrolltrace(Window& window, SampleNo sample);

/// The same with the cursor in the middle of the view.
Msg wave_jump(Window& window, SampleNo sample);

/// Carries out a key or a step of the horizontal bar: on the X cursor, or else in the list of names.
Msg wave_hstep(Window& window, GridAction action);

/// Lays the window out for its size, and loads what its view then lacks.
Msg wave_fill_view(const Grid& grid);

/// Shows the window again after its rows or its scale have changed.
Msg wavedlog_redraw(Window& window);

} // namespace tracova
