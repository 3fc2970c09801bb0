#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tracova {

/// Reads the words and numbers of a text file, or of the text header of a binary one. Like
/// `ByteReader` it stays failed after the first item that cannot be read and then gives zeros.
/// White space is skipped before an item and never after it, so raw bytes may follow directly.
class TextScanner {
public:
    explicit TextScanner(std::string_view text) : rest_(text), size_(text.size()) {}

    bool ok() const { return ok_; }
    std::size_t position() const { return size_ - rest_.size(); }

    /// Fails the scanner unless `condition` holds.
    bool require(bool condition) { return ok_ = ok_ && condition; }

    void skip_space();
    /// Matches `pattern`, in which a blank stands for any amount of white space, as does its start.
    void expect(std::string_view pattern);
    /// The characters up to the next white space.
    std::string word();
    /// A number of at most 32 bits; a negative one comes as its complement.
    std::uint32_t number(int base = 10);
    /// A decimal number between `low` and `high`.
    int number_in(int low, int high);
    /// The next byte, whatever it is.
    std::uint8_t raw_byte();

private:
    bool take(char wanted);

    std::string_view rest_;
    std::size_t size_;
    bool ok_ = true;
};

/// True for the characters that separate the items of a text file.
constexpr bool is_white_space(char letter)
{
    return letter == ' ' || (letter >= '\t' && letter <= '\r');
}

} // namespace tracova
