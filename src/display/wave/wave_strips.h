#pragma once

// The two strips above the waves.

#include "grid/grid.h"

namespace tracova {

/// Paints the ruler strip: ticks, labels, the cursor's position and the tags.
void wave_draw_ruler(const Grid& grid);

/// Paints the readout strip.
void draw_timediffs(const Grid& grid);

} // namespace tracova
