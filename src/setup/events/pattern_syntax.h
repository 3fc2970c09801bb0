#pragma once

// The vocabulary of pattern texts, most significant digit first:
//
//     10x1          binary; x is don't care
//     A3x$          hexadecimal; $ is a digit with only some bits specified
//     A3x(1X0X)     the same, expanded
//     1000-1FFF     a range
//     !A3xx         any of these, negated

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tracova {

/// One hexadecimal digit of a pattern: its bits, and which of them are specified.
struct PatternDigit {
    unsigned value = 0;
    unsigned care = 0;
};

inline constexpr unsigned kWholeDigit = 0xF;

/// One digit as it was written.
struct ParsedDigit : PatternDigit {
    bool keep = false;  ///< It was "$", which stands for the bits that the event has.
    bool group = false; ///< It was written as four bits in brackets.
};

/// A hexadecimal pattern text, taken apart.
struct ParsedPattern {
    bool negated = false;
    std::vector<ParsedDigit> digits;
    std::vector<ParsedDigit> high; ///< The high bound of a range; otherwise empty.
};

/// Whether the character is "x" or "X".
bool is_dont_care(char character);

/// The value of a hexadecimal digit in either case.
std::optional<unsigned> hex_digit_value(char character);

/// Whether the text starts with "!".
bool is_negated(std::string_view text);

/// The text without a leading "!".
std::string_view without_negation(std::string_view text);

/// The text with a leading "!", or without one.
std::string with_negation(std::string_view text, bool negated);

/// A digit as four bits in brackets.
std::string group_text(PatternDigit digit);

/// A digit as itself, "x", or when only partly specified as "$" or, with `expand`, as a group.
std::string digit_text(PatternDigit digit, bool expand);

/// Takes a hexadecimal, range or expanded text apart. Unknown characters count as don't care.
ParsedPattern parse_pattern(std::string_view text);

/// The range that runs from an unexpanded pattern, with 0 for what it leaves open, up to all ones.
std::string open_range_from(std::string_view pattern);

} // namespace tracova
