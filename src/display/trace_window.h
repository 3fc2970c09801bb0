#pragma once

// What the state list and the waveform window have in common.

#include "platform/toolkit/procedures.h"
#include "records/trace_info.h"
#include "records/window_hub.h"
#include "shell/settings/window_slots.h"

#include <string>

namespace tracova {

/// Names the model, the sampling mode, the source and the trigger position.
std::string trace_window_title(const TraceInfo& trace);

/// Gives a trace that brought no display options the defaults for its model, once its lists are loaded.
void make_default_options(WindowHub& hub);

/// Takes away a window that could not be filled, without recording it in the settings.
void discard_trace_window(Window& window);

/// Gives a filled window its procedures, shows it as its placement says, and lays it out for its size.
void show_trace_window(Window& window, Placement placement, WindowProc draw, WindowProc resize);

/// The activate procedure of both windows.
void activate_trace_window(Window& window, bool active);

/// The close procedure of both windows.
bool close_trace_window(Window& window);

/// Deals with what both windows treat alike: a running load, idling, and the Edit and Jump keys. Tells
/// whether the event is used up.
bool handle_trace_window_event(Window& window, Event& event);

/// Hands a press on one of the window's lists to the grid engine.
void click_grid_cell(Window& window, const Event& event);

} // namespace tracova
