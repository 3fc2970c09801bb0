#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tracova {

/// The lines of a text file without their line ends, which may be LF or CR LF. A DOS end-of-file mark
/// ends the text.
std::vector<std::string> lines_of(std::string_view contents);

/// Adds to the end of a file and closes it, so that an interruption loses nothing.
[[nodiscard]] bool append_to_file(const std::string& path, std::string_view text);

} // namespace tracova
