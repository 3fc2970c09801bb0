#pragma once

// The three delay timers count in one shared step, which grows with the longest delay.

#include "records/seq_data.h"

#include <cstdint>

namespace tracova {

/// A delay as the user states it.
struct Delay {
    std::int64_t value = 0;
    DelayUnit unit = DelayUnit::Nanoseconds;
};

/// The same delay in another unit, rounded to the nearest whole number.
Delay convert_delay(Delay delay, DelayUnit unit);

/// Whether giving `timer` this delay forces a coarser step on the program's other timers.
/// The clock period is in picoseconds and at least 1000.
bool coarsens_other_timers(const SeqData& seq, int timer, Delay delay, int clock_period);

/// Gives `timer` the delay, rounded up to whole steps and kept between two steps and the longest range.
/// Timers that the delay coarsens are rounded likewise.
void set_delay(SeqData& seq, int timer, Delay delay, int clock_period);

} // namespace tracova
