/*
 * Covers the way between the PCI command settings and the text exchanged with the exerciser.
 * Command parameters and settings are turned into command lines with trailing defaults left out.
 * The rules bring a changed parameter set back into a consistent state, and the status echoes
 * update the settings from the exerciser's own words. The cases are tables where possible, so a
 * new rule is mostly a new row.
 */
#include "exerciser/commands/command_line.h"
#include "exerciser/commands/command_rules.h"
#include "exerciser/commands/status_echo.h"

#include <gtest/gtest.h>

namespace tracova {
namespace {

using enum PciBusCommand;
using enum PciOutput;

TEST(PciCommandLine, LeavesOutTrailingDefaults)
{
    using enum PciSlot;
    constexpr auto kWide = PciAddressSize::Bits64;
    constexpr auto kBurst = PciCycle::Burst;
    // The using enum above makes a plain Write mean the slot inside this function and hides the
    // bus command of that name, so the bus command needs its own constant.
    constexpr auto kWrite = PciBusCommand::Write;
    struct Case {
        PciSlot slot;
        PciCommandParams params;
        std::string_view line;
    };
    // Arguments go by position, so one value that differs forces out the defaults before it: the
    // end 2000 brings "m 4 s r" along. Defaults belong to the command: walking ones are left out
    // of "t" but written for "f". A 64-bit address needs more than eight digits, so 0x10 becomes
    // 000000010. The range FFFFFFF0 to EF wraps around 32 bits and is still the default page of
    // 0x100 bytes.
    const Case cases[] = {
        {Display, {.end = 0xFF}, "d 0"},
        {Display, {.start = 0x1000, .end = 0x2000}, "d 1000 m 4 s r 2000"},
        {Display,
         {.space = PciSpace::Io, .command = ReadMultiple, .start = 0x1000, .end = 0x10FF},
         "d 1000 i"},
        {Display, {.command = ReadMultiple, .start = 0x1000, .end = 0x10FF}, "d 1000 m 4 s rm"},
        {Display, {.start = 0xFFFFFFF0, .end = 0xEF}, "d FFFFFFF0"},
        {Modify, {.address_size = kWide, .start = 0x10, .data_size = PciDataSize::Quad}, "m 000000010 m 0"},
        {PciSlot::Write, {.command = WriteInvalidate, .cycle = kBurst}, "w 0 m 4 b wi"},
        {Fill,
         {.command = kWrite, .end = 1, .local_address = 0x100, .cycle = kBurst, .output = LocalMemory},
         "f 0 1 l m 4 b w 100"},
        {Fill,
         {.command = kWrite, .end = 1, .local_address = 0x100, .cycle = kBurst, .data = 0xAA},
         "f 0 1 AA m 4 b"},
        {Fill, {.command = kWrite, .end = 1, .output = WalkingOnes}, "f 0 1 o"},
        {Dma, {.end = 0xFF}, "dma 0 FF"},
        {Dma, {.command = kWrite, .end = 0xFF, .local_address = 0x400, .count = 3}, "dma 0 FF 400 3 w"},
        {PciSlot::Test, {.end = 1, .output = WalkingOnes}, "t 0 1"},
        {PciSlot::Test,
         {.write_command = WriteInvalidate, .cycle = kBurst, .output = Random},
         "t 0 0 r 1 m 4 b r wi"},
        {Compare, {.output = WalkingOnes, .count = 0}, "c 0 0 o 0"},
        {CycleSequence, {.command = kWrite, .data = 0x1234}, "q 0 0 1 4 s w 1234"},
        {CycleSequence, {.command = ReadMultiple, .data = 0x1234}, "q 0 0 1 4 s rm"},
        {Exercise, {.command = ReadLine, .data = 0x1'0000'0002}, "x 0 0 2 1 s rl"},
        {Save,
         {.address_size = kWide, .start = 0xA'0000'0000, .end = 0xA'0000'00FF},
         "s A00000000 A000000FF"},
        {LocalDisplay, {.start = 0x1000, .data_size = PciDataSize::Byte}, "ld 1000 1"},
        {LocalFill, {.end = 0x2000, .output = WalkingZeros}, "lf 0 2000 z"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(drive_build_command(each.slot, each.params), each.line);
}

TEST(PciCommandLine, SpellsTheSettings)
{
    // Size choice 1 turns the window off. Choice 2 is 0x2000 bytes, and the base 0x5678 is rounded
    // down to a multiple of that, 0x4000. Choice 10 is the default size, so it is left out.
    EXPECT_EQ(drive_target_command(fit_target_window({.base = 0x5678}, 1)), "target 0");
    EXPECT_EQ(drive_target_command(fit_target_window({.base = 0x5678}, 2)), "target 1 4000 2000");
    EXPECT_EQ(drive_target_command(fit_target_window({.base = 0x5678}, 10)), "target 1 0");
    EXPECT_EQ(drive_opt_command({}), "opt 0");
    // The latency is rounded down to a multiple of 8: 255 gives 248 and 7 gives 0. Cache line
    // choice 3 is written as its size, 16.
    EXPECT_EQ(
        drive_opt_command({.latency = fit_latency(255), .cacheline_choice = 3, .parity_checking = true}),
        "opt 1 248 16 0 0 1 0");
    EXPECT_EQ(drive_opt_command({.latency = fit_latency(7), .retry_choice = 2}), "opt 1 0 0 0 0 0 1");
}

TEST(PciCommandRules, KeepsTheAddressesInOrder)
{
    struct Case {
        PciSlot slot;
        PciField changed;
        std::uint64_t start, end, new_start, new_end;
    };
    // Display keeps a page of 0x100 bytes: the end 2FF moves the start to 200, and the end 20
    // stops it at 0 instead of wrapping below. Fill has no fixed length, so its end just rises to
    // the start. A local end of 3FFFFF falls to 1FFFFF and takes the start with it.
    const Case cases[] = {
        {PciSlot::Display, PciField::Start, 0x1000, 0xFF, 0x1000, 0x10FF},
        {PciSlot::Display, PciField::End, 0x1000, 0x2FF, 0x200, 0x2FF},
        {PciSlot::Display, PciField::End, 0x1000, 0x20, 0, 0x20},
        {PciSlot::Fill, PciField::Start, 0x1000, 0, 0x1000, 0x1000},
        {PciSlot::LocalFill, PciField::End, 0x250000, 0x3FFFFF, 0x1FFFFF, 0x1FFFFF},
        {PciSlot::LocalFill, PciField::Start, 0x650000, 0, 0x250000, 0x250000},
    };
    for (const Case& each : cases) {
        PciCommandParams params{.start = each.start, .end = each.end};
        correct_pci_command(each.slot, params, each.changed);
        EXPECT_EQ(std::pair(params.start, params.end), std::pair(each.new_start, each.new_end));
    }
}

TEST(PciCommandRules, FieldsDictateEachOther)
{
    // Write and invalidate needs a burst of longs, so it overrules the byte size and locks the
    // cycle field.
    PciCommandParams params{.address_size = PciAddressSize::Bits64,
                            .write_command = WriteInvalidate,
                            .start = 0x1'0000'0010,
                            .data_size = PciDataSize::Byte};
    constrain_pci_command(PciSlot::Test, params);
    EXPECT_EQ(params.cycle, PciCycle::Burst);
    EXPECT_EQ(params.data_size, PciDataSize::Long);
    EXPECT_FALSE(pci_field_enabled(PciSlot::Test, params, PciField::Cycle));

    // This goes on from the values set above. I/O space overrules the burst, cuts the start to 32
    // bits and locks the command, while the data size becomes free to choose.
    params.space = PciSpace::Io;
    constrain_pci_command(PciSlot::Test, params);
    EXPECT_EQ(params.cycle, PciCycle::Single);
    EXPECT_EQ(params.start, 0x10U);
    EXPECT_FALSE(pci_field_enabled(PciSlot::Test, params, PciField::Command));
    EXPECT_TRUE(pci_field_enabled(PciSlot::Test, params, PciField::DataSize));
}

TEST(StatusEcho, UpdatesTheSettings)
{
    PciSettings settings;
    bool dma = false;
    // The settings carry over from one echo to the next, so the order of the checks below matters.
    const auto after = [&](std::string_view text) -> const PciSettings& {
        apply_status_echo(text, settings, dma);
        return settings;
    };
    EXPECT_EQ(after("target 1 80000000 4000").target, (DriveSlave{true, 0x80000000, 0x80003FFF, 3}));
    EXPECT_EQ(after("target 1 200000").target, (DriveSlave{true, 0x200000, 0x3FFFFF, 10}));
    // Switching the window off keeps its addresses and changes only the flag and the size choice.
    EXPECT_EQ(after("target 0").target, (DriveSlave{false, 0x200000, 0x3FFFFF, 1}));
    EXPECT_EQ(after("target 1 0 0").target.size_choice, 11);
    EXPECT_EQ(after("opt 64 16 1 0 1 1").options, (PgxrOptions{64, 3, 2, true, false, true}));
    EXPECT_EQ(after("opt").options, PgxrOptions{});
    // The letters a to d are the bits 1, 2, 4 and 8, so "a b c" is 7. "intoff b" removes 2 and
    // leaves 5.
    EXPECT_EQ(after("int a b c").interrupts, 7);
    EXPECT_EQ(after("intoff b").interrupts, 5);
    // "int" replaces the whole set. The backquote and "e" are the neighbours of a to d in the
    // character set and must be ignored, so only d remains, 8.
    EXPECT_EQ(after("int e \xFF ` d").interrupts, 8);
    // The version is cut to 20 characters; 21 are given.
    EXPECT_EQ(after("Exerciser ver.: 123456789012345678901").version, "12345678901234567890");
    EXPECT_EQ(after("ver").version, "");
    after("DMA 1");
    EXPECT_TRUE(dma);
}

} // namespace
} // namespace tracova
