#pragma once

#include "records/window_hub.h"

namespace tracova {

class Window;

/// Puts up the menu bar and the button set for the front window, with the entries that the connected
/// configuration calls for. Lower floors reach it through `menubar_adjust`.
void adjust_bars(Window* window, WindowHub* hub);

} // namespace tracova
