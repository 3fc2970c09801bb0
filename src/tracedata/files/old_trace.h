#pragma once

// Files of the older trace format are converted when they are opened.

#include "records/messages.h"

#include <string>
#include <string_view>

namespace tracova {

/// Whether a file that starts like this is of the older format.
bool is_old_trace(std::string_view start);

/// Where the old file is kept after its conversion.
std::string old_trace_backup_name(const std::string& path);

/// Puts a current trace file, with absolute times, in the place of an old one and tells the user where that
/// has gone. After a failure, and after the box about a full disk, every file is as it was.
Msg convert_old_trace(const std::string& path);

} // namespace tracova
