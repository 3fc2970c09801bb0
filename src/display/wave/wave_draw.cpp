/*
 * Redraws a whole waveform window. It first settles which samples are on screen and stores that in
 * the marker set, because the rows, the lines and the readout take their positions from there. The
 * rows come next, since they erase the frame, and the XOR lines of the trigger, cursor and markers
 * go on top. Each row is reduced to runs of equal value, whose bounds become edges, level lines
 * and, for a bus, texts.
 */
#include "display/wave/wave_draw.h"

#include "display/wave/markers.h"
#include "display/wave/wave_layout.h"
#include "display/wave/wave_text.h"
#include "display/wave/wave_view.h"
#include "platform/toolkit/windows.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr Font kWaveFont{.size = 12};

/// One row being drawn: its two levels, and the pixel at which each stretch starts and the last one ends.
struct RowShape {
    int high = 0;
    int low = 0;
    // One longer than the runs: stretch i reaches from bounds[i] to bounds[i + 1].
    std::vector<int> bounds;
};

/// Small scales put thousands of edges on the same or the next pixel; one block stands for such a crowd.
std::vector<Rect> edge_blocks(const RowShape& shape)
{
    std::vector<Rect> blocks;
    // The first and last bounds are the ends of the drawn range, not changes of value, so they get
    // no edge.
    for (std::size_t edge = 1; edge + 1 < shape.bounds.size(); ++edge) {
        const int x = shape.bounds[edge];
        // Edges at 10, 11, 12 and 20 give one block from 10 to 12 and another at 20.
        if (!blocks.empty() && x <= blocks.back().right + 1)
            blocks.back().right = x;
        else
            blocks.push_back({x, shape.high, x, shape.low});
    }
    return blocks;
}

std::vector<Rect> level_lines(const RowShape& shape, bool starts_high)
{
    std::vector<Rect> lines;
    for (std::size_t i = 0; i + 1 < shape.bounds.size(); ++i) {
        // Adjacent runs of a signal differ, so the level alternates and the first value settles
        // the rest.
        const int y = starts_high == (i % 2 == 0) ? shape.high : shape.low;
        lines.push_back({shape.bounds[i], y, shape.bounds[i + 1], y});
    }
    return lines;
}

/// Writes the value into each stretch of a bus that has room for it.
void draw_values(Canvas& canvas, const RowShape& shape, const std::vector<int>& runs, int index,
                 const std::function<RowDecoder()>& make_decoder)
{
    const FontInfo font = FONT_GetFontInfo(canvas.font);
    const int baseline = (shape.high + shape.low + font.ascent - font.descent + 1) / 2;
    RowDecoder decode;
    // The index advances in the loop header, so it stays right for stretches that are skipped.
    for (std::size_t i = 0; i < runs.size(); index += runs[i++]) {
        const int room = std::min(shape.bounds[i + 1], canvas.clip.right) - shape.bounds[i];
        // Where not even one character fits, the value is not decoded at all.
        if (room - 2 <= font.char_width)
            continue;
        // Made for the first stretch with enough room, so a row of narrow stretches never needs a
        // decoder.
        if (!decode)
            decode = make_decoder();
        const std::string text = decode(index);
        const int width = static_cast<int>(text.size()) * font.char_width;
        // With a room of 40 pixels, four characters of 8 take 32, which is less than 38, and the
        // text starts 4 pixels in.
        if (room - 2 > width)
            canvas.text({shape.bounds[i] + (room - width + 1) / 2, baseline}, text);
    }
}

