#pragma once

// Where the parts of a graph stand in its window.

#include "platform/toolkit/canvas.h"
#include "records/stat_window.h"

#include <optional>

namespace tracova {

/// The bands of a graph. In a small window all text shrinks, so that the plot keeps a third of each side.
struct GraphLayout {
    Font font;
    Rect samples; ///< The line above a histogram.
    Rect axis;    ///< The value axis, left of the plot.
    Rect plot;
    Rect labels;      ///< The texts under the bars.
    int headroom = 0; ///< Between the full scale and the top of the plot.
    std::int32_t top_value = 1;
};

/// Nothing when the window is too small to show a graph.
std::optional<GraphLayout> lay_out_graph(const StatWindow& graph, Rect client);

/// The blank above and below a line of text.
int text_gap(const Font& font);

/// The length of a tick, and the blank on either side of its label.
int tick_length(const Font& font);
int tick_label_gap(const Font& font);

/// The height at which a value is drawn. Values far off the scale end up just outside the plot.
int y_of_value(const GraphLayout& layout, std::int64_t value);

/// How the bars of a histogram share the width of the plot.
struct BarSpacing {
    int width = 0;
    int gap = 0; ///< Before the first bar and between bars.
};

/// The spacing of `count` bars, of which there is at least one.
BarSpacing bar_spacing(int plot_width, int count);

} // namespace tracova
