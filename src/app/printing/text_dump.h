#pragma once

#include "display/trace_view.h"

#include <string>

namespace tracova {

/// Writes a range of a state list to a text file, with the texts that its window shows. A file that is
/// replaced survives every failure; a new one keeps the lines that were written before Cancel.
Msg ascii_dump(const WindowHub& hub, const std::string& path, SampleRange range);

} // namespace tracova
