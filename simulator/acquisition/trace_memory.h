#pragma once

#include "simulator/bus/signals.h"
#include "simulator/target.h"

#include <deque>

namespace tracova::sim {

/// The trace memory while it is being filled: the oldest samples give way to new ones.
struct TraceMemory {
    struct Entry {
        Sample sample{};
        BusTime interval{};   ///< Since the entry before it.
        bool clocked = false; ///< Taken in timing mode.
    };

    std::size_t depth = 0;
    std::size_t after_trigger = 0; ///< How many samples follow the trigger in a complete trace.
    std::deque<Entry> entries = {};
    BusTime last_stored_at{};
    std::optional<std::size_t> since_trigger = {};
};

TraceMemory make_trace_memory(std::size_t depth, TriggerPosition position);

void store(TraceMemory& memory, const Sample& sample, BusTime now, bool clocked);

/// Makes the sample stored last the trigger.
void mark_trigger(TraceMemory& memory);

/// How many more samples can be stored before the trace is complete; unlimited before the trigger.
std::size_t room(const TraceMemory& memory);

/// Gives the samples their time tags.
Trace read_out(const TraceMemory& memory, const Board& board, const Target& target, const Setup& setup);

} // namespace tracova::sim
