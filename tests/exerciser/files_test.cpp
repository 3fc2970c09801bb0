/*
 * Pins down the bytes and text of the parameter, memory and script files and the limits their
 * parsers enforce. The parameter tests encode a known setup, check bytes at fixed offsets, then
 * damage one spot at a time and expect an error. The memory tests cover the header, the hex data
 * and the move of a PCI image into local memory. The script test appends lines and reads back both
 * kinds of line end.
 */
#include "exerciser/files/memory_file.h"
#include "exerciser/files/parameter_file.h"
#include "exerciser/files/script_file.h"
#include "platform/system/files.h"
#include "support/scratch.h"

#include <gtest/gtest.h>

namespace tracova {
namespace {

ExerciserParamFile plain_file()
{
    ExerciserParamFile file;
    file.commands = initial_pci_commands();
    for (const PciSlot slot : {PciSlot::Load, PciSlot::Save, PciSlot::LocalLoad, PciSlot::LocalSave})
        file.commands.erase(slot);
    return file;
}

// With empty script names the twelve commands of 47 bytes start at 35, the target at 35 + 564 =
// 599 and the history at 622. A longer name would shift them all.
constexpr std::size_t kCommandsAt = 35;
constexpr std::size_t kTargetAt = kCommandsAt + std::size_t{12} * 47;
constexpr std::size_t kHistoryAt = kTargetAt + 23;

TEST(ParameterFile, HasAFixedLayoutAndComesBackWhole)
{
    ExerciserParamFile file = plain_file();
    file.commands[PciSlot::Modify] = {
        .start = 0x0102'0000'0304, .output = PciOutput::Random, .data = 0x55, .count = 7};
    file.target = {true, 0x4000, 0x5FFF, 11};
    file.options = {64, 3, 2, true, false, true};
    file.interrupts = 9;
    file.reply_history.head = 9;
    file.reply_history.slots[8][0] = 'x';
    file.loop_count = -2;

    const Bytes bytes = encode_parameter_file(file);
    const auto part = [&](std::size_t at, std::size_t count) {
        const ByteView view = ByteView(bytes).subspan(at, count);
        return Bytes(view.begin(), view.end());
    };
    ASSERT_EQ(bytes.size(), 2238U);
    EXPECT_EQ(text_of(part(26, 9)), std::string_view("r V1.1\0\0\0", 9));
    // This is the second command record. The start 0x010200000304 is stored as two little-endian
    // halves, the low one first: 4 3 0 0, then 2 1 0 0.
    EXPECT_EQ(part(kCommandsAt + 47, 12), (Bytes{1, 1, 1, 4, 4, 3, 0, 0, 2, 1, 0, 0}));
    EXPECT_EQ(part(kCommandsAt + 47 + 24, 4), (Bytes{1, 3, 5, 0x55}));
    // The first four bytes still belong to the last command. The 23 after them hold the target
    // window, the options and, as the last byte, the interrupts.
    EXPECT_EQ(part(kTargetAt - 4, 27), (Bytes{1,  0, 0,  0, 1, 0, 0, 0x40, 0, 0, 0xFF, 0x5F, 0, 0,
                                              11, 0, 64, 3, 2, 0, 1, 0,    0, 0, 1,    0,    9}));

    // 99 characters are the longest name that survives; one more is written as an empty name
    // instead of being cut.
    file.run_script = std::string(99, 'n');
    EXPECT_EQ(*parse_parameter_file(encode_parameter_file(file)), file);
    file.run_script += 'n';
    EXPECT_EQ(parse_parameter_file(encode_parameter_file(file))->run_script, "");
}

TEST(ParameterFile, IsRefusedWhenAnythingIsOutOfRange)
{
    const Bytes sound = encode_parameter_file(plain_file());
    const auto result_with = [&](std::size_t at, std::uint8_t value) {
        Bytes bytes = sound;
        bytes[at] = value;
        return parse_parameter_file(bytes).error();
    };
    // Offset 31 is the last digit of "V1.1", so a changed version gets its own message, unlike
    // other damage.
    EXPECT_EQ(result_with(31, '2'), Msg::SetupFileVersion);
    // Several values sit just past a limit: size choice 11 passes in the round trip but 12 does
    // not, history position 9 passes but 10 does not, and a latency of 7 is no multiple of 8.
    const std::pair<std::size_t, std::uint8_t> damages[] = {{0, 't'},
                                                            {kCommandsAt, 0},
                                                            {kCommandsAt + 2, 6},
                                                            {kCommandsAt + 25, 5},
                                                            {kTargetAt + 10, 0},
                                                            {kTargetAt + 10, 12},
                                                            {kTargetAt + 12, 7},
                                                            {kTargetAt + 13, 4},
                                                            {kTargetAt + 14, 0},
                                                            {kTargetAt + 14, 3},
                                                            {kHistoryAt - 1, 0x10},
                                                            {kHistoryAt, 10},
                                                            {kHistoryAt + 3, 0xFF},
                                                            {kHistoryAt + 810, 10}};
    for (const auto& [at, value] : damages)
        EXPECT_EQ(result_with(at, value), Msg::NotSetupFile) << at;
    // The letters go in before a terminating zero and so lengthen the string there. At 33 this
    // makes 100 characters, one over the limit.
    for (const auto& [at, length] : {std::pair{32, 51U}, {33, 100U}}) {
        Bytes bytes = sound;
        bytes.insert(bytes.begin() + at, length, 'x');
        EXPECT_EQ(parse_parameter_file(bytes).error(), Msg::NotSetupFile) << at;
    }
    // Each shorter prefix must fail cleanly, including those cut after a complete heading.
    for (std::size_t size = 0; size < sound.size(); ++size)
        ASSERT_EQ(parse_parameter_file(ByteView(sound).first(size)).error(), Msg::NotSetupFile) << size;
}

TEST(MemoryFile, IsRefusedUnlessItHoldsOnlyBytes)
{
    const std::string header = memory_file_header(MemoryKind::Local, {0x10, 0x1F}, 6);
    EXPECT_EQ(header, "LOCAL MEMORY VERSION 1\nSTART: 000010\nEND  : 00001F\n");
    // The blank line and the closing \x1A are dropped, and 200 digits are split into lines of at
    // most 198, an even number that keeps the digit pairs whole.
    EXPECT_EQ(parse_memory_file(header + "\n" + std::string(200, 'a') + "\x1A")->data,
              (std::vector<std::string>{std::string(198, 'a'), "aa"}));
    // The cases are an odd digit, a carriage return inside a line, a character that is not hex, a
    // heading without its first letter, a missing END line, and an end address of 6 + 20 = 26
    // digits, too long for 64 bits.
    for (const std::string& damaged :
         {header + "012\n", header + "01\r02\n", header + "0g\n", header.substr(1),
          header.substr(0, 37) + "0102\n", header.substr(0, 50) + std::string(20, 'F')})
        EXPECT_FALSE(parse_memory_file(damaged)) << damaged;
}

TEST(MemoryFile, APciImageGoesToTheStartOfLocalMemory)
{
    // Only the length of the PCI range counts. 1FFFFFFF0 to 20000000F is 0x20 bytes and becomes 0
    // to 1F; a longer image than local memory holds ends at 1FFFFF.
    const std::pair<std::string, std::uint64_t> cases[] = {
        {"START: 80000000\nEND  : 800000FF\n", 0xFF},
        {"START: 00000001FFFFFFF0\nEND  : 000000020000000F\n", 0x1F},
        {"START: 00000000\nEND  : 00200000\n", 0x1FFFFF},
        {"START: 00000000\nEND  : FFFFFFFF\n", 0x1FFFFF},
    };
    for (const auto& [lines, end] : cases)
        EXPECT_EQ(load_range(*parse_memory_file("PCI MEMORY VERSION 1\n" + lines), MemoryKind::Local),
                  (MemoryRange{0, end}));
}

TEST(ScriptFile, EndsEachRecordedLineInALineFeedAndPlaysEitherLineEnd)
{
    const Scratch scratch;
    const std::string path = scratch.write("new.scr", "# one\n");
    ASSERT_TRUE(add_to_scriptfile(path, "m 0"));
    ASSERT_TRUE(add_to_scriptfile(path, "12"));
    EXPECT_EQ(read_file(path), "# one\nm 0\n12\n");

    const std::vector<std::string> lines{"m 0", "", "\x1B"};
    // Any carriage returns before a line feed are dropped, so "\r\r\n" is an empty line. A last
    // line without a line feed still counts, and a final line feed adds no empty one.
    for (const std::string_view contents : {"m 0\n\r\n\x1B\n", "m 0\r\n\r\r\n\x1B\r\n", "m 0\r\n\n\x1B"})
        EXPECT_EQ(parse_script(contents), lines) << contents;
}

} // namespace
} // namespace tracova
