/*
 * Reads a text from the front: each item read is dropped from `rest_`, and every failure goes
 * through `require`, whose flag never recovers. A caller can therefore read a whole run of items
 * and test `ok()` once at the end.
 */
#include "records/text_scanner.h"

#include <algorithm>
#include <charconv>

namespace tracova {

bool TextScanner::take(char wanted)
{
    if (!rest_.starts_with(wanted))
        return false;
    rest_.remove_prefix(1);
    return true;
}

void TextScanner::skip_space()
{
    while (!rest_.empty() && is_white_space(rest_.front()))
        rest_.remove_prefix(1);
}

void TextScanner::expect(std::string_view pattern)
{
    skip_space();
    for (const char letter : pattern) {
        if (letter == ' ')
            skip_space();
        else
            require(take(letter));
    }
}

std::string TextScanner::word()
{
    skip_space();
    std::string text(rest_.begin(), std::ranges::find_if(rest_, is_white_space));
    rest_.remove_prefix(text.size());
    return require(!text.empty()) ? text : std::string();
}

std::uint32_t TextScanner::number(int base)
{
    skip_space();
    // `std::from_chars` accepts no sign for an unsigned type, so the sign is consumed here. Just
    // one is taken: "+-5" leaves the minus behind and fails.
    const bool negative = !take('+') && take('-');
    if (base == 16 && (rest_.starts_with("0x") || rest_.starts_with("0X")))
        rest_.remove_prefix(2);

    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value, base);
    // A value over 32 bits fails here too, as does a text without a digit.
    if (!require(error == std::errc()))
        return 0;
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    return negative ? 0 - value : value;
}

int TextScanner::number_in(int low, int high)
{
    // The cast undoes the complement: "-5" arrives as 0xFFFFFFFB and becomes -5 again.
    const auto value = static_cast<std::int32_t>(number());
    return require(value >= low && value <= high) ? value : 0;
}

std::uint8_t TextScanner::raw_byte()
{
    if (!require(!rest_.empty()))
        return 0;
    const char byte = rest_.front();
    rest_.remove_prefix(1);
    return static_cast<std::uint8_t>(byte);
}

} // namespace tracova
