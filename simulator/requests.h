#pragma once

// The handlers of the analyzer's requests, by subject, and what each subject does as time passes.

#include "simulator/tracer.h"

#include <span>

namespace tracova::sim {

struct Request {
    std::uint8_t type;
    /// A request whose reader has failed when this returns is answered with an error report.
    void (*handle)(Tracer&, ByteReader& data);
    bool needs_target = false;
};

/// Connection, configuration and maintenance.
std::span<const Request> board_requests();
/// Choosing targets, their options and their setups.
std::span<const Request> target_requests();
/// Running, halting and reading traces.
std::span<const Request> trace_requests();

/// Like `send`, for a packet with a place in a stream or a time of its own.
void enqueue(Tracer& tracer, Outgoing outgoing);

/// One byte for each bus kind.
Bytes sampling_status(const Tracer& tracer);

/// Gives each running acquisition that is due a stretch of its bus.
void continue_acquisitions(Tracer& tracer);

/// Starts the firmware afresh. What is kept in non-volatile memory stays.
void restart(Tracer& tracer);

/// Puts the factory's setups and options back.
void clear_memory(Tracer& tracer);

} // namespace tracova::sim
