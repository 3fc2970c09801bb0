/*
 * Draws one statistics window, either a histogram or a time history, from the graph's settings and
 * the engine's values. draw_graph computes the layout and bundles it with its sources in a
 * Drawing, which the drawing functions share. The fixed parts, namely grid, axis and base line,
 * come first and the values go on top. A histogram can be refreshed without the fixed parts,
 * because clear_plot restores the grid behind a bar before the bar is drawn again.
 */
#include "monitors/statistics/graph.h"

#include "monitors/statistics/graph_layout.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr Colour kBarColour = kDarkRed;
constexpr Colour kMarkerColour = kDarkBlue;
// Length of a marker's arm as a share of the bar's width, measured from the centre. A bar 50
// pixels wide gets arms of 20 pixels.
constexpr int MarkerPercent = 40;

/// One graph being drawn.
struct Drawing {
    Window& window;
    const StatWindow& graph;
    const StatEngine& engine;
    GraphLayout layout;

    int y_of(std::int64_t value) const { return y_of_value(layout, value); }

    // Each call makes a new canvas with its own clip and its own copy of the layout's font, so
    // shrinking the font for one text leaves the others alone.
    Canvas canvas(Rect clip = Canvas::kEverywhere) const
    {
        Canvas canvas(window);
        canvas.font = layout.font;
        canvas.clip = clip;
        return canvas;
    }
};

/// Shrinks the font until the text is no wider than `width`.
void fit_font(Font& font, std::string_view text, int width)
{
    // Stops at size 1 even if the text is still too wide; the clip then has to cut it.
    while (font.size > 1 && WX_StringWidth(text, font) > width)
        --font.size;
}

void draw_centred(Canvas& canvas, std::string_view text, int x, int baseline)
{
    canvas.text({x - WX_StringWidth(text, canvas.font) / 2, baseline}, text);
}

void draw_ending_at(Canvas& canvas, std::string_view text, int x, int baseline)
{
    canvas.text({x - WX_StringWidth(text, canvas.font), baseline}, text);
}

void draw_samples_line(const Drawing& drawing)
{
    const Rect& band = drawing.layout.samples;
    Canvas canvas = drawing.canvas(band);
    canvas.erase(band);
    // Taken before the font shrinks, so that a long text keeps the same baseline as a short one.
    const int baseline = band.top + canvas.font.size;
    fit_font(canvas.font, drawing.graph.samplesText, band.width());
    draw_centred(canvas, drawing.graph.samplesText, (band.left + band.right) / 2, baseline);
}

/// Brings back the empty plot in a part of it.
void clear_plot(const Drawing& drawing, Rect part)
{
    Canvas canvas = drawing.canvas(part);
    canvas.erase(part);
    if (!drawing.graph.yAxis.gridOn)
        return;
    canvas.dashed = true;
    for (const AxisTick& tick : drawing.graph.yAxis.ticks) {
        // The line at 0 is left out, because the base line runs there. Lines are drawn across the
        // whole plot, and the clip limits them to the part being restored.
        if (const int y = drawing.y_of(tick.value); tick.value > 0)
            canvas.line({drawing.layout.plot.left, y}, {drawing.layout.plot.right, y});
    }
}

void draw_value_axis(const Drawing& drawing)
{
    const Rect& band = drawing.layout.axis;
    const AxisRecord& axis = drawing.graph.yAxis;
    Canvas canvas = drawing.canvas();
    const int arrow = canvas.font.size / 2;
    canvas.line({band.right, band.bottom}, {band.right, band.top});
    canvas.line({band.right, band.top}, {band.right + arrow / 2, band.top + arrow});
    canvas.line({band.right, band.top}, {band.right - arrow / 2, band.top + arrow});

    const int tick_end = band.right - tick_length(canvas.font);
    const int label_end = tick_end - tick_label_gap(canvas.font);
    // The distance from 0 to the second tick is taken as the spacing of the labels, and the font
    // may not be larger than that. At size 12 and a spacing of 8 pixels, the labels get size 8.
    if (axis.ticks.size() > 1)
        canvas.font.size =
            std::clamp(drawing.y_of(0) - drawing.y_of(axis.ticks[1].value), 1, canvas.font.size);

    // Where the headroom is short, the unit moves up or shrinks to stay clear of the topmost label.
    const int above_labels = drawing.y_of(axis.plotTop) - canvas.font.size * 2 / 3;
    Canvas unit = canvas;
    // With labels of size 12 and the topmost at y = 14, 14 - 8 = 6 pixels are left above it. The
    // unit then gets size 6 * 4 / 3 = 8, and its baseline is at 6 or higher.
    unit.font.size = std::clamp(above_labels * 4 / 3, 1, canvas.font.size);
    draw_ending_at(unit, axis.unitText, label_end, std::min(band.top + unit.font.size * 3 / 4, above_labels));

    for (const AxisTick& tick : axis.ticks) {
        const int y = drawing.y_of(tick.value);
        canvas.line({band.right, y}, {tick_end, y});
        // Lowering the baseline by a third of the font size centres the label roughly on its tick.
        draw_ending_at(canvas, tick.label, label_end, y + canvas.font.size / 3);
    }
}

