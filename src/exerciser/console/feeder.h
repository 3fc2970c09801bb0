#pragma once

// What the console sends by itself: memory files, the settings of a parameter file, and scripts.

#include "exerciser/console/console.h"

namespace tracova {

/// Sends what is due, and ends every wait once the tracer is off line. Called when the program is idle.
/// Gives whether it did anything.
bool drive_idle_feeder(const Console& console);

/// Ends every wait. A script must not go on after an outage: lines would be missing.
void console_link_lost(ConsoleRecord& record);

/// Once the tracer's status has been loaded again, asks the exerciser where it stands if it was in a
/// command when the link went down.
void console_link_back(const Console& console);

/// Whether a script is chosen and none is playing.
bool can_start_script(const ConsoleRecord& record);

/// Starts the chosen script. With `passes` of 0 or less it plays until it is stopped.
void start_script(const Console& console, std::int32_t passes);

/// Stops the script, and the wait for the line it sent last.
void stop_script(ConsoleRecord& record);

/// Stops what the console feeds the exerciser, whose reset has been asked for: until the prompt that
/// follows the reset, anything sent would reach a command that the reset is about to end.
void await_bus_reset(const Console& console);

/// Lets a script go on after a "pause" line.
void end_pause(ConsoleRecord& record);

} // namespace tracova
