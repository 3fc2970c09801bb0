#pragma once

#include "records/messages.h"
#include "records/setup_record.h"

namespace tracova {

struct WindowHub;

/// What a setup is sent for.
enum class SetupUse { Trace, Statistics };

/// Sends a window's setup to the current target: as its run setup, or for any other slot as a new
/// stored setup. Returns when the tracer has taken it.
Msg put_setup(WindowHub& window, int slot, SetupUse use = SetupUse::Trace);

/// Fetches a setup of the current target into a window, whose model becomes the target's. What
/// does not travel, such as the column lists, is kept. On failure the window stays as it was.
Msg get_setup(WindowHub& window, int slot);

/// Deletes a stored setup of the current target; those behind it move up.
Msg del_setup(int slot);

} // namespace tracova
