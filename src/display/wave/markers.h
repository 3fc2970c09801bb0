#pragma once

// The X cursor and the Y and Z markers of a waveform, known by their letters, and their readout.

#include "grid/grid.h"
#include "platform/toolkit/procedures.h"

#include <optional>
#include <vector>

namespace tracova {

/// The marker that is nearer to a sample; nothing when none is set.
std::optional<char> nearest_marker(const MarkerSet& markers, SampleNo sample);

/// The times between the trigger, the cursor and the markers; none for a trace without times.
std::vector<ReadoutItem> time_differences(const WindowHub& hub);

/// Draws the line of the cursor or a marker if it is on screen, or erases it if it was drawn.
void toggle_marker_line(const Grid& grid, char letter);

/// Moves the cursor or a marker to a sample on screen, without scrolling, and reads it out.
void adjust_marker(const Grid& grid, char letter, SampleNo sample);

/// Shows where the cursor is: in the two strips, on the horizontal bar and under each signal name.
void readout_marker(const Grid& grid);

/// Sets Y or Z at the cursor, or clears it.
void markermenu_itemproc(const MenuCall& call);

/// Shows the two marker buttons for a waveform and hides them for other windows.
void marker_toolbar_adjust(Window* front);

} // namespace tracova
