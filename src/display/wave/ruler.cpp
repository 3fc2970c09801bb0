/*
 * Works out where the ticks and labels above a waveform go, without drawing them. A time ruler is
 * tried first, for traces with an even sample period; where there is none, or the times cannot be
 * laid out, a ruler of sample numbers takes its place. Both choose a round interval from the scale
 * and the room a label needs, then walk from the left edge to the right. Times are whole
 * picoseconds, and pixel positions are worked out from them in hundredths.
 */
#include "display/wave/ruler.h"

#include "display/wave/wave_view.h"
#include "tracedata/store_qualifiers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tracova {
namespace {

// Times are in picoseconds.
constexpr std::int64_t kNanosecond = 1000;
constexpr std::int64_t kMicrosecond = 1000 * kNanosecond;
constexpr std::int64_t kMillisecond = 1000 * kMicrosecond;
constexpr std::int64_t kSecond = 1000 * kMillisecond;

/// A little less than a `TimeValue` holds.
constexpr double kLongestTime = 4e18;

struct LabelStyle {
    std::string_view unit_text;
    RulerUnit unit;
    std::int64_t unit_time;
    int characters; ///< The least room that a label gets.
};

LabelStyle label_style(std::int64_t start, std::int64_t end)
{
    if (std::abs(end) >= kSecond)
        return {"s", RulerUnit::Seconds, kSecond, 7};
    // Microsecond labels leave out whole milliseconds.
    if (std::abs(end) >= kMillisecond || std::abs(start) >= kMillisecond)
        return {"ms", RulerUnit::Milliseconds, kMillisecond, 8};
    return {"us", RulerUnit::Microseconds, kMicrosecond, 7};
}

/// A time with the decimals that tell it from those a `step` away.
std::string label_text(std::int64_t time, std::int64_t step, const LabelStyle& style)
{
    // A step of 10 ns in microsecond labels is multiplied by ten twice to reach the unit, which
    // gives 2 decimals.
    int decimals = 0;
    for (; step < style.unit_time; step *= 10)
        ++decimals;
    return rulertime_to_str(time_from_picoseconds(time), style.unit, decimals);
}

/// The power of ten that divides 1024 pixels, which stand for `span`, into 10 to 100 steps.
std::int64_t tick_step(double span)
{
    // A span of 5 us gives steps of 100 ns, 50 in all. The step stays between 10 ns and 1 ms, so
    // very short spans get fewer than 10 steps and very long ones more than 100.
    std::int64_t step = 10 * kNanosecond;
    while (step < kMillisecond && span >= 100 * static_cast<double>(step))
        step *= 10;
    return step;
}

int tick_length(std::int64_t position, std::int64_t long_every)
{
    // With long_every at 10, positions 0 and 10 are long, 5 is middle and the rest are short.
    // Negative positions work too, since only a remainder of zero counts.
    if (position % long_every == 0)
        return kLongTick;
    return position % (long_every / 2) == 0 ? kMiddleTick : kShortTick;
}

/// Every how many steps there is room for a label; 0 when not even every ten.
int steps_per_label(double step_pixels, int label_width)
{
    // A label of 56 pixels with steps of 12 does not fit into one step but does into five, which
    // are 60.
    for (const int steps : {1, 5, 10}) {
        if (label_width < steps * step_pixels)
            return steps;
    }
    return 0;
}

} // namespace

Ruler sample_ruler(const RulerView& view, std::uint32_t total)
{
    const int digits = total >= 1'000'000 ? 8 : total >= 100'000 ? 7 : 6;
    SampleNo interval = 10;
    while (samples_to_pixels(interval, view.scale) < digits * view.char_width) {
        // Doubling is nudged onto round numbers: 10, 25, 50, 100, 200 with six digits, and 10, 20,
        // 50, 100, 200 with more.
        interval *= 2;
        if (interval == (digits == 6 ? 20 : 40))
            interval += interval / 4;
    }
    // Ticks stand a tenth of this apart. An interval of 100 has ticks every 10 samples, a middle
    // one at 50 and a long one at each label; below 50 every sample gets a tick.
    const SampleNo long_every = interval < 50 ? 10 : interval;

    Ruler ruler{.unit = "samp"};
    for (SampleNo offset = 0; samples_to_pixels(offset, view.scale) <= view.width; ++offset) {
        const int x = samples_to_pixels(offset, view.scale);
        const SampleNo line = view.first_line + offset;
        if (line % (long_every / 10) == 0)
            ruler.ticks.push_back({x, tick_length(line, long_every)});
        if (line % interval == 0)
            ruler.labels.push_back({x, std::to_string(line)});
    }
    return ruler;
}

