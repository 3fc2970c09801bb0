#pragma once

#include "monitors/statistics/engine.h"
#include "platform/toolkit/windows.h"
#include "records/stat_window.h"

namespace tracova {

/// How much of a graph to draw.
enum class Redraw {
    Everything,
    Values, ///< Only what a packet changes; the axis, the titles and the grid between the bars stay.
};

/// Draws a histogram or a time history into its window.
void draw_graph(Window& window, const StatWindow& graph, const StatEngine& engine, Redraw redraw);

} // namespace tracova
