#pragma once

#include "records/messages.h"

namespace tracova {

class Window;

/// Makes the setup of a setup window the one that its target runs. Another window than the target's
/// current-setup window keeps its setup, and that window gets a copy.
Msg store_current_setup(Window& window);

} // namespace tracova