std::optional<Ruler> time_ruler(const RulerView& view, std::int64_t period)
{
    const int pixels = samples_to_pixels(view.samples, view.scale);
    // The ruler runs to the right edge even where the samples do not.
    const SampleNo covered = std::max<SampleNo>(view.samples, pixels_to_samples(view.width, view.scale)) + 1;
    const auto furthest = static_cast<double>(std::abs(view.first_line) + covered);
    // Checked in floating point before the integer products below are formed, as those could
    // overflow. A pixel count of zero would be a divisor further down.
    if (period <= 0 || pixels == 0 || furthest * static_cast<double>(period) > kLongestTime)
        return std::nullopt;
    const std::int64_t start = view.first_line * period;
    const std::int64_t end = start + covered * period;
    const std::int64_t step = tick_step(static_cast<double>((view.samples + 1) * period) * 1024 / pixels);
    // In hundredths of a pixel; this order keeps the ticks that fall on a sample exactly on its pixel.
    const auto hundredths = [&](std::int64_t time) {
        // At scale 20, a sample of 5000 ps comes to 5000 * 5 * 20 / 5000 = 100, which is one
        // pixel.
        return static_cast<double>(time) * 5 * view.scale / static_cast<double>(period);
    };
    // Steps stop growing at 1 ms, so with a very long period they could shrink below a hundredth
    // of a pixel and the loop would produce a flood of ticks.
    if (hundredths(step) < 1)
        return std::nullopt;

    const LabelStyle style = label_style(start, end);
    // Both ends are measured, since a minus sign or more digits may make either one the longer.
    const std::size_t longest =
        std::max(label_text(start, step, style).size(), label_text(end, step, style).size());
    const int characters = std::max(style.characters, static_cast<int>(longest) + 1);
    const int label_every = steps_per_label(hundredths(step) / 100, characters * view.char_width);
    // When every step has a label there is room to divide it in five: steps of 100 ns get ticks
    // every 20 ns.
    const std::int64_t stride = label_every == 1 ? step / 5 : step;
    // Rounds up to a multiple of the stride. With a stride of 20, a start of 45 gives 60; a start
    // of -45 gives -40 without any addition, because division already rounds towards zero.
    const std::int64_t first_tick = (start > 0 ? start + stride - 1 : start) / stride * stride;

    Ruler ruler{.unit = style.unit_text};
    for (std::int64_t time = first_tick; hundredths(time - start) / 100 <= view.width; time += stride) {
        const int x = static_cast<int>(hundredths(time - start) / 100);
        if (time % step != 0) {
            ruler.ticks.push_back({x, kShortTick});
            continue;
        }
        // Where each step is labelled its tick is at least middle, to stand out from the fifths
        // between.
        ruler.ticks.push_back(
            {x, std::max(tick_length(time, 10 * step), label_every == 1 ? kMiddleTick : 0)});
        // Labels ten steps apart need one decimal fewer than the step itself.
        if (label_every != 0 && time % (label_every * step) == 0)
            ruler.labels.push_back({x, label_text(time, label_every == 10 ? 10 * step : step, style)});
    }
    return ruler;
}

std::optional<std::int64_t> even_sample_period(const TraceInfo& trace)
{
    const SetupRecord& setup = *trace.setup;
    // The timing flag must be set and the details flag clear; asynchronous store qualification
    // also rules out even spacing.
    if ((setup.seq.sampling & (kSamplingTiming | kSamplingDetails)) != kSamplingTiming || AsynchStoreQ(setup))
        return std::nullopt;
    if (is_pci_model(trace.model->id))
        return setup.clock_period;
    return trace.model->abstime.empty() ? kTimingBoardPeriod : time_to_picoseconds(setup.sample_period);
}

Ruler make_ruler(const TraceInfo& trace, const RulerView& view)
{
    // A period of 0 makes time_ruler return nothing, so an uneven trace takes the same way to the
    // sample ruler as a failed layout.
    if (auto ruler = time_ruler(view, even_sample_period(trace).value_or(0)))
        return std::move(*ruler);
    return sample_ruler(view, trace.total);
}

} // namespace tracova
