#pragma once

#include "records/messages.h"

namespace tracova {

class Window;
struct WindowHub;

/// Makes the setup of a setup window the one that its target runs. Another window than the target's
/// current-setup window keeps its setup, and that window gets a copy, unless the user wanted to save
/// what it holds and that did not happen.
Msg store_current_setup(Window& window);

/// Sends a window's setup to the tracer, as a stored or the current one. It counts as saved only once the
/// tracer has answered behind it, since the window may hold the only copy.
Msg store_setup_on_tracer(WindowHub& hub);

} // namespace tracova
