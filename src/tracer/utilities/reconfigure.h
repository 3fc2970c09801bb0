#pragma once

#include "platform/toolkit/procedures.h"

namespace tracova {

/// Lets the user choose the target of each bus kind.
void reconfigure_fnc(const MenuCall& call);

} // namespace tracova
