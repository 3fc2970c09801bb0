/*
 * Converts one field of an event between the bit planes and pattern text in binary, hexadecimal,
 * range or value-name form. Readers fetch bits through get_event_bit and build text from the most
 * significant end, while writers take text apart and store it through put_event_bit, aligned at
 * the least significant end. The planes hold uninverted levels, so active-low fields are flipped
 * on the way out and again on the way in. In a hexadecimal range the value plane carries the low
 * bound and the care plane the high bound, so care is not a mask there. Lookups by value name or
 * index end in the functions that take a ValueName.
 */
#include "setup/events/field_pattern.h"

#include "setup/events/pattern_syntax.h"
#include "setup/events/plane_bits.h"

#include <algorithm>
#include <span>

namespace tracova {
namespace {

// The value and the mask of a name are 16-bit words, so a wider field has bits that no name can
// fix.
constexpr std::size_t kValueNameBits = 16;

bool is_active_low(const FieldDef& field)
{
    return (field.flags & kFieldActiveLow) != 0;
}

// XOR with 0xF flips the four bits of a digit, and XOR with 0 leaves them, so the same expression
// serves both polarities in both directions.
unsigned inversion(const FieldDef& field)
{
    return is_active_low(field) ? kWholeDigit : 0;
}

// Rounds up: a field of 6 bits has 2 digits, and one without bits has none.
std::size_t digit_count(const FieldDef& field)
{
    return (field.bits.size() + 3) / 4;
}

// The sample bits of a digit, counted from the least significant. The top digit may have fewer than four.
std::span<const int> bits_of_digit(const FieldDef& field, std::size_t digit)
{
    // The digit must be below digit_count, or the unsigned subtraction wraps and the offset lies
    // outside the field. For 6 bits, digit 1 gets min(4, 6 - 4) = 2 bits.
    return std::span(field.bits).subspan(digit * 4, std::min<std::size_t>(4, field.bits.size() - digit * 4));
}

// The plane is chosen by a member pointer. One marked bit is enough to make the whole field count
// as negated or as a range.
bool any_bit(const EventRecord& event, const FieldDef& field, bool EventBit::*plane)
{
    return std::ranges::any_of(field.bits, [&](int number) { return get_event_bit(event, number).*plane; });
}

// Bit `index` of the value or the mask of a value name.
bool name_bit(std::uint16_t word, std::size_t index)
{
    // The bound is tested before the shift, because shifting by the width of the type or more is
    // undefined. Bits past it read as 0, which in a mask means don't care.
    return index < kValueNameBits && (word >> index & 1) != 0;
}

char bit_text(const FieldDef& field, bool care, bool value)
{
    return !care ? 'x' : value != is_active_low(field) ? '1' : '0';
}

// Bits above the top of the field are taken to be fixed, unless none of the digit's own bits is fixed.
PatternDigit low_digit(const EventRecord& event, const FieldDef& field, std::size_t index)
{
    const auto bits = bits_of_digit(field, index);
    PatternDigit digit;
    for (std::size_t i = 0; i < bits.size(); ++i) {
        const EventBit bit = get_event_bit(event, bits[i]);
        // A range bit counts as specified even when its care bit is 0, since that 0 is then a bit
        // of the high bound.
        if (bit.care || bit.range) {
            digit.care |= 1U << i;
            digit.value |= unsigned{bit.value} << i;
        }
    }
    digit.value ^= inversion(field);
    // With 2 bits in the top digit, care 0b11 equals (1 << 2) - 1 and becomes 0xF, so the digit
    // prints as a number. With care 0b01 it stays partial and prints as "$".
    if (digit.care == (1U << bits.size()) - 1)
        digit.care = kWholeDigit;
    return digit;
}

// Reads the high bound from the care plane. Bits outside the range contribute 0 before the
// inversion, and the digit counts as whole, so it prints as a number.
PatternDigit high_digit(const EventRecord& event, const FieldDef& field, std::size_t index)
{
    const auto bits = bits_of_digit(field, index);
    unsigned value = 0;
    for (std::size_t i = 0; i < bits.size(); ++i) {
        const EventBit bit = get_event_bit(event, bits[i]);
        value |= unsigned{bit.range && bit.care} << i;
    }
    return {value ^ inversion(field), kWholeDigit};
}

// Compares just the bits in the name's mask. With mask 0b011 and value 0b010, the pattern "x10" of
// an active-high field satisfies the name but "1x0" does not. A masked bit beyond the field reads
// as don't care and fails, and a name with an empty mask is satisfied by whatever the field holds.
bool satisfies(const EventRecord& event, const FieldDef& field, const ValueName& name)
{
    for (std::size_t i = 0; i < kValueNameBits; ++i) {
        const EventBit bit = i < field.bits.size() ? get_event_bit(event, field.bits[i]) : EventBit{};
        if (name_bit(name.mask, i) && (!bit.care || bit.value != name_bit(name.value, i)))
            return false;
    }
    return true;
}

// Beyond the list when no value has the name.
std::size_t value_index(const FieldDef& field, std::string_view name)
{
    return std::ranges::find(field.values, name, &ValueName::name) - field.values.begin();
}

// Stores one written digit, with index counted from the least significant, so in "A3x" index 0 is
// the "x". The index must be below the number of parsed digits.
void put_digit(EventRecord& event, const FieldDef& field, std::size_t index, const ParsedPattern& pattern)
{
    const ParsedDigit& digit = pattern.digits[pattern.digits.size() - 1 - index];
    // A "$" leaves the planes of its bits untouched, so text from get_hex can be written back
    // without losing partly specified digits.
    if (digit.keep)
        return;
    // Only a plain hexadecimal digit can be part of a range; "x" and bracketed bits are stored as
    // ordinary bits. For digit 2 of "1000-1FFF" in an active-high field, value becomes 0, care
    // becomes 0xF and range is set.
    const bool range = index < pattern.high.size() && digit.care == kWholeDigit && !digit.group;
    const unsigned care =
        range ? pattern.high[pattern.high.size() - 1 - index].value ^ inversion(field) : digit.care;
    const unsigned value = (digit.value ^ inversion(field)) & digit.care;
    // A bare "x" takes no negation, so "!xx" is stored as plain don't care, while in "!A3xx" the
    // bits of A and 3 carry the mark.
    const bool negate = pattern.negated && (digit.group || digit.care != 0);
    const auto bits = bits_of_digit(field, index);
    for (std::size_t i = 0; i < bits.size(); ++i)
        put_event_bit(event, bits[i], {(value >> i & 1) != 0, (care >> i & 1) != 0, range, negate});
}

} // namespace

std::string get_binary(const EventRecord& event, const FieldDef& field)
{
    std::string text;
    for (std::size_t i = field.bits.size(); i-- > 0;) {
        const EventBit bit = get_event_bit(event, field.bits[i]);
        text += bit_text(field, bit.care, bit.value);
    }
    return with_negation(text, any_bit(event, field, &EventBit::negate));
}

std::string get_hex(const EventRecord& event, const FieldDef& field, bool expand)
{
    const bool negated = any_bit(event, field, &EventBit::negate);
    const bool range = any_bit(event, field, &EventBit::range);
    std::string low;
    std::string high;
    for (std::size_t i = digit_count(field); i-- > 0;) {
        // Brackets are left out of ranges as well as negated fields, so a partly specified digit
        // shows as "$" there.
        low += digit_text(low_digit(event, field, i), expand && !range && !negated);
        high += digit_text(high_digit(event, field, i), false);
    }
    return with_negation(range ? low + '-' + high : low, negated);
}

std::string get_mnem(const EventRecord& event, const FieldDef& field)
{
    // The order of the list matters: an earlier name with a looser mask hides the later ones.
    for (const ValueName& name : field.values) {
        if (satisfies(event, field, name))
            return (any_bit(event, field, &EventBit::negate) ? "!" : "") + name.name;
    }
    if (field.flags & kFieldHex)
        return get_hex(event, field, false);
    const std::string bits = get_binary(event, field);
    // Without the binary flag, a field with no fixed bit shrinks to a single "x" whatever its
    // width; one fixed bit brings back the full text, such as "1xxx".
    return (field.flags & kFieldBinary) || bits.find_first_of("01") != std::string::npos ? bits : "x";
}

void set_binary(EventRecord& event, const FieldDef& field, std::string_view text)
{
    const bool negated = is_negated(text);
    text = without_negation(text);
    // The character that means a stored 0. In an active-low field "1" is stored as 0 and "0" as 1.
    const char stored_zero = is_active_low(field) ? '1' : '0';
    // Aligned at the right: "10" in a 4-bit field changes bits 1 and 0 and leaves the upper two.
    // Surplus leading characters are ignored.
    for (std::size_t i = 0; i < std::min(field.bits.size(), text.size()); ++i) {
        const char character = text[text.size() - 1 - i];
        // The bit is read first because put_event_bit writes all four planes, and the range mark
        // has to survive.
        EventBit bit = get_event_bit(event, field.bits[i]);
        bit.care = !is_dont_care(character);
        bit.value = bit.care && character != stored_zero;
        bit.negate = bit.care && negated;
        put_event_bit(event, field.bits[i], bit);
    }
}

void set_hex(EventRecord& event, const FieldDef& field, std::string_view text)
{
    const ParsedPattern pattern = parse_pattern(text);
    // A shorter text leaves the upper digits of the field as they were, and a longer one loses its
    // leading digits.
    for (std::size_t i = 0; i < std::min(digit_count(field), pattern.digits.size()); ++i)
        put_digit(event, field, i, pattern);
}

void clear_field(EventRecord& event, const FieldDef& field)
{
    for (const int number : field.bits)
        put_event_bit(event, number, {});
}

std::string get_binarymnem(const FieldDef& field, const ValueName& name)
{
    std::string text;
    for (std::size_t i = field.bits.size(); i-- > 0;)
        text += bit_text(field, name_bit(name.mask, i), name_bit(name.value, i));
    return text;
}

// Goes through a scratch event so that the digits are formed by get_hex, as for a real event.
std::string get_hexmnem(const FieldDef& field, const ValueName& name)
{
    EventRecord event;
    set_binarymnem(event, field, name);
    std::string text = get_hex(event, field, false);
    // An incomplete top digit that is partly fixed shows as "x". For 6 active-high bits with mask
    // 0x1F and value 0x15, "$5" becomes "x5". The width test also keeps text[0] away from the
    // empty text of a field without bits.
    if (field.bits.size() % 4 != 0 && text[0] == '$')
        text[0] = 'x';
    return text;
}

void set_binarymnem(EventRecord& event, const FieldDef& field, const ValueName& name)
{
    for (std::size_t i = 0; i < field.bits.size(); ++i) {
        const bool fixed = name_bit(name.mask, i);
        put_event_bit(event, field.bits[i], fixed ? specified_bit(name_bit(name.value, i)) : EventBit{});
    }
}

std::optional<std::string> get_binarymnem_index(const FieldDef& field, std::size_t index)
{
    return index < field.values.size() ? std::optional(get_binarymnem(field, field.values[index]))
                                       : std::nullopt;
}

std::optional<std::string> get_hexmnem_index(const FieldDef& field, std::size_t index)
{
    return index < field.values.size() ? std::optional(get_hexmnem(field, field.values[index]))
                                       : std::nullopt;
}

bool set_binarymnem_index(EventRecord& event, const FieldDef& field, std::size_t index)
{
    if (index >= field.values.size())
        return false;
    set_binarymnem(event, field, field.values[index]);
    return true;
}

// An unknown name yields an index equal to the size of the list, which the index version answers
// with nothing.
std::optional<std::string> get_binarymnem_char(const FieldDef& field, std::string_view name)
{
    return get_binarymnem_index(field, value_index(field, name));
}

bool set_binarymnem_char(EventRecord& event, const FieldDef& field, std::string_view name)
{
    return set_binarymnem_index(event, field, value_index(field, name));
}

} // namespace tracova
