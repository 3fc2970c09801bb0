#pragma once

// The Setup menu: the default setup, the setups stored on the tracer, and the current one.

#include "platform/toolkit/procedures.h"

namespace tracova {

/// Sets the menu's items as it opens.
void setupmenu_itemproc(const MenuCall& call);

/// Replaces the window's setup by its model's default setup.
void setupinit_fnc(const MenuCall& call);

/// Opens a setup that is stored on the tracer.
void setupload_fnc(const MenuCall& call);

/// Stores the window's setup on the tracer under a name.
void setupstore_fnc(const MenuCall& call);

/// Deletes a stored setup.
void setupdelete_fnc(const MenuCall& call);

/// Makes the window's setup the one that its target runs.
void setupmakecurrent_fnc(const MenuCall& call);

} // namespace tracova
