#pragma once

#include "exerciser/console/console.h"
#include "platform/toolkit/events.h"

namespace tracova {

/// Acts on a key that edits the input, moves through the text, or answers a prompt.
void console_key(const Console& console, const Event& key, bool insert_mode);

} // namespace tracova
