/*
 * Gives fields and byte columns one interface for reading, writing and negating pattern text. A
 * null `field` selects the address and data functions; otherwise the field's flags choose between
 * hexadecimal and binary text. The negation checks reduce a text to a `SpecifiedRun`, the extent
 * of its specified characters, and test that against the groups that may be negated.
 */
#include "setup/events/column_pattern.h"

#include "setup/events/adda_pattern.h"
#include "setup/events/field_pattern.h"
#include "setup/events/pattern_syntax.h"
#include "setup/events/plane_bits.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr int kDigitsOf64Bits = 16;

// The characters that a pattern specifies, and whether they stand together.
struct SpecifiedRun {
    int open = 0; ///< How many characters are don't care.
    int length = 0;
    int start = 0;
    bool unbroken = false;
};

// One character more than `width` is looked at, which makes room for a leading "!".
SpecifiedRun specified_run(std::string_view text, int width)
{
    SpecifiedRun run;
    run.open = static_cast<int>(std::ranges::count_if(text.substr(0, width + 1), is_dont_care));
    // Counts the specified characters even if don't cares lie between them; `unbroken` tells
    // whether they are adjacent. "XX12XXXX" at width 8 gives open 6, length 2, start 2 and is
    // unbroken, while "1X2X" at width 4 is broken.
    run.length = width - run.open;
    text = without_negation(text);
    run.start = static_cast<int>(std::ranges::find_if_not(text, is_dont_care) - text.begin());
    run.unbroken = run.length > 0 && std::ranges::none_of(text.substr(run.start, run.length), is_dont_care);
    return run;
}

// A fully specified text passes at any width, 16 digits included, and so does a single digit at
// any place. Two digits must start at 2 or 6 and four at 0 or 4, so "XX12XXXX" passes and
// "12XXXXXX" fails. Other counts fail, as does a "$".
bool digits_are_negatable(std::string_view text, int digits)
{
    if (text.substr(0, digits + 1).find('$') != std::string_view::npos)
        return false;
    const SpecifiedRun run = specified_run(text, digits);
    if (run.open == 0)
        return true;
    if (digits == kDigitsOf64Bits)
        return false;
    if (run.length == 2)
        return run.unbroken && (run.start == 2 || run.start == 6);
    if (run.length == 4)
        return run.unbroken && (run.start == 0 || run.start == 4);
    return run.length == 1;
}

// Nibbles are counted from the right, so a width that is no multiple of 4 has a short one at the
// left. For 6 bits the short nibble has 2: "10XXXX" and "XX1010" pass, "X1XXXX" fails. A text of
// don't cares alone fails, because its run is not unbroken.
bool bits_are_negatable(std::string_view text, int bits)
{
    const SpecifiedRun run = specified_run(text, bits);
    if (run.open == 0)
        return true;
    const int top_nibble = bits % 4;
    if (run.start == 0 && top_nibble != 0)
        return run.unbroken && run.length % 4 == top_nibble;
    return run.unbroken && run.length % 4 == 0 && run.start % 4 == top_nibble;
}

} // namespace

// A null `field` has two meanings, a byte column or a field that the model lacks. Callers that
// accept other codes must tell them apart before they use the column.
PatternColumn pattern_column(const ModelRecord& model, IndexCode code)
{
    return {&model, code, is_byte_column(code) ? nullptr : field_at(model, code)};
}

bool is_hex_column(const PatternColumn& column)
{
    return !column.field || (column.field->flags & kFieldHex);
}

std::string get_hex_pattern(const EventRecord& event, const PatternColumn& column, bool expand)
{
    if (column.field)
        return get_hex(event, *column.field, expand);
    return adda_to_string(event, *column.model, column.code, expand);
}

void set_hex_pattern(EventRecord& event, const PatternColumn& column, std::string_view text)
{
    if (column.field)
        set_hex(event, *column.field, text);
    else
        string_to_adda(event, *column.model, column.code, text);
}

std::string get_pattern(const EventRecord& event, const PatternColumn& column, bool expand)
{
    return is_hex_column(column) ? get_hex_pattern(event, column, expand) : get_binary(event, *column.field);
}

void set_pattern(EventRecord& event, const PatternColumn& column, std::string_view text)
{
    if (is_hex_column(column))
        set_hex_pattern(event, column, text);
    else
        set_binary(event, *column.field, text);
}

// A field without a range is negated through its binary text, which spells out each bit. Ranges
// and byte columns go through the expanded hexadecimal text.
void set_negation(EventRecord& event, const PatternColumn& column, bool negated)
{
    if (column.field && !is_range_pattern(event, column))
        set_binary(event, *column.field, with_negation(get_binary(event, *column.field), negated));
    else
        set_hex_pattern(event, column, with_negation(get_hex_pattern(event, column, true), negated));
}

bool is_range_pattern(const EventRecord& event, const PatternColumn& column)
{
    std::vector<int> bits = column.field ? column.field->bits : std::vector<int>{};
    for (const int byte : column_bytes(*column.model, column.code)) {
        for (int bit = 0; bit < 8; ++bit)
            bits.push_back(byte * 8 + bit);
    }
    // Without the first test a column with no bits would count as a range, since `all_of` is true
    // for an empty list.
    return !bits.empty() &&
           std::ranges::all_of(bits, [&](int bit) { return get_event_bit(event, bit).range; });
}

bool passes_negation_rule(std::string_view text, const PatternColumn& column)
{
    // A byte column has no bit list, so its width is the length of the text without "!". The
    // caller must therefore pass the full pattern.
    if (!column.field)
        return column.code != kCodeData64 &&
               digits_are_negatable(text, static_cast<int>(without_negation(text).size()));
    const int bits = static_cast<int>(column.field->bits.size());
    return is_hex_column(column) ? digits_are_negatable(text, bits / 4) : bits_are_negatable(text, bits);
}

bool check_if_negatable(const EventRecord& event, const PatternColumn& column)
{
    // The model's first field speaks for the address and data columns.
    const FieldDef* field = is_byte_column(column.code) ? field_at(*column.model, 0) : column.field;
    // The expanded pattern is tested, so that partly specified digits are judged by their bits.
    return field && (field->flags & kFieldNegatable) &&
           passes_negation_rule(get_pattern(event, column, true), column);
}

} // namespace tracova
