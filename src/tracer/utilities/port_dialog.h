#pragma once

#include "platform/toolkit/procedures.h"

namespace tracova {

/// Lets the user choose the port and the speeds, and changes the link over to them.
void commportdlog_create();

/// The commands of the Communication menu.
void commconnect_fnc(const MenuCall& call);
void commdisconnect_fnc(const MenuCall& call);
void commportset_fnc(const MenuCall& call);

/// The procedure of the dialog's six menus.
void commportmenu_itemproc(const MenuCall& call);

} // namespace tracova
