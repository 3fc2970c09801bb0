#pragma once

#include "platform/toolkit/procedures.h"
#include "records/bytes.h"

namespace tracova {

/// Opens the terminal on the tracer's own console, or brings it forward.
void transparent_fnc(const MenuCall& call);

/// Shows what the tracer's console has printed, if the terminal is open.
void transparant_window(ByteView text);

/// The terminal window's procedures. Keys go to the tracer, which does the echoing.
void transparentdlog_filterproc(Window& window, Event& event);
bool transparentdlog_closeproc(Window& window);
void transparentdlog_activateproc(Window& window, bool active);

} // namespace tracova
