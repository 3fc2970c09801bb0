#pragma once

// The search pattern window: an event table with the two rows "Search" and "Extract" and the columns of
// the state list that it was opened from.

#include "platform/toolkit/procedures.h"
#include "records/messages.h"
#include "records/window_hub.h"

namespace tracova {

/// Opens the window for a state list, with the patterns that the list last used.
Msg srcdlog_create(const WindowHub& list);

void srcdlog_eventproc(Window& window, Event& event);
void srcdlog_activateproc(Window& window, bool active);
bool srcdlog_closeproc(Window& window);
void srcdlog_drawproc(Window& window);
void srcdlog_resizeproc(Window& window);

} // namespace tracova
