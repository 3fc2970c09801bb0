#pragma once

// Which samples a waveform shows and loads. Widths are in pixels; a scale of s gives s / 20 to each sample.

#include "display/trace_view.h"

namespace tracova {

/// Where the sample `count` places after the first on screen starts. Rounding never accumulates.
int samples_to_pixels(SampleNo count, int scale);

/// The nearest number of samples.
int pixels_to_samples(int pixels, int scale);

/// The number of samples that start within a width, but no more than a window can load.
int samples_in_view(int width, int scale);

/// The cursor position of the sample `offset` places after the first on screen.
int cursor_position_of(SampleNo offset, int width, int scale);

/// The samples shown with `x` at a cursor position, or as near to that as the ends of the trace allow.
SampleRange wave_view(SampleRange trace, SampleNo x, int cursor_position, int width, int scale);

/// The number of samples that a waveform loads at a time: two screens full, if a window can hold that.
int wave_load_count(int screen_width, int scale);

/// The samples to load for a view: those around `x` where that takes the view in, else those around the view.
SampleRange wave_load_range(const TraceInfo& trace, SampleRange view, SampleNo x, int count);

} // namespace tracova
