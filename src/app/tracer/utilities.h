#pragma once

#include "platform/toolkit/procedures.h"

namespace tracova {

// The commands of the Utilities menu that reach into the floors above the link.

/// Runs the tracer's self test.
void selftest_fnc(const MenuCall& call);

/// Lets the user choose the hardware to work with while off line.
void piggyback_fnc(const MenuCall& call);

/// Shows the versions of the hardware and the firmware.
void fw_fnc(const MenuCall& call);

} // namespace tracova
