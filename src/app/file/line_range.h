#pragma once

// The two fields in which a dialog takes a range of lines, counted from the trigger.

#include "display/trace_view.h"
#include "platform/toolkit/procedures.h"

#include <optional>

namespace tracova {

struct RangeFields {
    int first;
    int last;
};

void show_line_range(Window& dialog, RangeFields fields, const TraceInfo& trace, SampleRange range);

/// The samples that the fields stand for, which may be reversed or outside the trace; nothing when a field
/// holds no number.
std::optional<SampleRange> typed_line_range(const Window& dialog, RangeFields fields, const TraceInfo& trace);

/// Selects the text of an edit field that the user has just entered, so that typing replaces it.
void select_entered_field(Window& dialog, const Event& event);

} // namespace tracova
