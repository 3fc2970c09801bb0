#pragma once

// The parts of a waveform window: the readout and the ruler strip along the top, and below them the list of
// signal names, the waves and the two scroll bars.

#include "display/trace_view.h"
#include "grid/grid.h"

namespace tracova {

inline constexpr int kWaveItem = 2;
inline constexpr int kSampleBar = 3;
inline constexpr int kRowBar = 4;

/// Where a waveform window draws.
struct WaveLayout {
    Rect readout;
    Rect ruler;
    Rect frame;    ///< The waveform item.
    Rect area;     ///< The part of it that shows waves.
    int width = 0; ///< Samples start within so many pixels of the area's left edge.
    int row_height = 0;
};

/// The layout as the items are placed now.
WaveLayout wave_layout_rects(const Grid& grid);

/// The samples that were drawn last.
SampleRange samples_on_screen(const MarkerSet& markers);

/// Where the cursor or a marker is; nothing for a marker that is not set.
std::optional<SampleNo> marker_sample(const MarkerSet& markers, char letter);

/// The pixel at which a sample on screen starts.
int pixel_of_sample(const Grid& grid, const WaveLayout& layout, SampleNo sample);

/// The number of samples that a page of the horizontal bar moves.
int wave_page_samples(const Grid& grid);

/// Places the items and the scroll bars that are needed for the window's size, rows and scale.
void wavedlog_layout(const Grid& grid);

/// Fills the list of signal names from the window's index list, and fits its width to names and values.
void wavelist_fill(const Grid& grid);

/// Paints the gaps beside the scroll bars.
void wavedlog_set_grayrect(const Grid& grid);

} // namespace tracova
