#pragma once

// Paints a waveform window from what is loaded.

#include "grid/grid.h"

namespace tracova {

/// Places the view around the X cursor and paints waves, markers, ruler and readout. Samples that are not
/// loaded stay empty.
void wave_draw(Window& window);

} // namespace tracova
