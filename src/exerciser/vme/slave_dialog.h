#pragma once

// The windows of addresses in which the VMEbus exerciser answers as a slave.

#include "platform/toolkit/procedures.h"

namespace tracova {

void vgxrslave_fnc(const MenuCall& call);

} // namespace tracova
