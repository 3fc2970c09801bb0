#pragma once

#include "records/messages.h"

namespace tracova {

class Window;
struct WindowHub;

/// Makes the setup of a setup window the one that its target runs. Another window than the target's
/// current-setup window keeps its setup, and that window gets a copy.
Msg store_current_setup(Window& window);

/// Adds a window's setup to those stored on the tracer. It counts as saved only once the tracer has answered
/// behind it, since the window may hold the only copy.
Msg store_setup_on_tracer(WindowHub& hub);

} // namespace tracova
