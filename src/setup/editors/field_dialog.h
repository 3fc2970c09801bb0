#pragma once

#include "records/event_record.h"
#include "records/index_list.h"
#include "records/window_hub.h"

namespace tracova {

/// Opens the dialog that edits one column of an event of the window, or tells why there is none.
/// True when the event changed; otherwise it is as it was.
bool edit_event_column(const WindowHub& hub, EventRecord& event, IndexCode code);

} // namespace tracova
