#pragma once

// What the cells of an event table show, and how one is cleared.

#include "records/event_record.h"
#include "records/model_record.h"
#include "records/result.h"

#include <string>

namespace tracova {

/// The title of the column with this code.
Result<std::string> column_title(const ModelRecord& model, IndexCode code);

/// The text of the event's cell in a column. A negation that the tracer could not carry out is removed from
/// the event, so that the table never shows one.
Result<std::string> event_cell_text(const ModelRecord& model, EventRecord& event, IndexCode code);

/// Makes the event's cell in a column don't care.
Msg eventsfield_reset(const ModelRecord& model, EventRecord& event, IndexCode code);

} // namespace tracova
