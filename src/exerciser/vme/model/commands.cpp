/*
 * Describes every command of the three variants in one table and supplies the starting values of
 * their records. Menus look up a descriptor by variant and slot; the dialog and its rules then
 * read from it which fields exist and which choices they offer. The table is built once, at the
 * first lookup, and not changed afterwards. Starting values depend on the command alone, so
 * variants that share a command share them too.
 */
#include "exerciser/vme/model/commands.h"

#include <algorithm>

namespace tracova {
namespace {

using Fields = std::vector<VmeField>;

// The left list is taken by value, so the shared groups below can be extended for one command
// without changing for the next.
Fields operator+(Fields fields, const Fields& more)
{
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

// The field groups build on each other: master extends address with the bus request fields, and
// range, sequence and stimulus add the repetition fields. A slot must be unique within its
// variant, because the lookup takes the first match.
std::vector<VmeCommandDescriptor> make_descriptors()
{
    using enum VmeField;
    using enum VmeVariant;
    using Command = VmeCommand;

    const Fields address = {AddressSize, Modifier, Start};
    const Fields master = address + Fields{RequestLevel, ReleaseMode};
    const Fields repeated = {Pattern, Data, Generator, RepeatCount};
    const Fields range = master + repeated + Fields{End, Cycle, Execution};
    const Fields sequence = master + repeated + Fields{DataSize, Increment, Execution};
    const Fields stimulus = address + repeated + Fields{DataSize, Increment};
    const std::vector<int> any_size = {2, 3, 4}, any_mode = {1, 2, 3, 4};

    std::vector<VmeCommandDescriptor> table;
    // clang-format off
    for (const VmeVariant variant : {A, B}) {
        // These commands have the same slots and codes in both variants. Fill and Test offer a
        // second cycle in B only; A's single choice leaves the field greyed.
        table.insert(table.end(), {
            {variant, 1, Command::ReadWrite, 0, "VGXR - Read/Write Memory", master + Fields{Cycle, DataSize}, {1, 2, 4}},
            {variant, 2, Command::Display, 1, "VGXR - Display Memory", master + Fields{DataSize}},
            {variant, 3, Command::Fill, 2, "VGXR - Fill Memory", range + Fields{DataSize},
             variant == A ? std::vector{3} : std::vector{3, 6}},
            {variant, 4, Command::Test, 3, "VGXR - Test Memory", range + Fields{DataSize},
             variant == A ? std::vector{4} : std::vector{4, 7}},
            {variant, 6, Command::CycleSequence, 4, "VGXR - Cycle Sequence", sequence + Fields{Cycle},
             {1, 2}, any_size, any_mode},
            {variant, 7, Command::RmwSequence, 5, "VGXR - RMW Sequence", sequence},
        });
    }
    // The trailing lists are matched by position: cycles, data sizes, executions, address sizes.
    // Those left out take the defaults of the struct. The MBLT row needs its empty executions list
    // to reach the address sizes, and its dialog has no execution field.
    table.insert(table.end(), {
        {A, 9, Command::Exercise, 7, "VGXR - Exercise VMEbus", range + Fields{Alignment}, {1, 2, 4}},
        {B, 8, Command::BlockSequence, 6, "VGXR - Block Sequence", sequence + Fields{Cycle, BlockLength, TenureLength},
         {1, 2}, {2, 3}, any_mode},
        {B, 10, Command::Exercise, 7, "VGXR - Exercise VMEbus", range + Fields{Alignment}, {1, 2, 4, 5, 6, 7}},
        {B, 12, Command::ReadWriteLocal, 8, "VGXR - Read/Write Local Memory", {Start, End, Cycle, DataSize}, {1, 2, 4}},

        {Stimuli, 1, Command::ReadWrite, 100, "VME Stimuli - Read/Write Memory", address + Fields{Cycle, DataSize},
         {1, 2, 4}},
        {Stimuli, 2, Command::Display, 101, "VME Stimuli - Display Memory", address + Fields{DataSize}},
        {Stimuli, 4, Command::CycleSequence, 102, "VME Stimuli - Cycle Sequence", stimulus + Fields{Cycle}, {1, 2}},
        {Stimuli, 5, Command::RmwSequence, 103, "VME Stimuli - RMW Sequence", stimulus},
        {Stimuli, 6, Command::BlockSequence, 104, "VME Stimuli - Block Sequence, BLT",
         stimulus + Fields{Cycle, BlockLength}, {1, 2}, {2, 3}},
        {Stimuli, 7, Command::BlockSequence64, 105, "VME Stimuli - Block Sequence, MBLT (VME64)",
         stimulus + Fields{Cycle, BlockLength}, {1, 2}, {1}, {}, {1, 2}},
    });
    // clang-format on
    return table;
}

} // namespace

bool VmeCommandDescriptor::shows(VmeField field) const
{
    return std::ranges::find(fields, field) != fields.end();
}

// The references stay valid until the program ends, as the table is static and never altered. An
// unknown slot falls back to slot 1: variant A has no slot 8, so it gets Read/Write Memory. Each
// variant must therefore keep a slot 1, or the call would recurse without end.
const VmeCommandDescriptor& vme_descriptor(VmeVariant variant, int slot)
{
    static const std::vector<VmeCommandDescriptor> table = make_descriptors();
    const auto found = std::ranges::find_if(table, [&](const VmeCommandDescriptor& each) {
        return each.variant == variant && each.slot == slot;
    });
    return found != table.end() ? *found : vme_descriptor(variant, 1);
}

// Members that are not named keep the defaults of the record's type, and the two sequences that
// only break out use nothing else. Named members have to stay in the order in which the record
// declares them.
VmeCycleParams initial_cycle_params(VmeCommand command)
{
    using enum VmeCycle;
    switch (command) {
    case VmeCommand::ReadWrite:
        return {.cycle = ReadWrite, .pattern = VmePattern::None, .generator = 1, .increment = 1};
    case VmeCommand::Display:
        return {.cycle = Read, .pattern = VmePattern::None, .generator = 1, .increment = 1};
    case VmeCommand::Fill: return {.cycle = Fill, .increment = 1};
    case VmeCommand::Test:
    case VmeCommand::Exercise: return {.cycle = ReadWrite, .increment = 1};
    case VmeCommand::CycleSequence:
    case VmeCommand::RmwSequence: break;
    case VmeCommand::BlockSequence: return {.block_length = 32, .tenure_length = 128};
    case VmeCommand::BlockSequence64:
        return {
            .block_modifier = 0x0C, .data_size = VmeDataSize::D64, .block_length = 32, .tenure_length = 128};
    // The end, 0x3FFFF, is the last byte of 256 KB. Its field is greyed for this command, so it
    // bounds the start that can be typed.
    case VmeCommand::ReadWriteLocal:
        return {.request_level = 1,
                .single_modifier = 0,
                .block_modifier = 0,
                .end = 0x3FFFF,
                .cycle = ReadWrite,
                .pattern = VmePattern::None,
                .generator = 1,
                .increment = 1};
    }
    return {};
}

} // namespace tracova
