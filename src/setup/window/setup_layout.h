#pragma once

// Where the parts of a setup window go: the table under its label, and the program in the room below.

#include "platform/toolkit/procedures.h"

namespace tracova {

inline constexpr int kTableLabelItem = 2;

/// Attaches the procedures that lay a new setup window out, paint it and scroll its table.
void attach_setup_layout(Window& window);

} // namespace tracova
