#pragma once

#include "records/messages.h"
#include "records/window_hub.h"

#include <cstdint>

namespace tracova {

/// Fetches `count` samples of the analyzer's trace, from `first` on, into the file that the window names,
/// and writes the trace's setup beside it. The range is cut at the last sample. The file that is replaced
/// survives every failure.
Msg save_trace(WindowHub& hub, std::uint32_t first, std::uint32_t count);

} // namespace tracova
