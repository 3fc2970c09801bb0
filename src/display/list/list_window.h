#pragma once

// The state list: one row for each sample, in two panes that scroll sideways on their own.

#include "grid/grid.h"
#include "platform/toolkit/procedures.h"
#include "records/messages.h"

#include <memory>

namespace tracova {

/// Opens a state list, with the cursor on the trigger, on a record that `load_trace_info` has filled.
Msg listdlog_create(std::unique_ptr<WindowHub> hub);

/// Shows the list again after its columns or their decoding have changed.
Msg listdlog_redraw(Window& window);

void listdlog_eventproc(Window& window, Event& event);
bool listdlog_closeproc(Window& window);

} // namespace tracova
