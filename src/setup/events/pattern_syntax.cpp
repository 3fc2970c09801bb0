/*
 * Splits pattern texts into digits with value and care masks, and forms texts from such digits.
 * Parsing strips the negation, cuts at the dash and reads each side from the left; the writing
 * functions handle one digit at a time. Nothing here knows about fields or polarity, so inversion
 * is left to the caller.
 */
#include "setup/events/pattern_syntax.h"

#include "platform/system/text.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";
// The opening bracket, four bits and the closing bracket.
constexpr std::size_t kGroupLength = 6;

// Shifts in one bit at a time from the top: "1X0X" gives value 0b1000 and care 0b1010.
ParsedDigit parse_group(std::string_view bits)
{
    ParsedDigit digit;
    digit.group = true;
    for (const char bit : bits) {
        digit.value = digit.value << 1 | (bit == '1');
        digit.care = digit.care << 1 | (bit == '0' || bit == '1');
    }
    return digit;
}

std::vector<ParsedDigit> parse_digits(std::string_view text)
{
    std::vector<ParsedDigit> digits;
    while (!text.empty()) {
        ParsedDigit& digit = digits.emplace_back();
        if (text[0] == '(') {
            digit = parse_group(text.substr(1, 4));
        } else if (const auto value = hex_digit_value(text[0])) {
            digit.value = *value;
            digit.care = kWholeDigit;
        } else {
            // Value and care stay 0 here, as for "x"; "$" differs just by the keep mark.
            digit.keep = text[0] == '$';
        }
        // The minimum stops a group that is cut short from removing more than is left.
        text.remove_prefix(std::min(digit.group ? kGroupLength : 1, text.size()));
    }
    return digits;
}

} // namespace

bool is_dont_care(char character)
{
    return character == 'x' || character == 'X';
}

std::optional<unsigned> hex_digit_value(char character)
{
    // The position in kHexDigits is the value, and digit_text uses the same table the other way
    // round, so its order matters.
    const std::size_t value = kHexDigits.find(to_upper(character));
    if (value == std::string_view::npos)
        return std::nullopt;
    return static_cast<unsigned>(value);
}

bool is_negated(std::string_view text)
{
    return text.starts_with('!');
}

std::string_view without_negation(std::string_view text)
{
    return text.substr(is_negated(text) ? 1 : 0);
}

std::string with_negation(std::string_view text, bool negated)
{
    // An existing "!" is stripped first, so the mark cannot double.
    return std::string(negated ? "!" : "").append(without_negation(text));
}

std::string group_text(PatternDigit digit)
{
    std::string text = "(";
    for (unsigned bit = 8; bit != 0; bit >>= 1)
        text += !(digit.care & bit) ? 'X' : (digit.value & bit) ? '1' : '0';
    return text + ')';
}

std::string digit_text(PatternDigit digit, bool expand)
{
    // The value indexes the table of 16 digits, so it must not exceed 0xF.
    if (digit.care == kWholeDigit)
        return {kHexDigits[digit.value]};
    if (digit.care == 0)
        return "x";
    return expand ? group_text(digit) : "$";
}

ParsedPattern parse_pattern(std::string_view text)
{
    ParsedPattern pattern{.negated = is_negated(text)};
    text = without_negation(text);
    const std::size_t separator = text.find('-');
    // Without a dash, separator is npos and substr takes the whole text. "!1000-1FFF" gives
    // negated, digits 1 0 0 0 and high 1 F F F.
    pattern.digits = parse_digits(text.substr(0, separator));
    if (separator != std::string_view::npos)
        pattern.high = parse_digits(text.substr(separator + 1));
    return pattern;
}

std::string open_range_from(std::string_view pattern)
{
    std::string low(without_negation(pattern));
    // Replaces character by character: "A3x$" becomes "A300-FFFF". Brackets would turn into zeros
    // too, hence the need for an unexpanded pattern.
    std::ranges::replace_if(
        low, [](char digit) { return !hex_digit_value(digit); }, '0');
    return low + '-' + std::string(low.size(), 'F');
}

} // namespace tracova
