#pragma once

#include "simulator/acquisition/sequencer.h"
#include "simulator/acquisition/trace_memory.h"
#include "simulator/bus/traffic.h"
#include "simulator/wire/packet.h"

namespace tracova::sim {

/// A run: a setup at work on the traffic of a bus.
struct Acquisition {
    Setup setup;
    Traffic traffic;
    Sampler sampler;
    Sequencer sequencer;
    TraceMemory memory;
    BusTime period{};                 ///< Between samples in timing mode.
    std::optional<bool> fixed_timing; ///< Set where the hardware, not the program, decides how to sample.

    BusTime now{};
    bool halted = false; ///< By the program's Halt.
    std::uint64_t cycles = 0;
    std::optional<Time> due = Time{}; ///< When to go on; not set while the bus is quiet.
    std::vector<Phase> phases = {};
};

Acquisition start_acquisition(const Board& board, const Target& target, Traffic traffic, std::size_t depth);

/// Watches the bus for a short stretch and decides when to go on.
void acquire(Acquisition& run, Time now);

bool is_finished(const Acquisition& run);

} // namespace tracova::sim
