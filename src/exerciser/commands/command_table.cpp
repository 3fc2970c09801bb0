/*
 * Describes the exerciser's commands in one table: the fields of each dialog, the order of the
 * arguments on the command line and the menu items on offer. The code that builds command lines
 * and the code that corrects dialog values both look a command up here by its slot. A slot without
 * a row yields the first row, so a lookup always returns a descriptor. The start-up values are
 * made from the same table, one entry for each row.
 */
#include "exerciser/commands/command_table.h"

#include <algorithm>

namespace tracova {
namespace {

// Built on the first call and kept until the program ends, so references into it stay valid.
// Display has to remain the first row, as pci_descriptor falls back on it. The arguments are
// positional, and the required count covers that many from the front: Fill with 3 always sends
// start, end and data. Lists left out at the end of a row are empty.
const std::vector<PciCommandDescriptor>& descriptors()
{
    using enum PciField;
    // The numbers in these lists are the values of the matching enumerations, which are also the
    // item numbers of the menus: space 1 is memory, 2 is I/O and 3 is configuration.
    static const std::vector<int> every_space = {1, 2, 3}, memory_or_io = {1, 2};
    static const std::vector<int> reads = {1, 2, 3}, writes = {4, 5}, any_command = {1, 2, 3, 4, 5};
    static const std::vector<int> any_output = {1, 2, 3, 4, 5, 6};
    // The first list lacks 5, random data; the second lacks 6, data from local memory.
    static const std::vector<int> repeatable_outputs = {1, 2, 3, 4, 6}, generated_outputs = {1, 2, 3, 4, 5};

    // clang-format off
    static const std::vector<PciCommandDescriptor> table = {
        {PciSlot::Display, "d", "Master Display",
         {AddressSize, Start, Space, End, Command, Cycle, DataSize},
         {Start, Space, DataSize, Cycle, Command, End}, 1, every_space, reads},
        {PciSlot::Modify, "m", "Master Modify",
         {AddressSize, Start, Space, Command, DataSize},
         {Start, Space, DataSize, Command}, 1, every_space, reads},
        {PciSlot::Write, "w", "Master Write",
         {AddressSize, Start, Space, Command, Cycle, DataSize},
         {Start, Space, DataSize, Cycle, Command}, 1, every_space, writes},
        {PciSlot::Fill, "f", "Master Fill",
         {AddressSize, Start, Space, End, Command, LocalAddress, Cycle, DataSize, Output, Data},
         {Start, End, Data, Space, DataSize, Cycle, Command, LocalAddress}, 3, memory_or_io, writes, any_output},
        {PciSlot::Dma, "dma", "Master DMA Transfer",
         {AddressSize, Start, End, Command, LocalAddress, Count},
         {Start, End, LocalAddress, Count, Command}, 2, {}, any_command},
        {PciSlot::Test, "t", "Master Test",
         {AddressSize, Start, Space, End, Command, LocalAddress, WriteCommand, Cycle, DataSize, Output, Data, Count},
         {Start, End, Data, Count, Space, DataSize, Cycle, Command, WriteCommand, LocalAddress}, 2,
         memory_or_io, reads, any_output},
        {PciSlot::Compare, "c", "Master Compare",
         {AddressSize, Start, Space, End, Command, LocalAddress, Cycle, DataSize, Output, Data, Count},
         {Start, End, Data, Count, Space, DataSize, Cycle, Command, LocalAddress}, 2,
         memory_or_io, reads, repeatable_outputs},
        {PciSlot::CycleSequence, "q", "Master Cycle Sequence",
         {AddressSize, Start, End, Command, LocalAddress, Cycle, DataSize, Output, Data, Count},
         {Start, End, Count, DataSize, Cycle, Command, Data, LocalAddress}, 2, {}, any_command, any_output},
        {PciSlot::Exercise, "x", "Master Exercise",
         {AddressSize, Start, End, Command, LocalAddress, WriteCommand, Cycle, Output, Data, Count},
         {Start, End, Data, Count, Cycle, Command, WriteCommand, LocalAddress}, 2, {}, reads, any_output},
        {PciSlot::Load, "l", "Master Load Memory", {AddressSize, Start, End}, {Start, End}, 2},
        {PciSlot::Save, "s", "Master Save Memory", {AddressSize, Start, End}, {Start, End}, 2},
        {PciSlot::LocalDisplay, "ld", "Local Display Memory", {Start, DataSize}, {Start, DataSize}, 1},
        {PciSlot::LocalModify, "lm", "Local Modify Memory", {Start, DataSize}, {Start, DataSize}, 1},
        {PciSlot::LocalFill, "lf", "Local Fill Memory",
         {Start, End, DataSize, Output, Data}, {Start, End, Data, DataSize}, 3, {}, {}, generated_outputs},
        {PciSlot::LocalLoad, "ll", "Local Load Memory", {Start, End}, {Start, End}, 2},
        {PciSlot::LocalSave, "ls", "Local Save Memory", {Start, End}, {Start, End}, 2},
    };
    // clang-format on
    return table;
}

} // namespace

bool PciCommandDescriptor::shows(PciField field) const
{
    // Tells a value the user can set from one that merely holds its default because the dialog has
    // no such field.
    return std::ranges::find(fields, field) != fields.end();
}

const PciCommandDescriptor& pci_descriptor(PciSlot slot)
{
    const auto found = std::ranges::find(descriptors(), slot, &PciCommandDescriptor::slot);
    return found != descriptors().end() ? *found : descriptors().front();
}

PciSlot pci_slot_of(int number)
{
    // The numbering has gaps. Number 6, for one, matches no row, and the slot returned is then
    // that of the fallback row.
    return pci_descriptor(static_cast<PciSlot>(number)).slot;
}

std::map<PciSlot, PciCommandParams> initial_pci_commands()
{
    std::map<PciSlot, PciCommandParams> commands;
    // Gives every command an entry, so later code finds values for each slot that has a dialog.
    for (const PciCommandDescriptor& descriptor : descriptors())
        commands[descriptor.slot] = {};
    // The default command is a read, which the menus of Write and Fill do not offer. Load and Save
    // have no command field, so this value stays out of their lines.
    for (const PciSlot slot : {PciSlot::Write, PciSlot::Fill, PciSlot::Load, PciSlot::Save})
        commands[slot].command = PciBusCommand::Write;
    // Equals the span that the exerciser assumes, so the first Display is sent without an end.
    commands[PciSlot::Display].end = 0xFF;
    // Single cycles are what the exerciser assumes, so an untouched Fill has to spell out the
    // burst: "f 0 0 0 m 4 b".
    commands[PciSlot::Fill].cycle = PciCycle::Burst;
    return commands;
}

} // namespace tracova
