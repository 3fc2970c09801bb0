/*
 * Paints the ruler and the readout, each on a canvas that is clipped to its strip and cleared
 * first. Both take their rectangles from the current layout and their values from the grid state,
 * so they are to be called after the items are placed. The ruler also relies on the range of
 * samples on screen, which it shares with the waves so that ticks and tags line up with them. The
 * readout pairs its items with boxes by index.
 */
#include "display/wave/wave_strips.h"

#include "display/wave/ruler.h"
#include "display/wave/wave_layout.h"
#include "display/wave/wave_text.h"
#include "platform/system/text.h"
#include "shell/markers.h"

namespace tracova {
namespace {

constexpr int kReadoutCharacters = 9;
constexpr int kPadding = 4;

/// A canvas on a strip that has been cleared.
Canvas strip_canvas(Window& window, Rect strip)
{
    Canvas canvas(window);
    canvas.clip = strip;
    canvas.fill(strip, kFaceGrey);
    // Edges are inclusive, so a rectangle with equal top and bottom is a line one pixel high.
    canvas.fill({strip.left, strip.top, strip.right, strip.top}, kWhite);
    canvas.fill({strip.left, strip.bottom, strip.right, strip.bottom}, kShadowGrey);
    return canvas;
}

void draw_ruler_marker(Canvas& canvas, const Grid& grid, const WaveLayout& layout, char letter,
                       SampleNo sample)
{
    if (!samples_on_screen(grid.state.markers).contains(sample))
        return;
    const Bitmap tag = GetRulerBitmaps(letter);
    // The tag is centred on the pixel where its sample starts and stands on the lower edge of the
    // strip.
    canvas.draw(tag, {pixel_of_sample(grid, layout, sample) - tag.size.width / 2,
                      layout.ruler.bottom - tag.size.height});
}

std::string_view readout_label(ReadoutId id)
{
    switch (id) {
    case ReadoutId::XToTrigger: return "X-T";
    case ReadoutId::XToY: return "X-Y";
    case ReadoutId::XToZ: return "X-Z";
    case ReadoutId::ZToY: return "Z-Y";
    }
    return {};
}

void draw_sunken_frame(Canvas& canvas, Rect box)
{
    // The shadow goes on last and so takes the two corners that it shares with the white edges.
    canvas.fill({box.left, box.bottom, box.right, box.bottom}, kWhite);
    canvas.fill({box.right, box.top, box.right, box.bottom}, kWhite);
    canvas.fill({box.left, box.top, box.right, box.top}, kShadowGrey);
    canvas.fill({box.left, box.top, box.left, box.bottom}, kShadowGrey);
}

} // namespace

void wave_draw_ruler(const Grid& grid)
{
    const WaveLayout layout = wave_layout_rects(grid);
    const TraceInfo& trace = *grid.hub.trace;
    const MarkerSet& markers = grid.state.markers;
    const FontInfo font = FONT_GetFontInfo();
    // Lines are counted from the reference sample, so the first one is negative when the view
    // starts before it.
    const Ruler ruler = make_ruler(trace, {.first_line = markers.first_on_screen - reference_sample(trace),
                                           .samples = samples_on_screen(markers).size(),
                                           .scale = grid.state.wave_scale,
                                           .width = layout.area.width(),
                                           .char_width = font.char_width});

    Canvas canvas = strip_canvas(grid.window, layout.ruler);
    const int bottom = layout.ruler.bottom;
    const int label_line = bottom - kLongTick - kPadding;
    canvas.text({kPadding, label_line}, ruler.unit);
    canvas.text({kPadding, bottom - font.descent}, position_text(trace, markers.x));
    // Tick offsets are relative to the wave area, not to the strip, which also spans the names.
    for (const auto [offset, length] : ruler.ticks)
        canvas.fill({layout.area.left + offset, bottom - length, layout.area.left + offset, bottom - 1},
                    kBlack);
    for (const auto& [offset, text] : ruler.labels) {
        const std::size_t point = text.find('.');
        // Counts the half characters left of the anchor, so that a decimal point sits on its tick:
        // "12.5" has its point at index 2, giving 5 halves or two and a half characters. A number
        // without a point is centred as a whole, "100" by 3 halves.
        const auto halves = static_cast<int>(point == std::string::npos ? text.size() : 2 * point + 1);
        const int left = layout.area.left + offset - halves * font.char_width / 2;
        // Half a number would be a wrong one, and so would one that runs into the unit.
        if (left > kPadding + WX_StringWidth(ruler.unit) && left + WX_StringWidth(text) <= layout.ruler.right)
            canvas.text({left, label_line}, text);
    }

    // The reference tag is drawn first, so a marker at the same place covers it. A trace without a
    // trigger gets H in place of T.
    draw_ruler_marker(canvas, grid, layout, trace.trigger == kNoTrigger ? 'H' : 'T', reference_sample(trace));
    for (const char letter : markers.tags) {
        if (const auto sample = marker_sample(markers, letter))
            draw_ruler_marker(canvas, grid, layout, letter, *sample);
    }
}

std::vector<Rect> readout_boxes(std::span<const ReadoutItem> items, int char_width, int bottom)
{
    constexpr int kGap = 8;
    std::vector<Rect> boxes;
    // Starts one pixel outside the strip, as if a box had ended there. With characters 8 wide, the
    // first box runs from -1 + 24 + 8 = 31 to 31 + 72 + 8 = 111, and the second starts at 111 + 24
    // + 8 = 143.
    int before = -1;
    for (const ReadoutItem& item : items) {
        const int left = before + static_cast<int>(readout_label(item.id).size()) * char_width + kGap;
        before = left + kReadoutCharacters * char_width + 2 * kPadding;
        boxes.push_back({left, kPadding, before, bottom});
    }
    return boxes;
}

void draw_timediffs(const Grid& grid)
{
    constexpr int kLabelGap = 3;
    const Rect strip = wave_layout_rects(grid).readout;
    const FontInfo font = FONT_GetFontInfo();
    // Centres the text on the strip, whose height is its bottom edge plus 1. With 27 pixels, an
    // ascent of 12 and a descent of 3, the baseline is (26 + 12 - 3 + 1) / 2 = 18, which leaves 6
    // pixels above and below.
    const int baseline = (strip.bottom + font.ascent - font.descent + 1) / 2;
    const std::vector<ReadoutItem>& items = grid.state.readout;
    const std::vector<Rect> boxes = readout_boxes(items, font.char_width, strip.bottom - kPadding);

    Canvas canvas = strip_canvas(grid.window, strip);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string_view label = readout_label(items[i].id);
        const std::string_view text = trimmed(items[i].text);
        const Rect box = boxes[i];
        // The label ends just before its box, and the value is aligned to the right inside it.
        canvas.text({box.left - WX_StringWidth(label) - kLabelGap, baseline}, label);
        draw_sunken_frame(canvas, box);
        canvas.text({box.right - kPadding - WX_StringWidth(text), baseline}, text);
    }
}

} // namespace tracova
