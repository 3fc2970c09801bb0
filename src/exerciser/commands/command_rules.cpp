/*
 * Keeps the values of the exerciser's dialogs consistent with one another. correct_pci_command
 * first has constrain_pci_command force the dictated choices and cut addresses and data to their
 * widths, and only then repairs a start that lies past the end. Which choices are forced depends
 * on the fields that the command's descriptor shows. The target window and the latency have rules
 * of their own, which need no descriptor.
 */
#include "exerciser/commands/command_rules.h"

#include "exerciser/commands/command_line.h"
#include "exerciser/hex_text.h"

#include <algorithm>

namespace tracova {
namespace {

// A local address keeps 22 bits; one above the last local address wraps into the 2 MB of local memory.
constexpr std::uint64_t kLocalAddressMask = 0x3FFFFF;
constexpr std::uint64_t kLastLocalAddress = 0x2FFFFF;
constexpr std::uint64_t kLocalMemoryMask = 0x1FFFFF;

/// Write-and-invalidate moves whole cachelines.
bool needs_burst(const PciCommandParams& params)
{
    return params.command == PciBusCommand::WriteInvalidate ||
           params.write_command == PciBusCommand::WriteInvalidate;
}

std::uint64_t fit_address(PciSlot slot, const PciCommandParams& params, std::uint64_t address)
{
    if (!is_local(slot))
        return low_digits(address, pci_address_digits(slot, params));
    address &= kLocalAddressMask;
    // 0x300010 lies above the last local address and becomes 0x100010, while 0x2FFFFF is kept as
    // it is.
    return address > kLastLocalAddress ? address & kLocalMemoryMask : address;
}

} // namespace

int pci_address_digits(PciSlot slot, const PciCommandParams& params)
{
    return is_local(slot) ? kLocalAddressDigits : address_digits(params.address_size);
}

int pci_data_digits(const PciCommandParams& params)
{
    // Relies on the numbering of the sizes: a byte is choice 1 and gives 2 digits, a quad is
    // choice 4 and gives 16.
    return 1 << static_cast<int>(params.data_size);
}

bool pci_field_enabled(PciSlot slot, const PciCommandParams& params, PciField field)
{
    const bool in_memory = params.space == PciSpace::Memory;
    // Only a cycle sequence can be a pure read here, which leaves its output and data without a
    // purpose.
    const bool writes = slot != PciSlot::CycleSequence || params.command >= PciBusCommand::Write;
    switch (field) {
    case PciField::AddressSize:
    case PciField::Command:
    case PciField::WriteCommand: return in_memory;
    case PciField::Cycle: return in_memory && !needs_burst(params);
    case PciField::DataSize: return params.cycle == PciCycle::Single;
    case PciField::Output: return writes;
    case PciField::Data: return writes && params.output == PciOutput::Value;
    case PciField::LocalAddress: return slot == PciSlot::Dma || params.output == PciOutput::LocalMemory;
    default: return true;
    }
}

void constrain_pci_command(PciSlot slot, PciCommandParams& params)
{
    const PciCommandDescriptor& descriptor = pci_descriptor(slot);
    const bool in_memory = params.space == PciSpace::Memory;
    // Comes before the addresses are fitted, because their number of digits depends on this size.
    if (!in_memory || is_local(slot))
        params.address_size = PciAddressSize::Bits32;
    if (descriptor.shows(PciField::Cycle) && !pci_field_enabled(slot, params, PciField::Cycle))
        params.cycle = in_memory ? PciCycle::Burst : PciCycle::Single;
    // Must follow the cycle, which may just have been forced: write-and-invalidate on bytes
    // becomes a burst, then longs, and the data is then cut to 8 digits.
    if (descriptor.shows(PciField::DataSize) && params.cycle == PciCycle::Burst)
        params.data_size = PciDataSize::Long;

    params.start = fit_address(slot, params, params.start);
    params.end = fit_address(slot, params, params.end);
    params.data = low_digits(params.data, pci_data_digits(params));
}

void correct_pci_command(PciSlot slot, PciCommandParams& params, PciField changed)
{
    constrain_pci_command(slot, params);
    if (params.start <= params.end)
        return;
    const std::uint64_t span = slot == PciSlot::Display ? kDefaultDisplaySpan : 0;
    // The end that the user did not touch gives way. In Display, a start of 2000 past the end
    // moves the end to 20FF; an end of 50 below the start moves the start to 0, not below it.
    if (changed == PciField::End)
        params.start = params.end - std::min(span, params.end);
    else if (changed == PciField::Start)
        params.end = fit_address(slot, params, params.start + span);
}

DriveSlave fit_target_window(DriveSlave target, int size_choice)
{
    target.size_choice = size_choice;
    target.on = size_choice != DriveSlave::kNoWindow;
    if (target.on) {
        // Sizes are powers of two, so size - 1 masks the offset. Choice 2 gives 1FFF: a base of
        // 12345 becomes 12000 and the end 13FFF.
        const std::uint32_t offset_bits = target_window_size(size_choice) - 1;
        target.base &= ~offset_bits;
        target.end = target.base | offset_bits;
    }
    return target;
}

std::uint8_t fit_latency(std::uint32_t typed)
{
    constexpr std::uint32_t kTimerBits = 0xF8;
    // The cap has to come before the mask: 300 becomes 248, where the mask alone would leave 40. A
    // latency of 100 becomes 96.
    return static_cast<std::uint8_t>(std::min(typed, kTimerBits) & kTimerBits);
}

} // namespace tracova
