#include "setup/events/adda_pattern.h"

#include "setup/events/pattern_syntax.h"
#include "setup/events/plane_bits.h"

#include <algorithm>
#include <bit>

namespace tracova {
namespace {

// One digit of all four planes.
struct ColumnDigit : PatternDigit {
    // Not zero when the digit is part of a range; care then holds the digit of the high bound.
    unsigned range = 0;
    unsigned negate = 0;
};

// The number of the lowest sample bit of each digit, most significant digit first.
std::vector<int> digit_positions(const ModelRecord& model, IndexCode code)
{
    std::vector<int> positions;
    // Byte 2 gives the positions 20 and 16, the high half first.
    for (const int byte : column_bytes(model, code))
        positions.insert(positions.end(), {byte * 8 + 4, byte * 8});
    return positions;
}

ColumnDigit get_digit(const EventRecord& event, int position)
{
    ColumnDigit digit;
    for (int i = 0; i < 4; ++i) {
        const EventBit bit = get_event_bit(event, position + i);
        digit.value |= unsigned{bit.value} << i;
        digit.care |= unsigned{bit.care} << i;
        digit.range |= unsigned{bit.range} << i;
        digit.negate |= unsigned{bit.negate} << i;
    }
    return digit;
}

void put_digit(EventRecord& event, int position, const ColumnDigit& digit)
{
    for (int i = 0; i < 4; ++i) {
        const auto bit = [i](unsigned nibble) { return (nibble >> i & 1) != 0; };
        put_event_bit(event, position + i,
                      {bit(digit.value), bit(digit.care), bit(digit.range), bit(digit.negate)});
    }
}

// The VMEbus has no address line 0, so the timing boards sample another signal in its place.
std::optional<int> foreign_address_bit(const ModelRecord& model, IndexCode code)
{
    if (!is_vme_timing_model(model.id) || code != kCodeAddress || model.address.positions.size() < 4)
        return std::nullopt;
    return model.address.positions[3] * 8;
}

// The comparators negate a group of 1, 2, 4 or 8 digits as a whole and read its size from the negate plane.
unsigned negate_mark(const ParsedPattern& pattern)
{
    if (!pattern.negated)
        return 0;
    // Four whole digits give the mark 4; three of them, more than eight, or a range give
    // kWholeDigit.
    const auto count = static_cast<unsigned>(std::ranges::count_if(
        pattern.digits, [](const ParsedDigit& digit) { return digit.care == kWholeDigit && !digit.group; }));
    return pattern.high.empty() && count <= 8 && std::has_single_bit(count) ? count : kWholeDigit;
}

ColumnDigit parsed_digit(const ParsedPattern& pattern, std::size_t index, const ColumnDigit& before)
{
    const ParsedDigit& digit = pattern.digits[index];
    // For "10-2F" the first digit gets value 1 and care 2, the second value 0 and care F, and the
    // range plane is set for both.
    if (index < pattern.high.size())
        return {{digit.value, pattern.high[index].value}, kWholeDigit, negate_mark(pattern)};
    // A kept digit retains its old value, care and negate bits, while its range bits are cleared.
    if (digit.keep)
        return {{before.value, before.care}, 0, before.negate};
    return {{digit.value, digit.care}, 0, digit.care == 0 || digit.group ? 0 : negate_mark(pattern)};
}

} // namespace

bool is_byte_column(IndexCode code)
{
    return is_adda_code(code) || code == kCodeAddress64 || code == kCodeData64;
}

std::vector<int> column_bytes(const ModelRecord& model, IndexCode code)
{
    if ((code == kCodeAddress64 && model.id == ModelId::Vme) ||
        (code == kCodeData64 && model.id == ModelId::Pci752))
        return {7, 6, 5, 4, 3, 2, 1, 0};
    if (code == kCodeAddress64 || code == kCodeData64)
        return model.adda.positions;
    const ByteMap* map = byte_map_of(model, code);
    return map ? map->positions : std::vector<int>{};
}

std::string adda_to_string(const EventRecord& event, const ModelRecord& model, IndexCode code, bool expand)
{
    EventRecord shown = event;
    if (const auto foreign = foreign_address_bit(model, code)) {
        EventBit bit = get_event_bit(shown, *foreign);
        // The foreign signal must not show in the digit: it reads as 0, and as cared for when one
        // of the three bits above it is. Care 1110 with value 0100 thus shows as a whole 4 instead
        // of a partial digit.
        bit.value = false;
        bit.care = (get_digit(shown, *foreign).care & 0xE) != 0;
        put_event_bit(shown, *foreign, bit);
    }

    const std::vector<int> positions = digit_positions(model, code);
    const bool range = !positions.empty() && get_digit(shown, positions[0]).range != 0;
    std::string low;
    std::string high;
    bool negated = false;
    for (const int position : positions) {
        const ColumnDigit digit = get_digit(shown, position);
        low += digit_text({digit.value, range ? kWholeDigit : digit.care}, expand);
        high += digit_text({digit.care, kWholeDigit}, false);
        negated |= digit.negate != 0;
    }
    return with_negation(range ? low + '-' + high : low, negated);
}

void string_to_adda(EventRecord& event, const ModelRecord& model, IndexCode code, std::string_view text)
{
    // Kept digits and the foreign address bit are taken from this copy, since the loop overwrites
    // the event.
    const EventRecord before = event;
    const ParsedPattern pattern = parse_pattern(text);
    const std::vector<int> positions = digit_positions(model, code);
    // A text with fewer digits than the column leaves the remaining low digits alone; surplus
    // digits are ignored.
    for (std::size_t i = 0; i < std::min(positions.size(), pattern.digits.size()); ++i)
        put_digit(event, positions[i], parsed_digit(pattern, i, get_digit(before, positions[i])));

    if (const auto foreign = foreign_address_bit(model, code)) {
        EventBit bit = get_event_bit(event, *foreign);
        bit.value = get_event_bit(before, *foreign).value;
        bit.care = get_event_bit(before, *foreign).care;
        put_event_bit(event, *foreign, bit);
    }
}

void clear_adda(EventRecord& event, const ModelRecord& model, IndexCode code)
{
    // The empty digit goes into all four planes, so range and negation are cleared along with the
    // pattern.
    for (const int position : digit_positions(model, code))
        put_digit(event, position, {});
}

} // namespace tracova
