#pragma once

#include "records/messages.h"

namespace tracova {

/// Work that a command has the tracer do, to say that it did not finish.
enum class TracerWork { Search, Extract, Save, Load, Count, SelfTest };

/// Tells an outage that cut the work off as such, and also an empty trace when the window showed samples on
/// the tracer (`shown_on_tracer`), or an outage that a restart of the tracer began: the tracer has lost them.
/// Other results stay as they are.
Msg cut_off_message(TracerWork work, Msg result, bool shown_on_tracer);

} // namespace tracova
