#pragma once

#include "platform/toolkit/procedures.h"
#include "records/window_hub.h"
#include "setup/events/column_pattern.h"

namespace tracova {

/// Lets the user pick one of a field's value names, or edit its bits. Tells whether the event changed.
bool mnem_edit(const WindowHub& hub, EventRecord& event, PatternColumn column);

int mnemdlog_filterproc(Window& dialog, Event& event);
void mnemslct_actionproc(Window& dialog, int item, ItemAction action);

} // namespace tracova
