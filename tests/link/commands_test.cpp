#include "link_fixture.h"

#include "link/commands.h"
#include "link/exerciser_commands.h"
#include "link/monitor_commands.h"
#include "link/reports.h"
#include "link/tracer_status.h"
#include "link/wire/watchdog.h"
#include "records/violation_list.h"

#include <fmt/core.h>

namespace tracova {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;
using Command = TracerCommand;

class Commands : public LinkTest {
protected:
    void SetUp() override { ASSERT_TRUE(connect()); }
};

Bytes joined(Bytes head, std::size_t count, std::uint8_t fill)
{
    head.insert(head.end(), count, fill);
    return head;
}

TEST_F(Commands, SendTheirFieldsInTheTracersOrder)
{
    DriveBlock drive;
    drive.fill(9);
    const std::vector<std::pair<std::function<Msg()>, sim::Packet>> cases{
        {[] { return set_eco(3, 'C'); }, {0x99, {'C', 3}}},
        {[] {
             return set_state_options({1, 2, 3});
         },
         {0x9A, {3, 1, 2}}},
        {[] { return set_trig_out_opt(0x1234); }, {0x8C, {0x34, 0x12}}},
        {[] { return set_clock(ClockBlock{}, ClockOperation::SetTime); }, {0x98, joined({14}, 15, 0)}},
        {[] { return set_led_display(FrontDisplay::Text, "Hi"); }, {0x8B, {0, 'H', 'i', 0}}},
        {[] { return set_vqzm_modes({.enabled = true, .manualClear = false, .lockOnFirst = true}); },
         {0xBB, {0, 0, 1, 0}}},
        {[&] { return put_drive_pars(drive, 5); }, {0xC3, joined({5, 39}, 39, 9)}},
        {[] {
             return put_sysctrl_pars({1, 0x0203, 4});
         },
         {0xCD, {2, 3, 0, 4}}},
        {[] { return drive_memory_cmd(1, 0x02030405, true, 6); }, {0xC1, {1, 2, 3, 4, 5, 1, 0, 0, 0, 6}}},
        {[] { return pgxr_put_cmd("ab", true); }, {0xD4, {'a', 'b', '\r', 0}}},
        {[] {
             return vgxr_write(1, Bytes{7, 8});
         },
         {0xD1, {0, 0, 0, 1, 0, 2, 7, 8, 0x04}}},
    };
    tracer->faults.intercept = [](sim::Tracer&, const sim::Packet&) { return true; };
    for (const auto& [command, expected] : cases) {
        EXPECT_EQ(command(), Msg::None);
        EXPECT_EQ(drain_output(), Msg::None);
        EXPECT_EQ(requests.back(), expected);
    }
    EXPECT_EQ(pgxr_put_cmd(std::string(252, 'x'), false), Msg::BadArgument);

    exit_comm();
    for (const auto& [command, expected] : cases)
        EXPECT_EQ(command(), Msg::TracerOffLine);
}

TEST_F(Commands, ReadRepliesWithinThePacketAndTheDestination)
{
    answer(Command::AskTriggerOut, {{0x8C, {0x34, 0x12}}});
    EXPECT_EQ(*get_trig_out_opt(), 0x1234);
    answer(Command::AskClock, {{0x98, joined({200}, 200, 5)}});
    EXPECT_THAT(*get_clock(), testing::Each(5));
    answer(Command::AskEco, {{0x99, {'B', 2, 0, 0, 0, 7, 'v', 0, 'p'}}});
    EXPECT_EQ(get_eco().error(), Msg::MissingReply);

    SlaveBlock slave{1, 2, 3};
    answer(Command::AskSlave, {{0xC6, {30, 9, 9}}});
    EXPECT_EQ(get_vgxr_slave(slave), Msg::MissingReply);
    EXPECT_EQ(slave, (SlaveBlock{1, 2, 3}));
    answer(Command::AskSlave, {{0xC6, {2, 9, 9}}});
    EXPECT_EQ(get_vgxr_slave(slave), Msg::None);
    EXPECT_EQ(slave, (SlaveBlock{9, 9, 3}));

    ViolationStatus monitor;
    answer(Command::AskViolationModes, {{0xBB, {1, 0, 1, 0, 0}}});
    EXPECT_EQ(get_vqzm_modes(monitor), Msg::None);
    EXPECT_TRUE(monitor.enabled && !monitor.manualClear && monitor.clearOnRun && !monitor.lockOnFirst);
}

TEST_F(Commands, BlockTransfersSpanPackets)
{
    answer(Command::MemoryRead, {{0xD2, {1, 0xFF, 0xFF}}, {0xD2, {3, 4, 5, 0x04}}});
    EXPECT_THAT(*vgxr_read(0, 4), ElementsAre(1, 0xFF, 3, 4));
    answer(Command::MemoryRead, {{0xD2, {1, 2, 7}}});
    EXPECT_EQ(vgxr_read(0, 4).error(), Msg::BadDelimiter);

    answer(Command::MemoryWrite, {});
    EXPECT_EQ(vgxr_write(0, Bytes(400, 1)), Msg::None);
    EXPECT_THAT(received(Command::MemoryWrite), ElementsAre(SizeIs(207), SizeIs(201), Bytes{0x04}));
}

TEST_F(Commands, StatisticsKeepTheRunMarkAndLeaveTheSetupsOptionsAlone)
{
    WindowHub& window = *current_setups[ModelId::Vme];
    const std::uint32_t options = window.trace->setup->options;
    answer(Command::StatRun, {});
    EXPECT_EQ(stat_tracer_command(StatCommand::Run, window), Msg::None);
    EXPECT_EQ(drain_output(), Msg::None);
    EXPECT_EQ(tracer->targets[0].setup.options, options | 0x6000);
    EXPECT_EQ(window.trace->setup->options, options);
    EXPECT_EQ(check_targetstate(ModelId::Vme), SamplingState::Counting);

    // Counters that nobody takes fill the pool.
    for (int i = 0; i < 200; ++i)
        sim::send(*tracer, packet(Command::Statistics, {0}));
    EventDelay(100);
    EXPECT_EQ(stat_tracer_command(StatCommand::Halt, window), Msg::None);
    EXPECT_FALSE(check_statrunning());
    pump(Milliseconds(2000));
    EXPECT_THAT(received(Command::StatHalt), SizeIs(1));
}

TEST_F(Commands, ReportsReachTheirOwners)
{
    EXPECT_TRUE(dispatch_packet({Command::SamplingStatus, {2, 9, 0, 0, 0, 7}}));
    EXPECT_THAT(get_status_info(), ElementsAre(SamplingState{2}, SamplingState{9}, SamplingState{},
                                               SamplingState{}, SamplingState{}, SamplingState{}));
    EXPECT_EQ(sampling_state_text(SamplingState{9}), "");
    EXPECT_TRUE(dispatch_packet({Command::Error, {5}}));
    EXPECT_THAT(boxes, ElementsAre(tracer_error(5)));
    EXPECT_FALSE(dispatch_packet({Command::DriveReport, {}}));
    // After an outage, until the next connection, it ends a reply that nobody waits for any more.
    set_gone_offline();
    EXPECT_TRUE(dispatch_packet({Command::Error, {14}}));
    EXPECT_THAT(boxes, ElementsAre(tracer_error(5)));
}

TEST_F(Commands, ABoardStatusKeepsTheTemperatureAndTellsWhatItWas)
{
    std::vector<std::pair<bool, bool>> shown;
    link_events().board_status = [&](bool temperature_ok, bool was_ok) {
        EXPECT_EQ(krn752_checktempstatusinfo(), temperature_ok);
        shown.emplace_back(temperature_ok, was_ok);
    };
    for (const std::uint8_t report : {1, 0, 0, 1})
        EXPECT_TRUE(dispatch_packet({Command::BoardStatus, {report}}));
    EXPECT_TRUE(dispatch_packet({Command::BoardStatus, {}}));
    EXPECT_THAT(shown,
                ElementsAre(Pair(true, true), Pair(false, true), Pair(false, false), Pair(true, false)));
    EXPECT_TRUE(krn752_checktempstatusinfo());
}

TEST_F(Commands, ConsoleReportsAreTakenApart)
{
    using namespace std::string_view_literals;
    std::string seen;
    link_events().console_text = [&](std::string_view text, char end) {
        seen += fmt::format("<{}|{:d}>", text, end);
    };
    link_events().console_status = [&](std::string_view text) { seen += fmt::format("[{}]", text); };
    link_events().console_prompt = [&](char prompt, auto arguments) {
        seen += fmt::format("({}{})", prompt, arguments.value_or("-"));
    };
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"abc\027A\0"sv, "<abc|99>(A-)"},
        {"abc\n\0"sv, "<abc|10>"},
        {"no end"sv, "<no end|100>"},
        {"\030ok\0"sv, "[ok]"},
        {"\031line\n\0"sv, "<line|10>"},
        {"\032Bx y\0"sv, "(Bx y)"},
        {"\03550%\r\0"sv, "<50%|13>"},
        {"\035"sv, "<|13>"},
        {""sv, ""},
        // Out of its command loop, the exerciser is not heard until it marks a prompt again.
        {"\027Y\0"sv, "(Y-)"},
        {"\nPCI: \0"sv, ""},
        {"PCI: \0"sv, ""},
        {"\027A\0"sv, "(A-)"},
        {"back\027A\0"sv, "<back|107>(A-)"},
    };
    for (const auto& [report, expected] : cases) {
        seen.clear();
        dispatch_packet({Command::Console, {report.begin(), report.end()}});
        EXPECT_EQ(seen, expected);
    }
    EXPECT_THAT(received(Command::Console), ElementsAre(Bytes{'@', '\r', 0}));
}

} // namespace
} // namespace tracova
