#pragma once

#include "shell/frame/toolbar.h"

namespace tracova {

enum class ButtonSet { Setup, Trace, Search, Statistics, ViolationMonitor, Console, Terminal, NoWindow };

/// The buttons of a set, with the states that they were last given.
ToolbarTable& button_set(ButtonSet set);

} // namespace tracova
