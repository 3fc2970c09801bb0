#pragma once

#include "platform/toolkit/procedures.h"

namespace tracova {

/// Let the user set the tracer's trigger output, its external trigger input and its front display.
void trigout_fnc(const MenuCall& call);
void xtrigin_fnc(const MenuCall& call);
void led_fnc(const MenuCall& call);

/// The filter of the front display's dialog.
int leddlog_filterproc(Window& dialog, Event& event);

} // namespace tracova
