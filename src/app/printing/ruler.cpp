/*
 * Works out where the ticks, grid lines and labels of a printed page go, without drawing any.
 * sample_ruler and time_ruler first choose a step that suits the scale of the page, then walk the
 * page in multiples of it. Positions count from the trigger, so they are negative before it, and
 * times are whole picoseconds.
 */
#include "app/printing/ruler.h"

#include <algorithm>
#include <cmath>

namespace tracova {
namespace {

constexpr std::int64_t kMicrosecond = 1'000'000;
constexpr std::int64_t kMillisecond = 1000 * kMicrosecond;
constexpr std::int64_t kSecond = 1000 * kMillisecond;

/// The first multiple of `step` at or after `value`.
std::int64_t round_up(std::int64_t value, std::int64_t step)
{
    // Division truncates towards zero, which already rounds negative values up: with a step of 10,
    // 13 becomes 20 and -13 becomes -10.
    return (value > 0 ? value + step - 1 : value) / step * step;
}

int width_of(const std::string& label, const RulerPage& page)
{
    return static_cast<int>(label.size()) * page.char_width;
}

/// The samples from one label to the next.
std::int64_t label_step(const RulerPage& page, std::uint32_t total)
{
    const int digits = total < 100'000 ? 6 : total < 1'000'000 ? 7 : 8;
    // Steps run 10, 25, 50, 100, 200 with six digits, and 10, 20, 50, 100, 200 with more. At 2
    // pixels per sample and characters of 8, six digits need 48 pixels, so the step is 25.
    // pixels_per_sample must be positive, or the loop would not end.
    std::int64_t step = 10;
    while (step * page.pixels_per_sample < digits * page.char_width) {
        step *= 2;
        if (step == (digits == 6 ? 20 : 40))
            step += step / 4;
    }
    return step;
}

struct TimeUnit {
    RulerUnit unit;
    std::string_view name;
    int label_length;
    int most_decimals;
    std::int64_t finest_span; ///< Each tenfold of this span of a page costs a decimal.
    int fewest_decimals;
};

TimeUnit unit_for(std::int64_t time)
{
    if (time >= kSecond)
        return {RulerUnit::Seconds, "s", 6, 4, kMillisecond, 0};
    if (time >= kMillisecond)
        return {RulerUnit::Milliseconds, "ms", 7, 4, kMicrosecond, -1};
    return {RulerUnit::Microseconds, "us", 6, 1, kMicrosecond, -1};
}

/// The decimals at the long ticks; -1 where even the ticks between them need none.
int base_decimals(const TimeUnit& unit, std::int64_t span)
{
    int decimals = unit.most_decimals;
    // In milliseconds, a span of 50 us passes the limits of 1 and 10 us, which takes the 4
    // decimals down to 2.
    for (std::int64_t limit = unit.finest_span; span >= limit && decimals > unit.fewest_decimals; limit *= 10)
        --decimals;
    return decimals;
}

/// At most 100 steps to a page, or 1000 from a millisecond on.
std::int64_t time_step(std::int64_t span)
{
    std::int64_t step = kMicrosecond / 100;
    // A span of 50 us gives a step of 1 us, as 100 ns would still make 500 steps.
    while (span / step >= (step < kMillisecond ? 100 : 1000))
        step *= 10;
    return step;
}

/// How many steps lie between two labels; 0 when there is no room for any.
int steps_per_label(double label_width, double step_width)
{
    for (const int steps : {1, 5, 10}) {
        if (label_width < steps * step_width)
            return steps;
    }
    return 0;
}

TickLength time_tick_length(std::int64_t time, std::int64_t step, int label_steps)
{
    if (time % (10 * step) == 0)
        return TickLength::Long;
    // When each step has a label, each is at least a middle tick, and the short ones divide it.
    return time % ((label_steps == 1 ? 1 : 5) * step) == 0 ? TickLength::Middle : TickLength::Short;
}

} // namespace

PrintedRuler sample_ruler(const RulerPage& page, std::uint32_t total)
{
    const std::int64_t labelled = label_step(page, total);
    // Labels 25 apart still get long ticks every 10 samples and a tick at each sample; from 50 on,
    // the long ticks are the labelled ones.
    const std::int64_t long_step = labelled < 50 ? 10 : labelled;
    const std::int64_t step = long_step / 10;

    PrintedRuler ruler{"samp"};
    for (SampleNo line = round_up(page.first_line, step); line < page.first_line + page.samples; line += step) {
        PrintedTick tick{static_cast<int>((line - page.first_line) * page.pixels_per_sample)};
        if (line % (long_step / 2) == 0)
            tick.length = line % long_step == 0 ? TickLength::Long : TickLength::Middle;
        if (line % labelled == 0) {
            tick.grid_line = true;
            tick.label = std::to_string(line);
            tick.label_x = tick.x - width_of(tick.label, page) / 2;
        }
        ruler.ticks.push_back(tick);
    }
    return ruler;
}

PrintedRuler time_ruler(const RulerPage& page, std::int64_t period)
{
    const std::int64_t start = page.first_line * period;
    const std::int64_t end = start + page.samples * period;
    // Taken from a full page, so that a shorter last page gets the same step as the others.
    const std::int64_t span = page.full_page_samples * period;
    // Labels in microseconds drop whole milliseconds, so the edge that is further from the trigger decides.
    const TimeUnit unit = unit_for(std::max(std::abs(start), std::abs(end)));

    const double pixels_per_picosecond = page.pixels_per_sample / static_cast<double>(period);
    const std::int64_t step = time_step(span);
    const int label_steps = steps_per_label(unit.label_length * page.char_width, step * pixels_per_picosecond);
    // Labels between the long ticks need one decimal more: 0.01 ms apart they take 2, 0.005 ms
    // apart 3.
    const int decimals = base_decimals(unit, span) + (label_steps == 10 ? 0 : 1);
    const std::int64_t tick_step = label_steps == 1 ? step / 5 : step;

    PrintedRuler ruler{std::string(unit.name)};
    for (std::int64_t time = round_up(start, tick_step); time < end; time += tick_step) {
        PrintedTick tick{static_cast<int>(std::lround((time - start) * pixels_per_picosecond)),
                         time_tick_length(time, step, label_steps)};
        // The test for 0 must come first, as it guards the remainder.
        if (label_steps != 0 && time % (label_steps * step) == 0) {
            tick.label = rulertime_to_str(time_from_picoseconds(time), unit.unit, decimals);
            const int width = width_of(tick.label, page);
            tick.label_x = tick.x - (decimals > 0 ? width - page.char_width / 2 : width / 2);
        }
        tick.grid_line = tick.length == TickLength::Long || !tick.label.empty();
        ruler.ticks.push_back(tick);
    }
    return ruler;
}

} // namespace tracova
