#include "exerciser/hex_text.h"

#include "platform/system/text.h"

#include <algorithm>
#include <charconv>

namespace tracova {

bool drive_is_hexdigit(char character)
{
    const char upper = to_upper(character);
    return (upper >= '0' && upper <= '9') || (upper >= 'A' && upper <= 'F');
}

std::optional<std::uint64_t> parse_hex(std::string_view text)
{
    std::uint64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 16);
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

std::vector<std::string_view> words_of(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n";
    std::vector<std::string_view> words;
    for (auto start = text.find_first_not_of(kSpace); start != std::string_view::npos;) {
        const auto end = std::min(text.find_first_of(kSpace, start), text.size());
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kSpace, end);
    }
    return words;
}

} // namespace tracova
