#pragma once

// Compare: two traces as state lists side by side, their cursors on the same reference point.

#include "platform/toolkit/procedures.h"

namespace tracova {

/// As menu item 13 it repeats the last comparison without asking, if its traces can still be had.
void trccomp_fnc(const MenuCall& call);

int trccompdlog_filterproc(Window& dialog, Event& event);

/// The procedure of the dialog's two choice menus.
void trccomp_itemproc(const MenuCall& call);

} // namespace tracova
