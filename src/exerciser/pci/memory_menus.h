#pragma once

// The console's Master and Local menus.

#include "platform/toolkit/procedures.h"

namespace tracova {

void drivemastermenu_itemproc(const MenuCall& call);

/// Runs the dialog of the command whose slot is the item, and enters its line.
void drivecommon_fnc(const MenuCall& call);
void drivelocalcommon_fnc(const MenuCall& call);

void drivemasterload_fnc(const MenuCall& call);
void drivemastersave_fnc(const MenuCall& call);
void drivelocalload_fnc(const MenuCall& call);
void drivelocalsave_fnc(const MenuCall& call);

void driveconfigscan_fnc(const MenuCall& call);
void drivedmaabort_fnc(const MenuCall& call);

} // namespace tracova
