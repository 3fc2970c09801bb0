#pragma once

// The watchdog pings the tracer after a second of silence, declares it off line 1.3 seconds later,
// and from then on repeats the packet in the transmit register until the tracer is heard again.

#include "platform/system/clock.h"

namespace tracova {

inline constexpr Milliseconds kWatchdogInterval{100};

/// Starts counting silence afresh.
void init_watchdog();

/// The watchdog's timer procedure.
void TIMERPROC();

/// The tracer has taken part in an exchange, so it is on line.
void note_link_activity();

/// Bytes on the line. They count as activity unless a ping waits for its answer.
void note_bytes_received();
void note_bytes_sent();

/// Abandons the exchange in progress and pings the tracer.
void ping_tracer();

/// Marks the tracer as off line and shows it. What waited to be sent is dropped.
void set_gone_offline();

/// The tracer has started afresh and forgotten what it held. Under a connection that is an outage, though
/// too short for the watchdog to notice; true then. While the status loads, the load is cut off as by an
/// outage, so that it begins again. After an outage that the connection has yet to leave, it is the end of
/// that outage.
bool note_tracer_restart();

/// `note_tracer_restart` ended the connection, which has not been entered again since: what the tracer held
/// is gone, and the user has not been told.
bool restart_untold();

/// How often `note_tracer_restart` found a connection to end.
unsigned restart_count();

/// How often `set_gone_offline` has been called. A change tells of an outage that may be over.
unsigned outage_count();

} // namespace tracova
