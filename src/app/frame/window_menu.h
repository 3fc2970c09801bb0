#pragma once

#include "platform/toolkit/procedures.h"
#include "records/messages.h"
#include "records/window_hub.h"

namespace tracova {

/// Reads the header of the trace that a new record names, and opens a list or waveform window on it.
Msg open_trace_as(WindowKind kind, std::unique_ptr<WindowHub> hub);

void window_toolbar_adjust(Window* front);

void windowmenu_itemproc(const MenuCall& call);
void cascade_fnc(const MenuCall& call);
void tilehorz_fnc(const MenuCall& call);
void tilevert_fnc(const MenuCall& call);
void iconarrange_fnc(const MenuCall& call);
void windowlist_fnc(const MenuCall& call);
void windowwave_fnc(const MenuCall& call);
void morewindows_fnc(const MenuCall& call);

int selwindlog_filterproc(Window& dialog, Event& event);
void selwindlog_eventproc(Window& dialog, Event& event);

} // namespace tracova
