/*
 * Trims, splits, compares and parses byte strings by ASCII rules, and maps Windows-1252 bytes to
 * and from QString. Trimming and splitting return views into the caller's text, which must outlive
 * them. Both mappings go through Latin-1 and then patch the codes listed in kSpecials.
 */
#include "platform/system/text.h"

#include "platform/system/qt_text.h"

#include <algorithm>
#include <charconv>

namespace tracova {
namespace {

/// Where Windows-1252 differs from Latin-1: the characters of bytes 0x80 to 0x9F.
constexpr unsigned char kFirstSpecial = 0x80;
// The index is the byte minus 0x80, so bytes without a character, such as 0x81, stand for
// themselves to keep the rest in place.
constexpr std::u16string_view kSpecials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";

std::string transformed(std::string_view text, char (*convert)(char))
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), convert);
    return result;
}

} // namespace

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator counts too: "a," split at the comma gives "a" and "", and an
    // empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

char to_upper(char letter)
{
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

char to_lower(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

std::string to_upper(std::string_view text)
{
    return transformed(text, to_upper);
}

std::string to_lower(std::string_view text)
{
    return transformed(text, to_lower);
}

bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return to_lower(x) == to_lower(y); });
}

std::optional<long long> leading_number(std::string_view text, int base)
{
    text = trimmed(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    long long value = 0;
    // Parsing stops at the first character that is no digit, so "12ab" gives 12; a number too
    // large for long long gives nothing.
    if (std::from_chars(text.data(), text.data() + text.size(), value, base).ec != std::errc{})
        return std::nullopt;
    return value;
}

std::string display_text(std::string_view path)
{
    return from_qt(QString::fromUtf8(path));
}

std::string to_utf8(std::string_view text)
{
    return to_qt(text).toStdString();
}

QString to_qt(std::string_view text)
{
    QString result = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    for (QChar& letter : result) {
        // Codes below 0x80 wrap to a huge index and fail the test; 0x80 gives index 0, the euro
        // sign.
        if (const std::size_t index = letter.unicode() - kFirstSpecial; index < kSpecials.size())
            letter = kSpecials[index];
    }
    return result;
}

std::string from_qt(const QString& text)
{
    std::string result = text.toLatin1().toStdString();
    for (std::size_t i = 0; i < result.size(); ++i) {
        // Looks at the original character, as Latin-1 has already lost it: a euro sign is found at
        // index 0 and becomes 0x80.
        if (const auto index = kSpecials.find(text[static_cast<qsizetype>(i)].unicode());
            index != kSpecials.npos)
            result[i] = static_cast<char>(kFirstSpecial + index);
    }
    return result;
}

} // namespace tracova