void draw_base_line(const Drawing& drawing)
{
    const Rect& plot = drawing.layout.plot;
    const Point end{plot.right, plot.bottom};
    Canvas canvas = drawing.canvas();
    canvas.line({plot.left, plot.bottom}, end);
    if (drawing.graph.windowKind == StatWindowKind::TimeHistory) {
        const int arrow = canvas.font.size / 2;
        canvas.line(end, {end.x - arrow, end.y - arrow / 2});
        canvas.line(end, {end.x - arrow, end.y + arrow / 2});
    }
}

/// Draws the markers of a bar in the canvas's colour, `shift` pixels right of and below their places.
void draw_markers(const Drawing& drawing, const StatDisplayElement& element, Canvas& canvas, int shift)
{
    const StatWindow& graph = drawing.graph;
    // The canvas must be clipped to the bar's column, since the place and width of the markers are
    // taken from the clip.
    const int centre = (canvas.clip.left + canvas.clip.right) / 2 + shift;
    const int arm = MarkerPercent * canvas.clip.width() / 100;

    std::vector<int> joined;
    const auto mark = [&](bool shown, std::int64_t value, int left, int right) {
        if (!shown)
            return;
        joined.push_back(drawing.y_of(value) + shift);
        canvas.line({left, joined.back()}, {right, joined.back()});
    };
    // The maximum points right, the minimum left, and the average to both sides, which keeps them
    // apart when their values are close. The heights are collected in this order, and the stem
    // below runs from the first to the last.
    mark(graph.showMaximum, element.maximum, centre, centre + arm);
    mark(graph.showAverage, element.average, centre - arm, centre + arm);
    mark(graph.showMinimum, element.minimum, centre - arm, centre);

    // A lone maximum or minimum is tied to the top of its bar; a lone average floats.
    if (joined.size() == 1 && !graph.showAverage)
        joined.push_back(drawing.y_of(element.current) + shift);
    if (joined.size() > 1)
        canvas.line({centre, joined.front()}, {centre, joined.back()});
}

/// The part of the plot that belongs to the bar at `place`.
Rect bar_column(const Drawing& drawing, std::size_t place)
{
    const GraphLayout& layout = drawing.layout;
    const auto [width, gap] = bar_spacing(layout.plot.width(), static_cast<int>(drawing.graph.bars.size()));
    // At least one pixel stays free beside the value axis, even when there is no gap. With the
    // plot at 50, a gap of 10 and a width of 20, place 2 starts at 50 + 10 + 2 * 30 = 120.
    const int left = layout.plot.left + std::max(gap, 1) + static_cast<int>(place) * (gap + width);
    // The bottom stops one pixel short of the base line, so clearing a column does not wipe it
    // out.
    return {left, layout.plot.top + layout.headroom - 1, left + width - 1, layout.plot.bottom - 1};
}

void draw_bars(const Drawing& drawing)
{
    for (std::size_t place = 0; place < drawing.graph.bars.size(); ++place) {
        const StatBar& bar = drawing.graph.bars[place];
        // A hidden bar is not drawn but keeps its place, so the other bars do not move.
        if (!bar.shown)
            continue;
        const StatDisplayElement& element = drawing.engine.elements[bar.element];
        const Rect column = bar_column(drawing, place);
        clear_plot(drawing, column);

        Canvas canvas = drawing.canvas(column);
        // Heights are pixel rows counted downwards, so a value close to 0 has its top at the foot
        // of the column. Such a bar is not filled, though its markers are still drawn.
        if (const Rect filled{column.left, drawing.y_of(element.current), column.right, column.bottom + 1};
            filled.top < column.bottom) {
            canvas.fill(filled, kBarColour);
            canvas.frame(filled);
        }

        // Blue on red is hard to see, so the markers get a white edge.
        canvas.colour = kWhite;
        draw_markers(drawing, element, canvas, 1);
        canvas.colour = kMarkerColour;
        draw_markers(drawing, element, canvas, 0);
    }
}

enum LabelLine { TitleLine, FirstValueLine, SecondValueLine };

// The view points into the bar or the engine's element, so it must be used before either changes.
// A hidden bar yields an empty text, which takes up no room in label_font.
std::string_view label_of(const Drawing& drawing, const StatBar& bar, LabelLine line)
{
    if (!bar.shown)
        return {};
    if (line == TitleLine)
        return bar.title;
    const StatDisplayElement& element = drawing.engine.elements[bar.element];
    return line == FirstValueLine ? element.labelLine1 : element.labelLine2;
}

