#pragma once

// The waveform window: one row for each signal, along an axis of samples.

#include "platform/toolkit/procedures.h"
#include "records/messages.h"
#include "records/window_hub.h"

#include <memory>

namespace tracova {

/// Opens a waveform, with the cursor on the trigger, on a record that `load_trace_info` has filled.
Msg wavedlog_create(std::unique_ptr<WindowHub> hub);

void wavedlog_eventproc(Window& window, Event& event);
bool wavedlog_closeproc(Window& window);

} // namespace tracova
