#pragma once

// The Edit menu's commands, each handed to the operation of the front window's kind.

#include "platform/toolkit/procedures.h"

namespace tracova {

void editundo_fnc(const MenuCall& call);
void editcut_fnc(const MenuCall& call);
void editcopy_fnc(const MenuCall& call);
void editpaste_fnc(const MenuCall& call);
void editclear_fnc(const MenuCall& call);

/// Asks what to insert: an event's name, signals, or a statement of the program.
void editinsert_fnc(const MenuCall& call);

/// Moves the focus of a setup window to its program.
void editopenseq_fnc(const MenuCall& call);

} // namespace tracova
