/*
 * Splits the client area of a graph window into bands for texts, value axis and plot, and turns
 * values into pixel rows. The layout measures the texts at full size, finds one zoom for all bands
 * and gives the plot what remains. Drawing code has to take font, headroom and top value from the
 * same layout, because the row of a value depends on them together.
 */
#include "monitors/statistics/graph_layout.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr Font StatFont{.face = Typeface::Serif, .size = 16};

constexpr int GraphMargin = 5;
constexpr int MinPlotSize = 50;
constexpr int TextGapPercent = 30;
constexpr int LabelGapPercent = 60;
constexpr int TickPercent = 40;
constexpr int HeadroomPercent = 100;
constexpr int BarGapPercent = 35;

/// The sizes of the three bands around the plot.
struct Bands {
    int top = 0;
    int left = 0;
    int bottom = 0;
};

Bands natural_bands(const StatWindow& graph)
{
    int widest = WX_StringWidth(graph.yAxis.unitText, StatFont);
    for (const AxisTick& tick : graph.yAxis.ticks)
        widest = std::max(widest, WX_StringWidth(tick.label, StatFont));

    const int gap = text_gap(StatFont);
    const int lines_below = graph.windowKind == StatWindowKind::Histogram ? 3 : 1;
    // At size 16 the gap is 4, so a histogram reserves 3 * 20 + 4 = 64 pixels below and a history
    // 24.
    return {.top = graph.samplesText.empty() ? 0 : StatFont.size + 2 * gap,
            .left = widest + 2 * tick_label_gap(StatFont) + tick_length(StatFont),
            .bottom = lines_below * (StatFont.size + gap) + gap};
}

/// The percentage to which a band must shrink to take at most a third of `side`.
int zoom_to_fit(int band, int side)
{
    // A side of 200 allows 66 pixels, so a band of 80 gets 66 * 100 / 80 = 82 percent. An empty
    // band takes the other branch and is never a divisor.
    return band > side / 3 ? side / 3 * 100 / band : 100;
}

} // namespace

int text_gap(const Font& font)
{
    return font.size * TextGapPercent / 100;
}

int tick_length(const Font& font)
{
    return font.size * TickPercent / 100;
}

int tick_label_gap(const Font& font)
{
    return font.size * LabelGapPercent / 100;
}

std::optional<GraphLayout> lay_out_graph(const StatWindow& graph, Rect client)
{
    const Rect area = client.inset(GraphMargin, GraphMargin);
    if (area.width() < MinPlotSize || area.height() < MinPlotSize)
        return std::nullopt;

    const Bands bands = natural_bands(graph);
    // The tightest band sets the zoom for all three, since they share one font size.
    const int zoom = std::min({zoom_to_fit(bands.bottom, area.height()),
                               zoom_to_fit(bands.top, area.height()), zoom_to_fit(bands.left, area.width())});
    const Rect plot{area.left + bands.left * zoom / 100, area.top + bands.top * zoom / 100, area.right,
                    area.bottom - bands.bottom * zoom / 100};

    GraphLayout layout;
    layout.font = StatFont;
    layout.font.size = std::max(StatFont.size * zoom / 100, 1);
    layout.samples = {plot.left, area.top, area.right, plot.top - 1};
    layout.axis = {area.left, plot.top, plot.left, plot.bottom};
    layout.plot = plot;
    layout.labels = {plot.left, plot.bottom, area.right, area.bottom};
    layout.headroom = std::min(2 * layout.font.size * HeadroomPercent / 100, plot.height() / 10);
    // At least 1, because y_of_value divides by it.
    layout.top_value = std::max(graph.yAxis.plotTop, 1);
    return layout;
}

int y_of_value(const GraphLayout& layout, std::int64_t value)
{
    const Rect& plot = layout.plot;
    // The limits keep the later conversion to int within range for huge values.
    const double share = std::clamp(static_cast<double>(value) / layout.top_value, -1.0, 2.0);
    // Rows grow downwards. With bottom 200, top 0, headroom 20 and full scale 100, the value 50
    // lands on 200 - 0.5 * 180 = 110.
    return static_cast<int>(plot.bottom + share * (plot.top + layout.headroom - plot.bottom));
}

BarSpacing bar_spacing(int plot_width, int count)
{
    // Solves for `count` bars and `count + 1` gaps of 35 percent of a bar. Six bars in 400 pixels
    // get 40000 / 845 = 47 each with gaps of 16, 394 in total.
    const int width = plot_width * 100 / (count * (100 + BarGapPercent) + BarGapPercent);
    const int gap = BarGapPercent * width / 100;
    const int widest_single = plot_width / 5;
    // A lone bar is cut to a fifth of the plot and centred by moving half of the cut width into
    // the gap: in 400 pixels, 235 becomes 80 and the gap 82 becomes 159.
    if (count == 1 && width > widest_single)
        return {widest_single, gap + (width - widest_single) / 2};
    return {width, gap};
}

} // namespace tracova
