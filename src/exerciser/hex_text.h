#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tracova {

/// The hexadecimal digits of a 32-bit and of a 64-bit value.
inline constexpr int kDigits32 = 8;
inline constexpr int kDigits64 = 16;

/// True for 0 to 9, A to F and a to f.
bool drive_is_hexdigit(char character);

/// The value of a text that is nothing but hexadecimal digits and fits 64 bits.
std::optional<std::uint64_t> parse_hex(std::string_view text);

/// The runs of characters between white space.
std::vector<std::string_view> words_of(std::string_view text);

inline bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

/// The value with only its lowest `digits` hexadecimal digits.
constexpr std::uint64_t low_digits(std::uint64_t value, int digits)
{
    return digits >= kDigits64 ? value : value & ((std::uint64_t{1} << 4 * digits) - 1);
}

} // namespace tracova
