#pragma once

// The small pumps of modal waits, and what they need to know about the exit.

#include "platform/system/comm_pump.h"
#include "platform/toolkit/events.h"

namespace tracova {

/// Dispatches an event; a press first brings the normal message back into the status line.
void dispatch_event(Event& event);

/// One pass of the toolkit's pump, user input included. Sleeps for up to a tick when nothing is pending.
void wndx_event_loop();

/// The same for long computations: dispatches all that is pending and never sleeps.
void wndx_event_poll();

/// Whether the exit is closing the windows, so that they can skip what no longer matters.
bool check_tracova_exit();
void set_tracova_exit(bool exiting);

} // namespace tracova
