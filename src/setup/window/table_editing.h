#pragma once

// The Edit commands of a setup window's table, on whole events or on columns. They keep one step of undo and
// the clipboard.

#include "setup/window/setup_view.h"

#include <span>

namespace tracova {

/// Moves the selected events to the clipboard, but for those that the program uses and the last one.
Msg events_cut(const SetupView& view);

/// Puts the selected events on the clipboard.
Msg events_copy(const SetupView& view);

/// Inserts the clipboard's events before the first selected one, asking for new names where needed.
Msg events_paste(const SetupView& view);

/// Inserts copies of events before the first selected one.
Msg events_insert(const SetupView& view, std::span<const EventRecord> events);

/// Takes back the last cut or insertion of events. Cut events come back together, where the first one was.
Msg events_undo(const SetupView& view);

/// The same five for the selected columns. Cutting a column makes it don't care in every event.
Msg eventsfield_cut(const SetupView& view);
Msg eventsfield_copy(const SetupView& view);
Msg eventsfield_paste(const SetupView& view);
Msg eventsfield_insert(const SetupView& view, std::span<const IndexNode> columns);
Msg eventsfield_undo(const SetupView& view);

} // namespace tracova
