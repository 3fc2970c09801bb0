#pragma once

// The Jump menu: moves the cursor of the front state list or waveform to a sample.

#include "platform/toolkit/procedures.h"

namespace tracova {

/// Offers the markers that are set.
void jumpmenu_itemproc(const MenuCall& call);

void jumpfirstline_fnc(const MenuCall& call);
void jumplastline_fnc(const MenuCall& call);
void jumptriggerline_fnc(const MenuCall& call);
void jumpmakery_fnc(const MenuCall& call);
void jumpmarkerz_fnc(const MenuCall& call);

/// Asks for a line number, which counts from the trigger.
void jumplinenumber_fnc(const MenuCall& call);
int linenmbrdlog_filterproc(Window& dialog, Event& event);

} // namespace tracova
