/*
 * Converts between pixels and samples and works out which samples a waveform shows and which it
 * loads. Products are formed in whole numbers before the division, so fractions are lost once at
 * most. A view comes from wave_view, and wave_load_range widens such a view to the size of a load.
 */
#include "display/wave/wave_view.h"

#include "records/sample_buffer.h"

#include <algorithm>

namespace tracova {
namespace {

/// The scale at which a sample is one pixel wide.
constexpr std::int64_t kUnitScale = 20;

std::int64_t divide_rounded(std::int64_t dividend, std::int64_t divisor)
{
    return (dividend + divisor / 2) / divisor;
}

} // namespace

int samples_to_pixels(SampleNo count, int scale)
{
    return static_cast<int>(std::max<SampleNo>(count, 0) * scale / kUnitScale);
}

int pixels_to_samples(int pixels, int scale)
{
    return static_cast<int>(divide_rounded(pixels * kUnitScale, scale));
}

int samples_in_view(int width, int scale)
{
    // The extra one counts a sample cut off at the right edge: 110 pixels at scale 400 give 2200 /
    // 400 = 5, plus the sixth, which starts at pixel 100.
    return std::min(static_cast<int>(width * kUnitScale / scale) + 1, kMaxLoadedSamples);
}

int cursor_position_of(SampleNo offset, int width, int scale)
{
    return static_cast<int>(divide_rounded(offset * scale * kCursorPositionRange, kUnitScale * width));
}

SampleRange wave_view(SampleRange trace, SampleNo x, int cursor_position, int width, int scale)
{
    const SampleNo count = std::min<SampleNo>(samples_in_view(width, scale), trace.size());
    const SampleNo before_x =
        divide_rounded(kUnitScale * width * cursor_position, std::int64_t{kCursorPositionRange} * scale);
    // The minimum keeps x itself in view; the clamp keeps the view inside the trace. Its bounds
    // cannot cross, as count is at most the trace's size.
    const SampleNo first = std::clamp(x - std::min(before_x, count - 1), trace.first, trace.end - count);
    return {first, first + count};
}

int wave_load_count(int screen_width, int scale)
{
    return std::min(2 * pixels_to_samples(screen_width, scale), kMaxLoadedSamples);
}

SampleRange wave_load_range(const TraceInfo& trace, SampleRange view, SampleNo x, int count)
{
    const SampleNo size = std::max<SampleNo>(count, view.size());
    const SampleNo around_x = get_firstsampletoload(trace, x, static_cast<int>(size));
    if (size < kMaxLoadedSamples && SampleRange{around_x, around_x + size}.contains(view))
        return {around_x, around_x + size};
    // The spare samples are split between both sides: a view of 400 to 500 and a size of 300 give
    // 300 to 600.
    const SampleNo first = std::max<SampleNo>(view.first - (size - view.size()) / 2, trace.first);
    return {first, first + size};
}

} // namespace tracova
