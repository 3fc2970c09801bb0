#pragma once

#include "simulator/bus/cycle.h"

#include <array>
#include <functional>
#include <vector>

namespace tracova::sim {

constexpr std::size_t kMaxLanes = 16;

/// The levels of an analyzer's inputs, laid out as its model file says.
using Sample = std::array<std::uint8_t, kMaxLanes>;

/// A sample with a stretch of bus time.
struct Phase {
    Sample sample{};
    BusTime length{};
};

/// Appends what an analyzer sees of one cycle. The lengths of the phases add up to the cycle's gap and
/// length.
using Probe = std::function<void(const BusCycle&, std::vector<Phase>&)>;

/// An analyzer's connection to its bus.
struct Sampler {
    /// State or transfer sampling: a sample for each transfer, taken at the end of its phase.
    Probe transfers;
    /// Timing or clock sampling: the levels, each held for the length of its phase.
    Probe levels;
    /// The levels of a quiet bus.
    Sample idle{};
};

} // namespace tracova::sim
