#pragma once

// The smaller settings of the VMEbus exerciser, and the stimuli generator's timing. Each dialog reads its
// record from the tracer, and off line shows the last one.

#include "link/exerciser_commands.h"
#include "platform/toolkit/procedures.h"

namespace tracova {

/// The system controller's settings, refreshed from the tracer while it is on line. Null, after
/// showing why, when the tracer did not give them.
SysCtrlPars* read_system_controller();

void vgxrsystemctrl_fnc(const MenuCall& call);

void vgxrintrruptrequest_fnc(const MenuCall& call);

/// Acknowledges the interrupt levels that the user ticks, and shows the outcome of each.
void vgxracknowledge(const MenuCall& call);

void vgxroptionsfairness_fnc(const MenuCall& call);

void sgxrtemplates_fnc(const MenuCall& call);

} // namespace tracova
