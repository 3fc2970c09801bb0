#pragma once

#include "simulator/target.h"

namespace tracova::sim {

/// Lines count from the trigger or, in a trace without one, from the last sample. Both ends are included.
struct LineRange {
    std::int64_t first = 0;
    std::int64_t last = 0;
};

/// What the online count finds in a stretch of a trace. All but `bytes` and `time` are for PCI only.
struct TransferCount {
    LineRange lines;
    BusTime time{};
    std::int64_t bytes = 0;
    std::int64_t transactions = 0;
    std::int64_t busy_clocks = 0;
    std::int64_t data_clocks = 0;
    std::int64_t wait_clocks = 0;
};

/// Counts in the target's trace, which must not be empty, and stops early after `limit` samples.
TransferCount count_transfers(const Target& target, BusTime clock, LineRange lines,
                              std::optional<std::uint32_t> limit);

/// The reply, whose numbers are little-endian.
Bytes write_count(const TransferCount& count);

} // namespace tracova::sim