void draw_row(Canvas& canvas, const Grid& grid, const WaveLayout& layout, IndexCode code, int top,
              SampleRange samples)
{
    const WindowHub& hub = grid.hub;
    // The runs and the decoder count from the first loaded sample, so the range passed in must lie
    // within the loaded one.
    const int index = static_cast<int>(samples.first - hub.data->first);
    const std::vector<int> runs = wave_row_runs(hub, code, index, static_cast<int>(samples.size()));
    if (runs.empty())
        return;

    // Leaves about a fifth of the row free above and below: a height of 20 puts the levels 4 and
    // 16 pixels down.
    const int high = top + layout.row_height / 5;
    RowShape shape{high, high + layout.row_height * 3 / 5, {pixel_of_sample(grid, layout, samples.first)}};
    SampleNo sample = samples.first;
    // Each bound is computed from its absolute sample, so rounding to pixels does not add up along
    // the row.
    for (const int length : runs)
        shape.bounds.push_back(pixel_of_sample(grid, layout, sample += length));

    canvas.fill(edge_blocks(shape));
    if (signal_of_row(*hub.data, code)) {
        canvas.fill(level_lines(shape, get_wavevalue(hub, samples.first, code)));
        return;
    }
    // A bus shows both levels along its whole length; its values stand between them.
    for (const int y : {shape.high, shape.low})
        canvas.fill({shape.bounds.front(), y, shape.bounds.back(), y}, canvas.colour);
    draw_values(canvas, shape, runs, index, [&] { return wave_row_decoder(hub, code); });
}

void draw_rows(const Grid& grid, const WaveLayout& layout)
{
    Canvas canvas(grid.window);
    canvas.erase(layout.frame);
    canvas.colour = kShadowGrey;
    canvas.frame(layout.frame);
    // Set after the frame is drawn, so that the rows stay inside the area and cannot overwrite the
    // border.
    canvas.clip = layout.area;
    canvas.colour = kDarkBlue;
    canvas.font = kWaveFont;

    const SampleRange view = samples_on_screen(grid.state.markers);
    const SampleRange loaded = loaded_samples(*grid.hub.data);
    // The overlap of view and loaded samples. Where there is none, the size is zero or negative
    // and the frame stays empty.
    const SampleRange samples{std::max(view.first, loaded.first), std::min(view.end, loaded.end)};
    if (samples.size() <= 0)
        return;
    const Rect visible = grid.state.left.visible;
    for (int row = visible.top; row <= visible.bottom; ++row) {
        const IndexCode code = indexlist_find(grid.hub.data->wave_rows, Side::Right, row);
        draw_row(canvas, grid, layout, code, layout.area.top + (row - visible.top) * layout.row_height,
                 samples);
    }
}

void draw_trigger_line(const Grid& grid, const WaveLayout& layout)
{
    const SampleNo trigger = reference_sample(*grid.hub.trace);
    if (!samples_on_screen(grid.state.markers).contains(trigger))
        return;
    Canvas canvas(grid.window);
    canvas.colour = kDarkRed;
    // The frame has just been erased and redrawn, so a single XOR pass draws this line rather than
    // removing it.
    canvas.mode = PenMode::Xor;
    canvas.dashed = true;
    const int x = pixel_of_sample(grid, layout, trigger);
    canvas.line({x, layout.area.top}, {x, layout.area.bottom});
}

} // namespace

void wave_draw(Window& window)
{
    const auto grid = grid_of(window);
    // A minimised window keeps its stored view and cursor position unchanged.
    if (!grid || WND_GetState(window) == WindowState::Iconic)
        return;
    const WaveLayout layout = wave_layout_rects(*grid);
    const int scale = grid->state.wave_scale;
    MarkerSet& markers = grid->state.markers;
    const SampleRange view =
        wave_view(trace_samples(*grid->hub.trace), markers.x, markers.cursor_position, layout.width, scale);
    // Has to be stored before anything is drawn, as samples_on_screen takes the marker set that
    // holds it.
    markers.first_on_screen = view.first;
    markers.screen_end = view.end;
    // Where an end of the trace holds the view back, the cursor has moved on instead.
    const SampleRange trace = trace_samples(*grid->hub.trace);
    if (view.first == trace.first || view.end == trace.end)
        markers.cursor_position = cursor_position_of(markers.x - view.first, layout.width, scale);

    draw_rows(*grid, layout);
    draw_trigger_line(*grid, layout);
    // The erased frame holds no marker lines any more, so the tags return to their initial order
    // and each line is toggled on once.
    markers.tags = MarkerSet{}.tags;
    for (const char letter : markers.tags)
        toggle_marker_line(*grid, letter);
    // Comes last, when the cursor and the view are final, and refreshes the strips, the bar and
    // the row values.
    readout_marker(*grid);
}

} // namespace tracova
