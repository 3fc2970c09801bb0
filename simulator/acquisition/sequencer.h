#pragma once

#include "simulator/acquisition/comparator.h"

#include <optional>

namespace tracova::sim {

/// Lets slot 0 count only when its pattern lasts longer, or less long, than a limit.
struct DurationFilter {
    BusTime limit{}; ///< Zero turns the filter off.
    bool less = false;
    std::optional<BusTime> matching_since = {};
};

/// A program being run.
struct Sequencer {
    Sequence program;
    std::array<std::optional<Comparator>, kEventSlots> slots = {};
    DurationFilter filter = {};
    std::uint8_t state = 1;
    std::uint32_t occurrences = 0;
    BusTime entered_at{};
};

/// What the sequencer makes of one sample.
struct Verdict {
    bool store = false;
    bool trigger = false;
    bool halt = false;
    /// Until then the same sample again would get the same verdict and change nothing.
    BusTime steady_until{};
};

Sequencer make_sequencer(const ModelRecord& model, const Setup& setup);

Verdict step(Sequencer& sequencer, const Sample& sample, BusTime now);

/// Whether the present state samples by the clock and not by the bus's handshake.
bool samples_timing(const Sequencer& sequencer);

} // namespace tracova::sim
