#include "simulator/exerciser/pci_interpreter.h"
#include "simulator/exerciser/vme_machine.h"

#include <utility>

#include <gmock/gmock.h>

namespace tracova::sim {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

struct PciInterpreter : testing::Test {
    PciSession session;

    /// What the last of the inputs brings, with '|' for each packet's mark.
    std::string after(std::initializer_list<std::string_view> inputs)
    {
        for (const std::string_view input : inputs) {
            session.output.clear();
            take_console_input(session, input);
            for (Work* work : {&session.job, &session.dma}) {
                for (int slice = 0; slice < 50 && *work; ++slice) {
                    if (!(*work)())
                        *work = {};
                }
            }
        }
        std::string text;
        for (const Packet& packet : session.output)
            text += ByteReader(packet.data).c_string();
        std::ranges::replace_if(
            text, [](char byte) { return byte < ' ' && byte != '\n'; }, '|');
        return text;
    }
};

TEST_F(PciInterpreter, KeepsWhatIsWrittenInEverySpace)
{
    EXPECT_THAT(after({"f 100000000 10000000F 4142 m 2\r", "d 100000000\r"}),
                HasSubstr("0000000100000000: 41424142 "));
    EXPECT_THAT(after({"q", "m 10 i 1\r", "7\r", "p"}), EndsWith("00000010: 07  |3"));
    EXPECT_THAT(after({"q", "c 10 13 7\r"}),
                HasSubstr("failed at 00000010: read 00000000, expected 00000007"));
    EXPECT_THAT(after({"w 10 m 4 b\r", "7\r", "q"}), EndsWith("|A"));
    EXPECT_THAT(after({"y", "c 10 13 7\r"}), HasSubstr("Compare completed"));
    EXPECT_THAT(after({"dma 10 13 40\r"}), EndsWith("|DMA 1PCI: |0|DMA 0"));
    EXPECT_THAT(after({"ll 41 42\r", "AB\n", "CD", "ls 40 43\r"}),
                HasSubstr("|=00000040 00000043|07ABCD00\n|Save completed"));
    EXPECT_THAT(after({"target 1 4000 2000\r", "m 4040\r"}), EndsWith("00CDAB07  |5"));
}

TEST_F(PciInterpreter, EscapeLeavesEveryPrompt)
{
    const std::pair<std::string_view, std::string_view> cases[] = {{"d 0\r", "|1"},
                                                                   {"d 000000000\r", "|2"},
                                                                   {"lm 0 2\r", "|4"},
                                                                   {"w 000000000 m 1\r", "|6"},
                                                                   {"scan\r", "|9"},
                                                                   {"t 0 FF o 0\r", "|:"},
                                                                   {"l 0 1\r", "|<"},
                                                                   {"ll 0 1\r", "|;"},
                                                                   {"s 0 FFFFF\r", "|>"},
                                                                   {"d 1800 c\r", "|?"},
                                                                   {"f 2 1 0\r", "Bad"},
                                                                   {"what\r", "Unknown"},
                                                                   {"d 0 m 4 s r FFFFFFFF\r", "|:"}};
    for (const auto& [line, expected] : cases) {
        EXPECT_THAT(after({line}), HasSubstr(expected));
        EXPECT_THAT(after({"\x1B"}), EndsWith("PCI: |0")) << line;
    }
    EXPECT_THAT(after({"l 0 1\r", "\r"}), EndsWith("Load aborted\nPCI: |0"));
}

TEST_F(PciInterpreter, ACycleSequenceReadsWithoutLookingAtTheData)
{
    EXPECT_THAT(after({"q 10 17\r"}), HasSubstr("completed"));
    ASSERT_EQ(session.bus.cycles.size(), 2U);
    EXPECT_EQ(std::pair(session.bus.cycles[1].access, session.bus.cycles[1].address),
              std::pair(Access::Read, 0x14UL));
}

TEST_F(PciInterpreter, EchoesItsSettingsUntilItIsReset)
{
    EXPECT_THAT(after({"opt 1 64 16 0 0 1 0\r", "target 1 200000\r", "int cab\r", "intoff b\r", "@\r"}),
                HasSubstr("|opt 64 16 0 0 1 0|target 1 200000 200000|int a c"));
    reset_pci_session(session);
    EXPECT_THAT(after({"@\r"}), HasSubstr("|opt 0 0 0 0 0 0|target 0|int PCI"));
}

struct VmeExerciserMachine : testing::Test {
    VmeMachine machine;

    std::vector<Packet> after(const Packet& request)
    {
        machine.handle(request);
        machine.run_slice();
        return std::exchange(machine.output, {});
    }

    /// Changes bytes of a command's record and starts it.
    std::vector<Packet> start(std::uint8_t code,
                              std::initializer_list<std::pair<std::size_t, std::uint8_t>> changes)
    {
        Bytes record = after({0xCC, {code}}).at(0).data;
        for (const auto& [offset, value] : changes)
            record[1 + offset] = value;
        record.insert(record.begin(), code);
        after({0xC3, record});
        return after({0xC0, {code}});
    }

    std::vector<Packet> key(std::uint8_t code) { return after({type::kKey, {code}}); }
};

const Packet kAccessDone{0xC4, {3, 0}};
const std::vector<Packet> kDone{{0xC4, {3}}};

TEST_F(VmeExerciserMachine, OnlyAWriteToTheBusGetsAReportOfItsOwn)
{
    const Packet write_and_stay{0xC1, {'=', 0, 0, 0, 0, 1, 1, 2, 3, 4}};
    const Packet unit{0xC2, {0, 0, 0, 0, 1, 2, 3, 4}};
    start(0, {});
    EXPECT_EQ(after(write_and_stay), (std::vector{kAccessDone, unit, kAccessDone}));
    start(8, {});
    EXPECT_EQ(after(write_and_stay), (std::vector{unit, kAccessDone}));

    const auto page = start(1, {{9, 0xF0}});
    EXPECT_EQ(page.size(), 17U);
    EXPECT_EQ(page.back(), (Packet{0xC4, {2, 4}}));
}

TEST_F(VmeExerciserMachine, AnErrorWaitsForAKey)
{
    const auto error = start(2, {{9, 0xF0}, {13, 0xF0}});
    EXPECT_EQ(error,
              (std::vector<Packet>{{0xC4, {2, 4, 0xF0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}}}));
    const BusCycle seen = machine.take_cycles().at(0);
    EXPECT_EQ(std::tuple(seen.address, seen.space, seen.ending),
              std::tuple(0xF0000000U, 0x0D, Ending::BusError));
    EXPECT_EQ(key('R'), error);
    EXPECT_EQ(key(13), kDone);
    EXPECT_TRUE(key(27).empty());
}

TEST_F(VmeExerciserMachine, StepsAndLoops)
{
    EXPECT_TRUE(start(4, {{30, 3}, {31, 2}, {35, 3}}).empty());
    key(13);
    EXPECT_EQ(key(13), (std::vector<Packet>{{0xC4, {1, 12, 0, 0, 0, 2, 0, 0, 0}}}));
    EXPECT_EQ(key(13), kDone);

    EXPECT_TRUE(start(4, {{30, 4}, {31, 0}}).empty());
    EXPECT_EQ(key(27), kDone);
    EXPECT_TRUE(key(27).empty());
}

} // namespace
} // namespace tracova::sim