/// The font of the texts under the bars: all three lines at the window's one size, made smaller only as far
/// as two neighbouring texts of a line would touch or a text would leave the band.
Font label_font(const Drawing& drawing)
{
    const std::vector<StatBar>& bars = drawing.graph.bars;
    const Rect& band = drawing.layout.labels;
    Font font = drawing.layout.font;
    const auto fits = [&] {
        const int space = WX_StringWidth(" ", font);
        for (const LabelLine line : {TitleLine, FirstValueLine, SecondValueLine}) {
            // Starting one space before the band lets the first text begin right at its edge,
            // while later texts must keep a space from the one before.
            int last_right = band.left - space;
            for (std::size_t place = 0; place < bars.size(); ++place) {
                const Rect column = bar_column(drawing, place);
                const int width = WX_StringWidth(label_of(drawing, bars[place], line), font);
                const int left = (column.left + column.right) / 2 - width / 2;
                // Empty texts are skipped, so a longer neighbour may extend into their place.
                if (width == 0)
                    continue;
                if (left < last_right + space || left + width > band.right)
                    return false;
                last_right = left + width;
            }
        }
        return true;
    };
    // Widths and the space between texts are measured again at each size, as both shrink with the
    // font. At size 1 the search ends whether the texts fit or not.
    while (font.size > 1 && !fits())
        --font.size;
    return font;
}

/// Draws one line of text under the bars.
void draw_label_line(const Drawing& drawing, LabelLine line)
{
    const std::vector<StatBar>& bars = drawing.graph.bars;
    const Rect& band = drawing.layout.labels;
    // The rows are spaced by the layout's font and not by the shrunken one, so the lines stay
    // where they are when label_font picks another size.
    const int size = drawing.layout.font.size;
    const int pitch = size + text_gap(drawing.layout.font);
    const Rect row = Rect::sized(band.left, band.top + 1 + line * pitch + size / 8, band.width(), pitch);
    Canvas canvas = drawing.canvas(row);
    canvas.erase(row);
    canvas.font = label_font(drawing);
    for (std::size_t place = 0; place < bars.size(); ++place) {
        const Rect column = bar_column(drawing, place);
        draw_centred(canvas, label_of(drawing, bars[place], line), (column.left + column.right) / 2,
                     row.top + size - 1);
    }
}

void draw_histogram(const Drawing& drawing)
{
    // The samples line is drawn even when there are no bars to go with it.
    draw_samples_line(drawing);
    if (drawing.graph.bars.empty())
        return;
    draw_bars(drawing);
    // A figure that grows can shrink the titles along with it.
    draw_label_line(drawing, TitleLine);
    draw_label_line(drawing, FirstValueLine);
    draw_label_line(drawing, SecondValueLine);
}

void draw_curve(const Drawing& drawing)
{
    if (drawing.graph.bars.empty() || !drawing.graph.bars.front().shown)
        return;
    const GraphLayout& layout = drawing.layout;
    // The clip ends short of the plot's right edge by the headroom and stays clear of the base
    // line, so refreshing the curve leaves both arrows alone.
    const Rect area{layout.plot.left, layout.plot.top + layout.headroom - 1,
                    layout.plot.right - layout.headroom, layout.plot.bottom - 1};
    Canvas canvas = drawing.canvas(area);
    canvas.colour = kBarColour;

    const auto& history = drawing.engine.elements[drawing.graph.bars.front().element].history;
    const auto point = [&](std::size_t age) {
        // The oldest value is at the left, and the x scale is fixed at 100 steps however many
        // values there are. In an area 500 pixels wide, entry 40 is at 500 * 40 / 100 = 200 from
        // the left. The curve grows to the right until the history is full.
        return Point{
            area.left + static_cast<int>(static_cast<std::size_t>(area.width()) * age / (kHistoryLength + 1)),
            drawing.y_of(history[age])};
    };
    // Starting at 1 pairs each value with the one before it, and a history with fewer than two
    // values draws nothing.
    for (std::size_t age = 1; age < history.size(); ++age)
        canvas.line(point(age - 1), point(age));
}

} // namespace

void draw_graph(Window& window, const StatWindow& graph, const StatEngine& engine, Redraw redraw)
{
    if (WND_GetState(window) == WindowState::Iconic)
        return;

    // Once the history is full, every packet moves the whole curve.
    const bool histogram = graph.windowKind == StatWindowKind::Histogram;
    // A time history is redrawn in full even when less is asked for; only a histogram can keep its
    // fixed parts.
    const bool everything = redraw == Redraw::Everything || !histogram;
    const Rect client = WND_ClientRect(window);
    // Erasing comes before the layout, so a window for which no layout is found is left empty
    // instead of showing an old graph.
    if (everything)
        Canvas(window).erase(client);
    const std::optional<GraphLayout> layout = lay_out_graph(graph, client);
    if (!layout)
        return;

    const Drawing drawing{window, graph, engine, *layout};
    if (everything) {
        // The plot must be cleared before the axis and the base line are drawn, as clearing could
        // take away parts of them.
        clear_plot(drawing, layout->plot);
        draw_value_axis(drawing);
        draw_base_line(drawing);
    }
    if (histogram)
        draw_histogram(drawing);
    else
        draw_curve(drawing);
}

} // namespace tracova
