#pragma once

// Saving the columns of the front state list, or the rows of the front waveform, under a name.

#include "platform/toolkit/procedures.h"

namespace tracova {

/// Offers Open and Delete when there are templates for the window's model and kind.
void tracesignalsmenu_itemproc(const MenuCall& call);

void opentemplate_fnc(const MenuCall& call);
void savetemplate_fnc(const MenuCall& call);
void deletetemplate_fnc(const MenuCall& call);
int templateopendlog_filterproc(Window& dialog, Event& event);

} // namespace tracova
