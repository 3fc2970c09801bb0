#pragma once

// Edit fields whose characters are overtyped: one of them is always selected, and that is the caret.

#include "platform/toolkit/events.h"

namespace tracova {

/// Makes an edit field an overtype field for hexadecimal digits. A filter hands it every event, after it has
/// dealt with its own hot keys, and drops those that it takes:
///
///     if (hexinput_itemproc(dialog, Address, event))
///         return 0;
///
/// It takes the clicks on the item and, while that has the focus, every key but Tab, Return, Escape and
/// those with Alt.
bool hexinput_itemproc(Window& dialog, int item, const Event& event);

/// The same for a hexadecimal pattern, which may also hold don't-care digits and groups of bits.
bool bitinput_itemproc(Window& dialog, int item, const Event& event);

/// Gives an overtype field the focus, with the caret on its first digit.
void focus_overtype_item(Window& dialog, int item);

} // namespace tracova
