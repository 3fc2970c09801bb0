#pragma once

// The Search menu of a state list and of its search pattern window.

#include "platform/toolkit/procedures.h"

namespace tracova {

/// Opens the search pattern window of the front state list, or brings it forward.
void editsearch_fnc(const MenuCall& call);

/// Switches the marking of matches on, going to the next one, or off.
void search_fnc(const MenuCall& call);

/// Move the list cursor from match to match.
void nextmatch_fnc(const MenuCall& call);
void prevmatch_fnc(const MenuCall& call);

/// Switches between showing all samples and only those that match the extract pattern.
void extract_fnc(const MenuCall& call);

} // namespace tracova
