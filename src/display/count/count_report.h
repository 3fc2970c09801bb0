#pragma once

// The analyzer's answer to a count request, and the figures worked out from it.

#include "records/bytes.h"
#include "records/setup_record.h"
#include "records/time_value.h"

#include <cstdint>
#include <string>

namespace tracova {

/// Lines relative to the trigger, both included.
struct LineRange {
    std::int64_t first = 0;
    std::int64_t last = 0;

    /// True when the range holds no line, as that of a trace without samples does.
    bool empty() const { return first > last; }
    bool operator==(const LineRange&) const = default;
};

/// The lines to ask the analyzer for: in order, the first raised to the trace's first line and the last
/// lowered to its last. Empty when none of the lines asked for is in the trace.
LineRange count_range(LineRange asked, LineRange trace);

/// What the analyzer has counted. The last five numbers come from PCI analyzers only.
struct CountResult {
    std::int32_t last_line = 0; ///< Below the one asked for when the analyzer stopped early.
    std::int32_t first_line = 0;
    std::int32_t bytes = 0;
    std::int32_t burst_length = 0; ///< The average, in hundredths.
    std::int32_t wait_states = 0;  ///< The average, in hundredths; negative when it is not known.
    std::int32_t busy_cycles = 0;
    std::int32_t data_cycles = 0;
    std::int32_t wait_cycles = 0;
    TimeValue elapsed;
};

/// Takes the reply apart. Unlike other packets it is little-endian.
CountResult decode_count_reply(ByteView reply);

/// The texts of the result fields.
struct CountReport {
    std::string bytes;
    std::string elapsed;
    std::string rate; ///< In MB/s, without the unit.
    std::string burst_length;
    std::string wait_states;
    std::string busy_share;
    std::string data_share;
    std::string wait_share;
    std::string efficiency; ///< The share of the busy cycles that moved data.
};

CountReport make_count_report(const CountResult& result, const SetupRecord& setup);

} // namespace tracova
