#pragma once

// The two strips above the waves.

#include "grid/grid.h"

#include <span>
#include <vector>

namespace tracova {

/// Paints the ruler strip: ticks, labels, the cursor's position and the tags.
void wave_draw_ruler(const Grid& grid);

/// Where the boxes of the readout stand: each follows its label, which is as wide as its characters at the
/// font's character width.
std::vector<Rect> readout_boxes(std::span<const ReadoutItem> items, int char_width, int bottom);

/// Paints the readout strip.
void draw_timediffs(const Grid& grid);

} // namespace tracova
