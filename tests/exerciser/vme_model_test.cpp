/*
 * Checks the VME side without a console: parameter records, the rules for commands and settings,
 * tracer reports and the memory view. Records are compared with fixed bytes and with the answers
 * of the simulated tracer, so both sides must agree on the layout and the initial values. Rule
 * tests change one field, run the correction for that field and look at what else moved. The view
 * tests feed replies through a callback and check the text and the next address.
 */
#include "exerciser/vme/model/command_rules.h"
#include "exerciser/vme/model/memory_view.h"
#include "exerciser/vme/model/setting_rules.h"
#include "simulator/exerciser/vme_settings.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace tracova {
namespace {

using enum VmeAddressSize;
using enum VmeVariant;

// Sets up a command in the state its dialog starts from: the initial parameters, then the
// preparation for the descriptor.
struct Command {
    Command(VmeVariant variant, int slot) : descriptor(vme_descriptor(variant, slot))
    {
        prepare_vme_command(descriptor, params);
    }

    const VmeCommandDescriptor& descriptor;
    // Must stay below descriptor: members are initialised in the order of their declaration, and
    // this initializer reads it.
    VmeCycleParams params = initial_cycle_params(descriptor.command);

    // The reference leads to the single or the block modifier, depending on the cycle, so changing
    // the cycle changes which one a test writes.
    std::uint8_t& modifier() { return active_modifier(descriptor, params); }
    void correct(VmeField field) { correct_vme_command(descriptor, params, field); }
};

// Uses a fresh simulator for each request, so no earlier request can alter the defaults it
// reports. The first byte of the reply is not part of the record and is dropped; at(0) throws if
// no reply came.
Bytes ask(std::uint8_t type, const Bytes& data = {})
{
    std::vector<sim::Packet> replies;
    sim::VmeSettings().handle({type, data}, replies);
    return {replies.at(0).data.begin() + 1, replies.at(0).data.end()};
}

TEST(VmeRecords, AreLittleEndianAndStartAsTheTracersDo)
{
    const DriveBlock block =
        encode_cycle_params({.start = 0x01020304, .data = 0x0506, .tenure_length = 256, .increment = 9});
    // Numbers are stored with the low byte first: the start 0x01020304 appears as 4 3 2 1 and the
    // data 0x0506 as 6 5 0 0.
    EXPECT_EQ(block, (DriveBlock{4, 1, 1, 0x0D, 0x0F, 1, 4, 3, 2, 1, 0, 0, 0, 0, 2, 2, 2, 6, 5, 0,
                                 0, 0, 0, 0,    0,    3, 0, 0, 0, 1, 1, 1, 0, 0, 0, 9, 0, 0, 0, 0}));
    EXPECT_EQ(encode_cycle_params(decode_cycle_params(block)), block);
    EXPECT_EQ(decode_cycle_params({}).data_size, VmeDataSize::D64);
    EXPECT_TRUE(std::ranges::equal(encode_slave_params({}), ask(0x49)));
    EXPECT_EQ(decode_slave_params(encode_slave_params({})), VmeSlaveParams{});

    for (const VmeVariant variant : {A, B, Stimuli}) {
        for (int slot = 0; slot <= 12; ++slot) {
            const VmeCommandDescriptor& descriptor = vme_descriptor(variant, slot);
            const DriveBlock initial = encode_cycle_params(initial_cycle_params(descriptor.command));
            // The record has one byte more at its end than the tracer's answer, so that byte is
            // left out of the comparison.
            EXPECT_EQ(Bytes(initial.begin(), initial.end() - 1), ask(0xCC, {descriptor.code}))
                << descriptor.title;
        }
    }
}

TEST(VmeCommandRules, TheModifierDecidesTheAddressSize)
{
    struct Case {
        VmeVariant variant;
        int slot;
        std::uint8_t typed, kept;
        VmeAddressSize size;
        std::string_view name;
    };
    // Variant A keeps a typed modifier but cuts it to six bits: 0xFD becomes 0x3D. Slot 7 of the
    // stimuli puts a 64-bit block modifier in place of the typed one, 0x2D becoming 0x0C, and the
    // address size follows the replacement. The result must survive being prepared a second time.
    const Case cases[] = {
        {A, 1, 0x2F, 0x2F, A24, ""},
        {A, 1, 0xFD, 0x3D, A24, "SSD"},
        {A, 1, 0x29, 0x29, A16, "SUA"},
        {A, 1, 0x15, 0x15, A32, "(User)"},
        {Stimuli, 7, 0x2D, 0x0C, A32, "ES64B"},
        {Stimuli, 7, 0x39, 0x3C, A24, "SS64B"},
        {Stimuli, 7, 0x18, 0x08, A32, "EU64B"},
    };
    for (const Case& each : cases) {
        Command command(each.variant, each.slot);
        command.modifier() = each.typed;
        command.correct(VmeField::Modifier);
        prepare_vme_command(command.descriptor, command.params); // The dialog is opened again.
        EXPECT_EQ(
            std::tuple(command.modifier(), command.params.address_size, modifier_name(command.modifier())),
            std::tuple(each.kept, each.size, each.name));
    }
}

TEST(VmeCommandRules, SingleAndBlockCyclesEachKeepTheirModifier)
{
    Command exercise(B, 10);
    exercise.params.start = 0x12345678;
    // Choosing the size works the other way round: it picks the modifier 0x2D and cuts the start
    // to 16 bits.
    exercise.params.address_size = A16;
    exercise.correct(VmeField::AddressSize);
    EXPECT_EQ(exercise.params.start, 0x5678U);
    // The block cycle brings its own modifier 0x0F, and with it the size A32. The single modifier
    // stays 0x2D, ready for a return to single cycles.
    exercise.params.cycle = VmeCycle::BlockRead;
    exercise.correct(VmeField::Cycle);
    EXPECT_EQ(std::tuple(exercise.modifier(), exercise.params.single_modifier, exercise.params.address_size),
              std::tuple(0x0F, 0x2D, A32));
    EXPECT_FALSE(vme_field_enabled(exercise.descriptor, exercise.params, VmeField::Data));
}

TEST(VmeCommandRules, LimitsAddressesAndLengths)
{
    Command local(B, 12);
    // The start is limited to 3FFFF, and the end, which would now lie below it, is raised to the
    // same address.
    local.params.start = 0x50000;
    local.correct(VmeField::Start);
    EXPECT_EQ(std::pair(local.params.start, local.params.end), std::pair(0x3FFFFU, 0x3FFFFU));

    Command stimuli(Stimuli, 6);
    // The start is aligned down from 1003 to 1000, the block length 0 rises to 2 and the increment
    // is cleared.
    stimuli.params = {.start = 0x1003, .block_length = 0, .increment = 4};
    stimuli.correct(VmeField::Start);
    EXPECT_EQ(std::tuple(stimuli.params.start, stimuli.params.block_length, stimuli.params.increment),
              std::tuple(0x1000U, 2, 0U));

    Command block(B, 8);
    block.params = {.block_length = 500, .tenure_length = 500, .repeat_count = 2, .increment = 4};
    block.correct(VmeField::BlockLength);
    EXPECT_EQ(std::tuple(block.params.block_length, block.params.tenure_length, block.params.increment),
              std::tuple(64, 256, 4U));
}

TEST(VmeCommandRules, OnlyAnEndInUseHitsTheOwnWindow)
{
    const VmeSlaveParams slave{.memory = {true, 0x10000, 0x1FFFF, 2}};
    const auto hits = [&](int slot, const VmeCycleParams& params) {
        return hits_own_window(vme_descriptor(B, slot), params, slave);
    };
    // A range hits when one of its ends lies in the window: 10800 does, while 0 and 30000 both lie
    // outside. Modifier 0x3D addresses A24, a different space from the window's. Slot 1 does not
    // use the end, so just its start F000 counts, and slot 12 never hits here even with a start
    // inside the window.
    EXPECT_TRUE(hits(3, {.start = 0xF000, .end = 0x10800}));
    EXPECT_FALSE(hits(3, {.start = 0, .end = 0x30000}));
    EXPECT_FALSE(hits(3, {.single_modifier = 0x3D, .start = 0x10000, .end = 0x10000}));
    EXPECT_FALSE(hits(1, {.start = 0xF000, .end = 0x10800}));
    EXPECT_FALSE(hits(12, {.start = 0x10000, .end = 0x3FFFF}));
}

TEST(VmeSettingRules, FitsWindowsToTheirSizeAndSpace)
{
    VmeSlaveParams slave{.memory = {.base = 0x01234567}, .memory_space = A24, .dtack = {.base = 0x12345678}};
    EXPECT_EQ(memory_status_text(slave), "Mem: (None)");
    // Choice 3 is 0x20000 bytes and rounds the base down to 12340000. Choice 2 is 0x10000 bytes;
    // in A24 the memory base first loses its top byte, so 01234567 gives 230000.
    fit_slave_window(slave.dtack, 3);
    fit_memory_window(slave, 2);
    EXPECT_EQ(dtack_status_text(slave), "VGXR: DTACK Gen: 12340000-1235FFFF");
    EXPECT_EQ(memory_status_text(slave), "Mem: 230000-23FFFF");
    EXPECT_FALSE(slave_windows_overlap(slave));
    slave.dtack.base = 0x220000;
    // The end is worked out again from the new base: 220000 to 23FFFF now covers the memory
    // window.
    fit_slave_window(slave.dtack, 3);
    EXPECT_TRUE(slave_windows_overlap(slave));
    // The memory window cannot lie in the A16 space, so fitting it there clears it.
    slave.memory_space = A16;
    fit_memory_window(slave, 2);
    EXPECT_EQ(memory_status_text(slave), "Mem: XXXX-XXXX");
    EXPECT_EQ(slave.memory.end, 0U);
}

TEST(VmeSettingRules, RoundsTimes)
{
    // The delays run from 30 to 590 in steps of 80, and a value halfway, such as 70, goes up. The
    // largest number must reach the upper limit and not wrap around while it is rounded.
    for (const auto& [typed, kept] :
         {std::pair{0U, 30}, {69U, 30}, {70U, 110}, {600U, 590}, {UINT32_MAX, 590}})
        EXPECT_EQ(fit_dtack_delay(typed), kept);
    for (const auto& [typed, kept] : {std::pair{0U, 2}, {5U, 6}, {UINT32_MAX, 28}})
        EXPECT_EQ(fit_fairness_timeout(typed), kept);
    // Times are kept in units of 5 nanoseconds, at most 19,999 of them, so 100,000 becomes 99,995.
    for (const auto& [typed, kept] : {std::pair{12, 10}, {13, 15}, {100'000, 99'995}, {-10, -10}})
        EXPECT_EQ(template_nanoseconds(template_value(typed)), kept);
    // The product no longer fits into 32 bits, so the result has to be wider than the value.
    EXPECT_EQ(template_nanoseconds(INT32_MAX), 10'737'418'235);
}

TEST(VmeReports, CountOnlyWhenTheyAreWhole)
{
    // The two kinds differ in byte order: progress has the low byte first, errors the high byte
    // first. Both spell address 01020304 and count 9, and both are refused when a single byte is
    // missing.
    const Bytes progress = {1, 4, 3, 2, 1, 9, 0, 0, 0};
    const Bytes error = {2, 1, 1, 2, 3, 4, 0, 0, 0, 9, 0, 0, 0, 5, 0, 0, 0, 6};
    for (const Bytes& whole : {progress, error}) {
        EXPECT_EQ(std::pair(parse_vme_report(whole)->address, parse_vme_report(whole)->count),
                  std::pair(0x01020304U, 9U));
        EXPECT_FALSE(parse_vme_report(ByteView(whole).first(whole.size() - 1)));
    }
    EXPECT_EQ(parse_access_status(Bytes{2}), VmeError::None);
    EXPECT_EQ(vme_error_text(parse_access_status(Bytes{2, 7})), "Data not as expected");
    // The temperature is signed and has its high byte first: FF FB is -5.
    const Bytes status = {0, 0, 4, 0, 7, 0xFF, 0xFB, 0, 23, 0, 1};
    EXPECT_EQ(parse_board_status(status)->celsius, -5);
    EXPECT_FALSE(parse_board_status(ByteView(status).first(10)));
}

TEST(MemoryView, StepsByUnitsAndKeepsSixteenLines)
{
    MemoryView view(VmeCommand::ReadWrite,
                    {.address_size = A24, .cycle = VmeCycle::ReadWrite, .data_size = VmeDataSize::D16});
    // The reply is shown first, so the step starts from its address 000100. D16 makes a unit two
    // bytes: back is FE and on is 102, whatever address was typed.
    const auto step = [&](MemoryStep where, std::uint32_t typed) {
        show_memory(view, [] { return Bytes{0, 0, 1, 0, 0x12, 0x34}; });
        return step_memory_view(view, where, typed);
    };
    EXPECT_EQ(step(MemoryStep::Previous, 0x102), 0xFEU);
    EXPECT_EQ(view.text, "\n 000100 : 1234  ");
    EXPECT_EQ(step(MemoryStep::Same, 0x102), 0x100U);
    EXPECT_EQ(step(MemoryStep::Next, 0x102), 0x102U);
    EXPECT_EQ(step(MemoryStep::Same, 0xFFFFFE), 0xFFFFFEU);

    // One data byte is less than a D16 unit, so the address in this reply is not taken over
    // either. The lines count on from FFFFFE and wrap to 000000 within 24 bits, and sixteen of
    // them push out the older ones.
    for (int line = 0; line < 16; ++line)
        show_memory(view, [] { return Bytes{0, 0, 1, 0, 0x12}; });
    EXPECT_TRUE(view.text.starts_with("\n FFFFFE : 0000  \n 000000 : "));
    EXPECT_EQ(std::ranges::count(view.text, '\n'), 16);
}

TEST(MemoryView, ShowsPagesOfAnyLength)
{
    MemoryView view(VmeCommand::Display, {.address_size = A16});
    const auto show_page = [&](std::uint32_t total) {
        std::uint32_t address = 0x200;
        // The callback is called once for each line until the total is reached, so its address
        // must advance by 16 every time. Each reply holds 16 bytes even where fewer are left.
        show_memory(view, [&] {
            ByteWriter out;
            out.be(std::exchange(address, address + 16));
            out.be(total);
            out.text("A\x7F\x1F~456789abcdef");
            return out.bytes;
        });
    };
    // With a total of 20 the second line shows only four bytes, padded so that the text column
    // stays in place. 7F and 1F are not printable and appear as dots.
    show_page(20);
    show_access_status(view, VmeError::BusError);
    EXPECT_EQ(view.text, "\n 0200 : 417F1F7E    34353637    38396162    63646566    : A..~456789abcdef"
                         "\n 0210 : 417F1F7E                                        : A..~\n  <Bus Error> ");
    // Paging moves by 0x100 from the start of the page, 200, however many bytes were shown.
    EXPECT_EQ(step_memory_view(view, MemoryStep::Next, 0), 0x300U);
    show_page(4096);
    EXPECT_EQ(std::ranges::count(view.text, '\n'), 256);
    EXPECT_EQ(step_memory_view(view, MemoryStep::Previous, 0), 0x100U);
    // An empty reply must leave the address as it was.
    show_memory(view, [] { return Bytes{}; });
    EXPECT_EQ(view.address, 0x200U);
}

} // namespace
} // namespace tracova
