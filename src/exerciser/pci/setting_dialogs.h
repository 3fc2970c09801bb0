#pragma once

// The PCI exerciser's target window, options and interrupts.

#include "platform/toolkit/procedures.h"

namespace tracova {

void driveslave_fnc(const MenuCall& call);

void driveoptions_fnc(const MenuCall& call);

void driveinterrupts_fnc(const MenuCall& call);

/// Resets the exerciser after asking. Its echoes then bring the settings up to date.
void resetexerciser_fnc(const MenuCall& call);

} // namespace tracova
