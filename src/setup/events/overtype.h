#pragma once

// Editing a pattern text in place: its digits are overwritten, never inserted or deleted.

#include <cstddef>
#include <string>

namespace tracova {

/// A pattern text without its "!", and the character that the next key replaces.
struct Overtype {
    std::string text;
    std::size_t caret = 0;
};

enum class CaretMove { Left, Right, Home, End };

/// Moves the caret over the digits and bits, past the brackets and the dash between them.
/// False when it was at that end of the text already.
bool move_caret(Overtype& edit, CaretMove move);

/// Puts the caret on the digit or bit nearest to a position.
void place_caret(Overtype& edit, std::size_t position);

/// Whether the caret is on one of four bits in brackets.
bool caret_in_group(const Overtype& edit);

/// Whether a character may replace the one at the caret of a hexadecimal pattern.
bool fits_hex_pattern(const Overtype& edit, char character);

/// Replaces the character at the caret, in the case that patterns use, and moves on.
void overwrite(Overtype& edit, char character);

/// Turns the digit at the caret into four bits in brackets, with the caret on the first.
void expand_digit(Overtype& edit);

} // namespace tracova
