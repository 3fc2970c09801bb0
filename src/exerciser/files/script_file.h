#pragma once

// Script files (*.scr): what was sent to the PCI exerciser, a line for each command or reply.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tracova {

/// The lines of a script; nothing when the file is no text, since its bytes would go out as commands.
/// A recorded carriage return comes back as an empty line, which sends the same.
std::optional<std::vector<std::string>> parse_script(std::string_view contents);

/// Appends a line to a script, ended by a line feed.
[[nodiscard]] bool add_to_scriptfile(const std::string& path, std::string_view line);

/// Whether a path names an existing regular file that ends in ".scr".
bool is_script_file(const std::string& path);

} // namespace tracova
