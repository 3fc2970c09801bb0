/*
 * Checks the arithmetic that chooses which samples a wave window shows and loads. A view follows
 * from the cursor's sample, its position across the window, the width and the scale; a load must
 * then cover that view. Ranges exclude their end. The last two tests sweep many sizes, because
 * rounding errors appear only at some of them.
 */
#include "display/wave/wave_view.h"

#include "records/sample_buffer.h"

#include <gtest/gtest.h>

namespace tracova {
namespace {

constexpr int kMiddle = kCursorPositionRange / 2;

TEST(WaveView, PixelsAreTruncatedAndSamplesRounded)
{
    // Pixels are samples * scale / 20, so 3 at scale 8 is 1.2, cut to 1; the way back rounds 0.4
    // down and 0.6 up. Negative counts give 0.
    EXPECT_EQ(samples_to_pixels(3, 100), 15);
    EXPECT_EQ(samples_to_pixels(3, 8), 1);
    EXPECT_EQ(samples_to_pixels(-3, 100), 0);
    EXPECT_EQ(pixels_to_samples(2, 100), 0);
    EXPECT_EQ(pixels_to_samples(3, 100), 1);
    EXPECT_EQ(pixels_to_samples(20000, 8), 50000);
}

TEST(WaveView, ALoadStartsHalfItsSizeEarlierButInsideTheTrace)
{
    const TraceInfo trace{.first = 10, .total = 1000, .count = 990};
    EXPECT_EQ(get_firstsampletoload(trace, 500, 100), 450);
    EXPECT_EQ(get_firstsampletoload(trace, 30, 100), 10);
    // A sample beyond the trace loads from its start, not from its end.
    EXPECT_EQ(get_firstsampletoload(trace, 5000, 100), 10);
}

TEST(WaveView, TheEndsOfTheTraceHoldTheViewBack)
{
    const SampleRange trace{100, 1100};
    // The view holds 101 samples, 50 on each side of the cursor; near an end it shifts instead of
    // shrinking, and shrinks only when the trace is shorter.
    EXPECT_EQ(wave_view(trace, 600, kMiddle, 500, 100), (SampleRange{550, 651}));
    EXPECT_EQ(wave_view(trace, 100, kMiddle, 500, 100), (SampleRange{100, 201}));
    EXPECT_EQ(wave_view(trace, 1099, kMiddle, 500, 100), (SampleRange{999, 1100}));
    EXPECT_EQ(wave_view({100, 120}, 119, kMiddle, 500, 100), (SampleRange{100, 120}));
}

TEST(WaveView, EveryViewShowsTheCursorAndFitsIntoOneLoad)
{
    const TraceInfo trace{.first = 7, .total = 100'000, .count = 99'993};
    for (const int width : {1, 730, 1750, 2600, 3800}) {
        for (const int scale : {8, 21, 100, 1000}) {
            for (const int position : {0, kMiddle, kCursorPositionRange}) {
                for (const SampleNo x : {7, 3000, 50'000, 99'999}) {
                    SCOPED_TRACE(::testing::Message()
                                 << width << ' ' << scale << ' ' << position << ' ' << x);
                    const SampleRange view = wave_view(trace_samples(trace), x, position, width, scale);
                    // The load is sized for 1920 pixels, yet it must also hold the views of wider
                    // windows.
                    const SampleRange load = wave_load_range(trace, view, x, wave_load_count(1920, scale));
                    EXPECT_TRUE(view.contains(x));
                    EXPECT_LE(samples_to_pixels(view.size() - 1, scale), width);
                    EXPECT_TRUE(load.contains(view));
                    EXPECT_LE(load.size(), kMaxLoadedSamples);
                }
            }
        }
    }
}

TEST(WaveView, RedrawingAfterACursorMoveDoesNotShiftTheView)
{
    for (const int width : {730, 3800}) {
        for (const int scale : {8, 21, 100}) {
            for (int offset = 0; offset < samples_in_view(width, scale); ++offset) {
                const int position = cursor_position_of(offset, width, scale);
                // The trace's ends are far off, so they cannot hide a shift; an error of one
                // sample here would make the view creep at each redraw.
                ASSERT_EQ(wave_view({0, 100'000}, 5000 + offset, position, width, scale).first, 5000)
                    << width << ' ' << scale << ' ' << offset;
            }
        }
    }
}

} // namespace
} // namespace tracova
