#pragma once

#include "platform/toolkit/procedures.h"

namespace tracova {

/// Set the items of the Utilities menu and of its two submenus as they open.
void utilitiesmenu_itemproc(const MenuCall& call);
void specialmenu_itemproc(const MenuCall& call);
void utilcommmenu_itemproc(const MenuCall& call);

/// Lets the user set the options of the user interface.
void userinterface_fnc(const MenuCall& call);

/// Reset the analyzer, and the VMEbus system, after asking.
void resetanalyzer_fnc(const MenuCall& call);
void sysreset_fnc(const MenuCall& call);

} // namespace tracova
