#pragma once

#include "platform/toolkit/canvas.h"

namespace tracova {

/// The tag that stands in a waveform's ruler for 'T', 'H', 'X', 'Y' or 'Z'; empty for other letters.
/// It is 13 pixels wide and 15 high, and points down with the middle of its bottom row.
Bitmap GetRulerBitmaps(char letter);

} // namespace tracova
