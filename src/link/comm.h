#pragma once

// Opening and closing the link.

#include "link/comm_settings.h"
#include "records/messages.h"

namespace tracova {

/// Starts the link afresh on the port of the settings file and looks for the tracer.
void init_comm();

/// Closes the link.
void exit_comm();

/// Closes the link and opens it again, after asking the user when it was at fault.
void reset_comm();

/// Pings until the tracer answers; after eight tries closes the link and says so.
void look_for_tracer();

/// Stores the settings in force and, on line, changes the tracer and the port over to them.
void set_comm_settings();

/// Waits until the tracer has taken every queued packet. `MissingReply` when it is on line but takes none.
Msg drain_output();

} // namespace tracova
