#pragma once

// Small operations on byte strings, free of the locale.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tracova {

/// The text without blanks, tabs and line ends at either end.
std::string_view trimmed(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);

char to_upper(char letter);
char to_lower(char letter);
std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);
bool equal_ignoring_case(std::string_view a, std::string_view b);

/// The number that the text starts with, after blanks and an optional sign; nothing when there is none.
std::optional<long long> leading_number(std::string_view text, int base = 10);

/// Bytes of the system (a path) as Windows-1252 text to show; what has no such character becomes '?'.
std::string display_text(std::string_view path);

/// Windows-1252 text as UTF-8.
std::string to_utf8(std::string_view text);

} // namespace tracova
