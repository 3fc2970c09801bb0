/*
 * Declares the menu's opening hook and its commands, some of which the console window also calls
 * for keyboard shortcuts.
 */
#pragma once

// The console's Edit menu.

#include "platform/toolkit/procedures.h"

namespace tracova {

void driveeditmenu_itemproc(const MenuCall& call);
void driveeditcut_fnc(const MenuCall& call);
void driveeditcopy_fnc(const MenuCall& call);
void driveeditpaste_fnc(const MenuCall& call);
void driveeditclear_fnc(const MenuCall& call);
void driveeditselectall_fnc(const MenuCall& call);

} // namespace tracova
