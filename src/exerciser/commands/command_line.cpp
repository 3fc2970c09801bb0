/*
 * Writes the exerciser's command lines from the values of the dialogs, and recognises a line that
 * opens the target window. For a dialog command, drive_build_command takes the arguments in the
 * order of the command's descriptor, gets the text of each from `argument` together with a flag
 * saying whether it may be dropped, and then trims the end of the line. Arguments are told apart
 * by position, so a droppable one stays whenever a later one has to be sent.
 */
#include "exerciser/commands/command_line.h"

#include "exerciser/commands/command_table.h"
#include "exerciser/hex_text.h"

#include <algorithm>

#include <fmt/core.h>

namespace tracova {
namespace {

struct Argument {
    std::string text;
    // Set when the exerciser would assume the same value, or has no use for it; it takes effect
    // only at the end of the line.
    bool may_be_left_out = false;
};

// The choices are numbered from 1, so choice 3 takes the entry at index 2. The index is not
// checked: the list needs an entry for every value that can be passed.
template <typename Choice>
std::string spelling(std::initializer_list<const char*> from_choice_one, Choice choice)
{
    return from_choice_one.begin()[static_cast<int>(choice) - 1];
}

std::string spelling(PciBusCommand command)
{
    return spelling({"r", "rm", "rl", "w", "wi"}, command);
}

bool command_is_assumed(const PciCommandDescriptor& descriptor, const PciCommandParams& params)
{
    // Writing commands assume a plain write, the others a plain read.
    if (descriptor.slot == PciSlot::Write || descriptor.slot == PciSlot::Fill)
        return params.command == PciBusCommand::Write;
    // I/O and configuration space have only one read command each.
    return params.command == PciBusCommand::Read ||
           (descriptor.shows(PciField::Space) && params.space != PciSpace::Memory);
}

Argument data_argument(PciSlot slot, const PciCommandParams& params)
{
    // A cycle sequence that reads has no use for data, so its argument can go whatever it holds.
    // Elsewhere only walking ones are assumed.
    const bool assumed = slot == PciSlot::CycleSequence ? params.command < PciBusCommand::Write
                                                        : params.output == PciOutput::WalkingOnes;
    if (params.output == PciOutput::Value)
        return {fmt::format("{:X}", static_cast<std::uint32_t>(params.data)), assumed};
    return {spelling({"", "z", "o", "s", "r", "l"}, params.output), assumed};
}

Argument argument(const PciCommandDescriptor& descriptor, const PciCommandParams& params, PciField field)
{
    const auto address = [&](std::uint64_t value) { return pci_address_text(value, params.address_size); };
    switch (field) {
    case PciField::Start: return {address(params.start)};
    case PciField::End:
        // Only Display can drop its end, since the other commands that take one require it.
        // Comparing the texts cuts both sides to the address size, so a difference that wraps
        // below zero is treated like the address that would be sent.
        return {address(params.end), address(params.end - kDefaultDisplaySpan) == address(params.start)};
    case PciField::Space: return {spelling({"m", "i", "c"}, params.space), params.space == PciSpace::Memory};
    case PciField::Command: return {spelling(params.command), command_is_assumed(descriptor, params)};
    case PciField::WriteCommand:
        return {spelling(params.write_command),
                params.write_command == PciBusCommand::Write ||
                    (descriptor.shows(PciField::Space) && params.space != PciSpace::Memory)};
    case PciField::LocalAddress:
        // The local address matters only when data comes from local memory. A command without an
        // output choice, such as DMA, drops it only when it is zero.
        return {fmt::format("{:X}", params.local_address),
                params.local_address == 0 ||
                    (descriptor.shows(PciField::Output) && params.output != PciOutput::LocalMemory)};
    case PciField::Cycle: return {spelling({"s", "b"}, params.cycle), params.cycle == PciCycle::Single};
    case PciField::DataSize:
        return {spelling({"1", "2", "4", "0"}, params.data_size), params.data_size == PciDataSize::Long};
    case PciField::Data: return data_argument(descriptor.slot, params);
    // The count is sent as a signed number: 0xFFFFFFFF becomes -1.
    case PciField::Count: return {std::to_string(static_cast<std::int32_t>(params.count)), params.count == 1};
    case PciField::AddressSize:
    case PciField::Output: break; // Told by the spelling of the addresses and of the data.
    }
    // Reached for the address size and the output, which no descriptor lists among its arguments.
    return {};
}

} // namespace

std::string pci_address_text(std::uint64_t address, PciAddressSize size)
{
    if (size == PciAddressSize::Bits32)
        return fmt::format("{:X}", static_cast<std::uint32_t>(address));
    // Padding to nine digits is what marks a 64-bit address even when its upper half is zero:
    // 0x1000 becomes 000001000.
    return fmt::format("{:09X}", address);
}

std::string drive_build_command(PciSlot slot, const PciCommandParams& params)
{
    const PciCommandDescriptor& descriptor = pci_descriptor(slot);
    std::vector<Argument> arguments;
    arguments.reserve(descriptor.arguments.size());
    for (const PciField field : descriptor.arguments)
        arguments.push_back(argument(descriptor, params, field));
    // Stops at the first argument from the end that must be sent. Display from 0 to FF with the
    // other values at their defaults shrinks to "d 0", but an end of 1FF keeps everything before
    // it: "d 0 m 4 s r 1FF".
    while (arguments.size() > descriptor.required_arguments && arguments.back().may_be_left_out)
        arguments.pop_back();

    std::string line(descriptor.word);
    for (const Argument& each : arguments)
        line += ' ' + each.text;
    return line;
}

std::string drive_target_command(const DriveSlave& target)
{
    if (!target.on)
        return "target 0";
    if (target.size_choice == DriveSlave::kWholeMemory)
        return fmt::format("target 1 {:X}", target.base);
    // The size is sent in bytes, in hexadecimal: choice 2 is 2048 << 2 = 8192, written 2000.
    return fmt::format("target 1 {:X} {:X}", target.base, target_window_size(target.size_choice));
}

std::string drive_opt_command(const PgxrOptions& options)
{
    if (options == PgxrOptions{})
        return "opt 0";
    // The retry choice counts from 1 in the menu but from 0 on the line. A latency of 64 with the
    // rest at defaults gives "opt 1 64 0 0 0 0 0".
    return fmt::format("opt 1 {} {} {:d} {:d} {:d} {}", options.latency, options.cacheline_text(),
                       options.fast_back_to_back, options.generate_serr, options.parity_checking,
                       options.retry_choice - 1);
}

std::string drive_int_command(PgxrInterrupts lines)
{
    std::string line = "int ";
    for (std::size_t bit = 0; bit < kInterruptLetters.size(); ++bit) {
        // Bit 0 stands for the first letter, so a value of 5 gives "int ac".
        if (lines >> bit & 1)
            line += kInterruptLetters[bit];
    }
    return line;
}

bool opens_target_window(std::string_view line)
{
    constexpr std::string_view kCommand = "target 1 ";
    if (!line.starts_with(kCommand))
        return false;
    const auto is_number = [](std::string_view word) {
        // The prefix has to go first, because x is not a hexadecimal digit.
        if (word.starts_with("0x") || word.starts_with("0X"))
            word.remove_prefix(2);
        return std::ranges::all_of(word, drive_is_hexdigit);
    };
    const auto words = words_of(line.substr(kCommand.size()));
    return (words.size() == 1 || words.size() == 2) && std::ranges::all_of(words, is_number);
}

} // namespace tracova
