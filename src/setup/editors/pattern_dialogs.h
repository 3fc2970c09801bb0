#pragma once

// The dialogs for a pattern of hexadecimal digits: its bits, a range, and the choices around them.

#include "platform/toolkit/procedures.h"
#include "records/window_hub.h"
#include "setup/events/column_pattern.h"

#include <string_view>

namespace tracova {

/// Edits a column of an event of the window with whichever of the dialogs the user moves to, and tells
/// whether the event changed. The 64-bit boxes may make `column` the other form of itself.
bool pattern_edit(const WindowHub& hub, EventRecord& event, PatternColumn& column);

/// The bit dialog alone. The event changes only on OK, which gives true.
bool binedit_edit(EventRecord& event, const PatternColumn& column);

/// Negates the column or takes the negation away. False, after an error box, when it cannot be negated.
bool apply_negate_box(EventRecord& event, const PatternColumn& column, bool negate);

/// Beeps and shows an error box.
void editor_message(std::string_view text);

int bneddlog_filterproc(Window& dialog, Event& event);
int rangedlog_filterproc(Window& dialog, Event& event);
int binedit_filterproc(Window& dialog, Event& event);

/// Shows the bounds anew when the range dialog's 64-bit box is toggled.
void range64_actionproc(Window& dialog, int item, ItemAction action);

} // namespace tracova
