/*
 * Turns a field's value into a display name, by masked comparison, or into padded digits.
 */
#include "display/value_text.h"

#include <algorithm>

#include <fmt/core.h>

namespace tracova {
namespace {

// 0xFFF0 becomes 0xFFFFFFF0, while 0x7FF0 stays 0x00007FF0.
std::uint32_t sign_extended(std::uint16_t bits)
{
    return static_cast<std::uint32_t>(static_cast<std::int16_t>(bits));
}

} // namespace

const ValueName* find_display_name(std::span<const ValueName> names, std::uint32_t value)
{
    const auto found = std::ranges::find_if(names, [value](const ValueName& name) {
        // A name fits when no bit under its mask differs: value 0x12 fits name 0x10 with mask
        // 0xF0. A mask of 0 fits every value, so such a name hides those after it.
        return ((value ^ sign_extended(name.value)) & sign_extended(name.mask)) == 0;
    });
    return found == names.end() ? nullptr : &*found;
}

std::string value_digits(std::uint32_t value, int bit_count, std::uint32_t flags)
{
    if (bit_count <= 0)
        return {};
    // Shifting a 32-bit number by 32 is undefined, so full width gets its own mask.
    const std::uint32_t mask = bit_count >= 32 ? ~0U : (1U << bit_count) - 1;
    const std::uint32_t shown = (flags & kFieldActiveLow ? ~value : value) & mask;
    // Four bits a digit, rounded up: 10 bits take 3 digits, padded with zeros.
    if (flags & kFieldHex)
        return fmt::format("{:0{}X}", shown, (bit_count + 3) / 4);
    return fmt::format("{:0{}b}", shown, bit_count);
}

} // namespace tracova
