/*
 * Keeps a VMEbus command record consistent while its fields are being edited. Address size and
 * address modifier depend on each other, so correct_vme_command is told which field has changed
 * and lets the other one follow. It then trims addresses and data to the sizes in force, and
 * limits lengths and increment. prepare_vme_command puts a whole record through the same
 * corrections, and hits_own_window compares a record with the exerciser's slave window. Nothing is
 * remembered between calls.
 */
#include "exerciser/vme/model/command_rules.h"

#include "exerciser/hex_text.h"

#include <algorithm>
#include <array>

namespace tracova {
namespace {

// An address modifier is two bits of address space and four of access kind.
constexpr int kSpaceBits = 0x30;
constexpr int kAccessBits = 0x0F;
constexpr int kShortSpace = 0x20;
constexpr int kStandardSpace = 0x30;
constexpr int kUserMblt = 0x08;
constexpr int kSupervisorMblt = 0x0C;
/// Lies among the A16 modifiers but has 24 address bits.
constexpr int kConfigurationRom = 0x2F;

// Space bits 0x00 and 0x10 both end in the default, so the user-defined modifiers 0x10 to 0x1F
// count as A32.
VmeAddressSize space_of(int modifier)
{
    switch (modifier & kSpaceBits) {
    case kShortSpace: return VmeAddressSize::A16;
    case kStandardSpace: return VmeAddressSize::A24;
    default: return VmeAddressSize::A32;
    }
}

VmeAddressSize address_size_of(int modifier)
{
    return modifier == kConfigurationRom ? VmeAddressSize::A24 : space_of(modifier);
}

int space_bits(VmeAddressSize size)
{
    return size == VmeAddressSize::A16 ? kShortSpace : size == VmeAddressSize::A24 ? kStandardSpace : 0;
}

// Only A24 keeps its space here; every other modifier moves to A32, because the block transfers
// chosen have no A16 form. An access kind other than 0x08 becomes 0x0C, so 0x38 stays, 0x3B gives
// 0x3C and 0x29 gives 0x0C.
int nearest_mblt_modifier(int modifier)
{
    const int space = (modifier & kSpaceBits) == kStandardSpace ? kStandardSpace : 0;
    return space | ((modifier & kAccessBits) == kUserMblt ? kUserMblt : kSupervisorMblt);
}

// The modifier leads and the address size follows. The size has to be taken last, since the MBLT
// replacement can move the modifier to another space: 0x29 is A16, but the 0x0C that replaces it
// is A32.
void follow_modifier(const VmeCommandDescriptor& descriptor, VmeCycleParams& params)
{
    std::uint8_t& modifier = active_modifier(descriptor, params);
    modifier &= kSpaceBits | kAccessBits;
    if (descriptor.command == VmeCommand::BlockSequence64)
        modifier = static_cast<std::uint8_t>(nearest_mblt_modifier(modifier));
    params.address_size = address_size_of(modifier);
}

// The size leads and the modifier follows, keeping its access kind: 0x09 changed to A24 becomes
// 0x39, and back at A32 it is 0x09 again. A modifier that already fits is left alone, so 0x2F
// survives A24 and 0x1x survives A32.
void follow_address_size(const VmeCommandDescriptor& descriptor, VmeCycleParams& params)
{
    std::uint8_t& modifier = active_modifier(descriptor, params);
    // The configuration ROM's and the user-defined modifiers have other space bits than their size's own.
    if (address_size_of(modifier) != params.address_size)
        modifier = static_cast<std::uint8_t>((modifier & kAccessBits) | space_bits(params.address_size));
}

// The longest block depends on the data size, and for D16 also on the variant. A D32 block of 100
// is cut to 64, and a length of 0 is raised to 2 for the stimuli generator and to 1 for the
// others.
void limit_block_length(const VmeCommandDescriptor& descriptor, VmeCycleParams& params)
{
    const bool stimuli = descriptor.variant == VmeVariant::Stimuli;
    int longest = 64;
    if (params.data_size == VmeDataSize::D64)
        longest = 256;
    else if (params.data_size == VmeDataSize::D16 && stimuli)
        longest = 128;
    else if (params.data_size == VmeDataSize::D8)
        longest = 0xFFFF;
    params.block_length =
        static_cast<std::uint16_t>(std::clamp<int>(params.block_length, stimuli ? 2 : 1, longest));
}

void fit_to_sizes(const VmeCommandDescriptor& descriptor, VmeCycleParams& params)
{
    const std::uint32_t unit = unit_bytes(params.data_size);
    for (std::uint32_t* address : {&params.start, &params.end}) {
        *address = static_cast<std::uint32_t>(low_digits(*address, address_digits(params.address_size)));
        // Rounds down to a whole unit, which works because a unit is a power of two: 0x1003 with
        // four-byte units becomes 0x1000.
        if (descriptor.variant == VmeVariant::Stimuli)
            *address &= ~(unit - 1);
    }
    // Two hex digits make a byte, so the data keeps just as many digits as one unit holds.
    params.data = low_digits(params.data, static_cast<int>(2 * unit));
}

// Moves the address that the user did not touch, so that the value just typed stays. When the end
// is greyed, as for local memory, it acts as a fixed upper limit and the start is pulled back to
// it.
void order_addresses(const VmeCommandDescriptor& descriptor, VmeCycleParams& params, VmeField changed)
{
    if (params.end >= params.start)
        return;
    if (changed == VmeField::End || !vme_field_enabled(descriptor, params, VmeField::End))
        params.start = params.end;
    else
        params.end = params.start;
}

} // namespace

// The result refers into the record, so callers change the modifier through it. The comparison
// relies on the block cycles standing from BlockRead onwards in the enumeration. Variant B's block
// sequence takes the block modifier whatever its cycle field says.
std::uint8_t& active_modifier(const VmeCommandDescriptor& descriptor, VmeCycleParams& params)
{
    const bool blocks =
        params.cycle >= VmeCycle::BlockRead ||
        (descriptor.variant == VmeVariant::B && descriptor.command == VmeCommand::BlockSequence);
    return blocks ? params.block_modifier : params.single_modifier;
}

// The table is indexed by the modifier itself, eight to a row: 0x39 is entry 57, "SUD". The
// remainder keeps every byte value inside the 64 entries.
std::string_view modifier_name(std::uint8_t modifier)
{
    constexpr std::string_view kUser = "(User)", kReserved = "(Reserved)";
    // clang-format off
    constexpr std::array<std::string_view, 64> kNames = {
        "LU64B",   "",        kReserved, "",        "LS64B",   "",        "SBLTL",   "SBLTE",
        "EU64B",   "EUD",     "EUP",     "EUB",     "ES64B",   "ESD",     "ESP",     "ESB",
        kUser,     kUser,     kUser,     kUser,     kUser,     kUser,     kUser,     kUser,
        kUser,     kUser,     kUser,     kUser,     kUser,     kUser,     kUser,     kUser,
        kReserved, kReserved, kReserved, kReserved, kReserved, kReserved, kReserved, kReserved,
        kReserved, "SUA",     kReserved, "",        "",        "SSA",     "",        "",
        kReserved, kReserved, kReserved, kReserved, kReserved, "",        "",        "",
        "SU64B",   "SUD",     "SUP",     "SUB",     "SS64B",   "SSD",     "SSP",     "SSB",
    };
    // clang-format on
    return kNames[modifier % kNames.size()];
}

// Does not ask whether the dialog shows the field; a caller that cares has to check shows() as
// well.
bool vme_field_enabled(const VmeCommandDescriptor& descriptor, const VmeCycleParams& params, VmeField field)
{
    // Everything but the two pure read cycles counts as writing, including the cycles that also
    // read.
    const bool writes = params.cycle != VmeCycle::Read && params.cycle != VmeCycle::BlockRead;
    switch (field) {
    case VmeField::End: return descriptor.command != VmeCommand::ReadWriteLocal;
    case VmeField::Cycle: return descriptor.cycles.size() > 1;
    case VmeField::DataSize: return descriptor.data_sizes.size() > 1;
    case VmeField::Pattern: return writes;
    case VmeField::Data: return writes && params.pattern == VmePattern::Value;
    case VmeField::Generator: return writes && params.pattern == VmePattern::Generated;
    case VmeField::Increment: return params.execution != VmeExecution::Loop && params.repeat_count != 1;
    default: return true;
    }
}

void correct_vme_command(const VmeCommandDescriptor& descriptor, VmeCycleParams& params, VmeField changed)
{
    if (changed == VmeField::AddressSize)
        follow_address_size(descriptor, params);
    if (changed == VmeField::Modifier || changed == VmeField::Cycle)
        follow_modifier(descriptor, params);
    // Trimming comes before ordering, because cutting off digits or rounding down can change which
    // of the two addresses is the larger.
    fit_to_sizes(descriptor, params);
    if (changed == VmeField::Start || changed == VmeField::End)
        order_addresses(descriptor, params, changed);

    if (descriptor.shows(VmeField::BlockLength))
        limit_block_length(descriptor, params);
    if (descriptor.shows(VmeField::TenureLength))
        params.tenure_length = std::clamp<std::uint16_t>(params.tenure_length, 2, 256);
    // A greyed increment is cleared, so that no earlier value goes out with a loop or a single
    // run. Where the dialog has no such field, the stored increment is kept.
    if (descriptor.shows(VmeField::Increment) && !vme_field_enabled(descriptor, params, VmeField::Increment))
        params.increment = 0;
}

// The order matters. The first pass makes the modifier fit the stored address size; the second
// strips the modifier, replaces it for MBLT if needed and derives the size from the result. The
// other way round, the stored size would be overwritten before it was used.
void prepare_vme_command(const VmeCommandDescriptor& descriptor, VmeCycleParams& params)
{
    correct_vme_command(descriptor, params, VmeField::AddressSize);
    correct_vme_command(descriptor, params, VmeField::Cycle);
}

// Takes a copy of the record because active_modifier needs one that is not const.
bool hits_own_window(const VmeCommandDescriptor& descriptor, VmeCycleParams params,
                     const VmeSlaveParams& slave)
{
    // Local memory is not reached over the bus, and an end that is not shown is not used.
    if (descriptor.variant == VmeVariant::Stimuli || descriptor.command == VmeCommand::ReadWriteLocal)
        return false;
    // The spaces must agree first, since the same number in another address space is a different
    // location.
    return space_of(active_modifier(descriptor, params)) == slave.memory_space &&
           (slave.memory.holds(params.start) ||
            (descriptor.shows(VmeField::End) && slave.memory.holds(params.end)));
}

} // namespace tracova
