#pragma once

#include "platform/toolkit/procedures.h"

namespace tracova {

/// Replaces the firmware of a tracer that is off line, and connects to it.
void update_fnc(const MenuCall& call);

/// Clears the tracer's non-volatile memory, on line or off, and connects to it afresh.
void clearnv_fnc(const MenuCall& call);

} // namespace tracova
