#pragma once

#include "platform/toolkit/procedures.h"
#include "records/event_record.h"

#include <optional>
#include <span>
#include <string_view>

namespace tracova {

/// What is to become of a proposed event name.
enum class NameCheck { Accepted, AskAgain, Cancelled };

/// Accepts a legal name that no event of the list has; about any other it asks the user.
NameCheck check_dupl_eventname(std::span<const EventRecord> list, std::string_view name);

/// Asks for a new name of the event that no event of the list has. Tells whether it was renamed.
bool evname_edit(std::span<const EventRecord> list, EventRecord& event, std::string_view title);

/// Asks for the name of an event to be added to the list, and gives that event, which matches every sample.
std::optional<EventRecord> get_eventlist(const EventList& list);

int eventnamedlog_filterproc(Window& dialog, Event& event);

} // namespace tracova
