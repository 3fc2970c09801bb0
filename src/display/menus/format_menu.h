#pragma once

// The Format menu: the scale of a waveform and the symbolic decoding of a state list.

#include "platform/toolkit/procedures.h"

namespace tracova {

/// Enables what the front window offers.
void formatmenu_itemproc(const MenuCall& call);

/// The same for the toolbar, which hides what belongs to the other kind of window.
void format_toolbar_adjust(Window* front);

/// Asks for the scale.
void formatscale_fnc(const MenuCall& call);
int scaledlog_filterproc(Window& dialog, Event& event);
void scalescroll_actionproc(Window& dialog, int item, ItemAction action);

/// Double and halve the scale.
void formatzoomin_fnc(const MenuCall& call);
void formatzoomout_fnc(const MenuCall& call);

/// Asks whether the list, and its selected columns, are decoded.
void formatdecode_fnc(const MenuCall& call);
int decodedlog_filterproc(Window& dialog, Event& event);

} // namespace tracova
