#pragma once

// The menus of the VMEbus exercisers and of the stimuli generator, and their commands.

#include "platform/toolkit/procedures.h"
#include "shell/frame/toolbar.h"

namespace tracova {

/// Runs the command whose slot is the item. On a PCI board it opens the console instead.
void vgxrcommon_fnc(const MenuCall& call);
void sgxrblockseqmenu_fnc(const MenuCall& call);

void vgxrinit_fnc(const MenuCall& call);
void sgxrinitpars_fnc(const MenuCall& call);

void vgxra_itemproc(const MenuCall& call);
void vgxrb_itemproc(const MenuCall& call);
void sgxr_itemproc(const MenuCall& call);

/// The state of the exerciser's toolbar button.
ToolState stimuli_toolbar_adjust();

} // namespace tracova
