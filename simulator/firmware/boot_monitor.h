#pragma once

#include "simulator/tracer.h"

namespace tracova::sim {

/// Shows what a tracer shows after a reset: the start-up prompt or, with its flash erased, the boot PROM.
void start_up(Tracer& tracer);

/// Stops listening and talking until `booted_at`, and then starts up.
void boot(Tracer& tracer, Time booted_at);

/// Takes a byte while the port is not carrying packets.
void hear_in_boot_monitor(Tracer& tracer, std::uint8_t byte);

/// Invites an XMODEM sender, and answers a lone carriage return on an idle link with the start-up prompt.
void continue_boot_monitor(Tracer& tracer);

/// When `continue_boot_monitor` has something to do.
std::optional<Time> boot_monitor_due(const Tracer& tracer);

} // namespace tracova::sim
