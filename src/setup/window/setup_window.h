#pragma once

// The window that shows one setup: its events as a table, and below them its trigger program.

#include "platform/toolkit/procedures.h"
#include "records/messages.h"
#include "records/model_id.h"

#include <string_view>

namespace tracova {

/// Opens a setup window. With an empty `name` it shows the default setup of `model`; otherwise the setup of
/// that file, or of `slot` when the name is one of the tracer's. `current` makes it its target's current
/// setup. A setup that has a window already gets no second one.
Msg setupdlog_create(std::string_view name, int slot, ModelId model, bool current);

void setupdlog_eventproc(Window& window, Event& event);
void setupdlog_activateproc(Window& window, bool active);

/// Offers to save a modified setup. A current setup's window closes only at exit.
bool setupdlog_closeproc(Window& window);

} // namespace tracova
