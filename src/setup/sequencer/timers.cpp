/*
 * Fits delays to the step that a program's timers share. The longest delay sets a scale of 1, 2, 4
 * or 8, the scale sets the step, and delays are rounded to it but stored in their own units. A
 * stored 0 marks a free timer.
 */
#include "setup/sequencer/timers.h"

#include <algorithm>

namespace tracova {

namespace {

constexpr std::int64_t kStepsPerRange = 1 << 20;
constexpr std::int64_t kPicosecondsPerNanosecond = 1000;
constexpr int kFinestClocksPerStep = 2;
constexpr int kLargestScale = 8;

std::int64_t nanoseconds_per(DelayUnit unit)
{
    switch (unit) {
    case DelayUnit::Microseconds: return 1000;
    case DelayUnit::Milliseconds: return 1'000'000;
    default: return 1;
    }
}

std::int64_t nanoseconds(Delay delay)
{
    return delay.value * nanoseconds_per(delay.unit);
}

Delay delay_of(const SeqData& seq, int timer)
{
    return {seq.delays[timer], seq.delay_units[timer]};
}

/// The nanoseconds that the timers span at their finest step.
std::int64_t finest_range(int clock_period)
{
    return kStepsPerRange * kFinestClocksPerStep * clock_period / kPicosecondsPerNanosecond;
}

/// 1, 2, 4 or 8: how many finest ranges the timers must span when `timer` holds `delay`.
int scale_with(const SeqData& seq, int timer, Delay delay, int clock_period)
{
    std::int64_t longest = 0;
    for (int each = 0; each < kSeqTimers; ++each)
        longest = std::max(longest, nanoseconds(each == timer ? delay : delay_of(seq, each)));
    int scale = 1;
    // At a 10,000 ps clock the finest range is 20,971,520 ns. A longest delay of 50 ms exceeds it
    // once and twice but not four times, so the scale is 4.
    while (scale < kLargestScale && longest >= scale * finest_range(clock_period))
        scale *= 2;
    return scale;
}

std::int32_t in_whole_steps(Delay delay, int scale, int clock_period)
{
    // With that clock and scale the step is 80 ns. A delay of 100 ns becomes 179, then 160 once
    // the remainder is cut.
    const std::int64_t step = clock_period * kFinestClocksPerStep * scale / kPicosecondsPerNanosecond;
    const std::int64_t time =
        std::clamp(nanoseconds(delay) + step - 1, 2 * step, kLargestScale * finest_range(clock_period) - 1);
    // 0 would mark the timer as free.
    return static_cast<std::int32_t>(
        std::max<std::int64_t>((time - time % step) / nanoseconds_per(delay.unit), 1));
}

} // namespace

Delay convert_delay(Delay delay, DelayUnit unit)
{
    // Adding half a unit rounds: 1,499 ns gives 1 microsecond and 1,500 ns gives 2.
    return {(nanoseconds(delay) + nanoseconds_per(unit) / 2) / nanoseconds_per(unit), unit};
}

bool coarsens_other_timers(const SeqData& seq, int timer, Delay delay, int clock_period)
{
    // Timers are taken in order, so the second is in use whenever more than one is.
    return seq.delays[1] != 0 && scale_with(seq, timer, delay, clock_period) >
                                     scale_with(seq, timer, delay_of(seq, timer), clock_period);
}

void set_delay(SeqData& seq, int timer, Delay delay, int clock_period)
{
    // Worked out before any delay is overwritten, since it depends on the stored ones. A finer
    // scale leaves the other timers as they are.
    const int scale = scale_with(seq, timer, delay, clock_period);
    if (coarsens_other_timers(seq, timer, delay, clock_period)) {
        for (int each = 0; each < kSeqTimers; ++each) {
            if (seq.delays[each] != 0)
                seq.delays[each] = in_whole_steps(delay_of(seq, each), scale, clock_period);
        }
    }
    // Must follow the loop, which also rounds this timer's old delay.
    seq.delays[timer] = in_whole_steps(delay, scale, clock_period);
    seq.delay_units[timer] = delay.unit;
}

} // namespace tracova
