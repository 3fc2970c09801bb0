#include "link/setup_codec.h"
#include "simulator/bench_top.h"

namespace tracova {
namespace {

using namespace std::chrono_literals;
using namespace sim::type;
using testing::ElementsAre;
using testing::IsEmpty;
using Packets = std::vector<sim::Packet>;

sim::Packet error(sim::Error code)
{
    return {kError, {static_cast<std::uint8_t>(code)}};
}

Bytes with_text(Bytes bytes, std::string_view text)
{
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

TEST(Requests, RepliesAndErrorReports)
{
    using namespace std::string_view_literals;
    const std::pair<sim::Packet, Packets> dialogue[] = {
        {{kAskMode}, {{kMode, {1}}}},
        {{kMode, {1}}, {{kModeTaken, {1}}}},
        {{kAskInterfaceLevel}, {{kInterfaceLevel, {0, 0, 0, 68}}}},
        {{kAskConfig}, {{kConfig, {0, 0, 0, 0, 8, 0, 0, 0}}}},
        {{kBoardData, {'C', 9}}, {}},
        {{kAskBoardData}, {{kBoardData, with_text({'C', 9, 0, 1, 0x97, 0x19}, "5.40\0VMEbus tracer\0"sv)}}},
        {{kPortSettings, {7, 0, 3, 0, 0}}, {{kPortSettingsTaken}}},
        {{kTriggerOut, {0x02, 0x11}}, {}},
        {{kAskTriggerOut}, {{kTriggerOut, {0x02, 0x11}}}},
        {{kSelectTarget, {3}}, {error(sim::Error::NotConfigured)}},
        {{kSelectTarget, {2}}, {{kDone}}},
        {{kAskTriggerOut}, {{kTriggerOut, {0, 0}}}},
        {{kReconfigure, {3, 22}}, {error(sim::Error::NotConfigured)}},
        {{kReconfigure, {14}}, {{kDone}}},
        {{kAskModels}, {{kModels, {1, 1, 2, 0, 3, 0, 4, 0, 6, 0, 14, 1}}}},
        {{kAskCurrentTarget}, {{kCurrentTarget, {14}}}},
        {{kAskStatus}, {{kStatus, {1, 1, 0, 0, 0, 0}}}},
        {{kAskStoredSetup, {1}}, {error(sim::Error::NoSuchSlot)}},
        {{kCount, Bytes(8)}, {error(sim::Error::NoTrace)}},
        {{0x7E}, {error(sim::Error::BadRequest)}},
        {{kStateOptions, {1}}, {error(sim::Error::BadRequest)}},
        {{kUpload, {0, 0, 0, 0, 0, 1, 17, 0, 0}}, {error(sim::Error::BadRequest)}},
        {{kClearMemory}, {}},
        {{kAskModels}, {{kModels, {1, 1, 2, 1, 3, 0, 4, 0, 6, 0, 14, 0}}}},
    };
    BenchTop bench("vme-p2");
    for (const auto& [request, replies] : dialogue)
        EXPECT_EQ(bench.ask(request), replies) << "request " << std::hex << int{request.type};
    EXPECT_THAT(BenchTop("vme-monitor-only").ask({kRun}), ElementsAre(error(sim::Error::NoTarget)));
}

TEST(Requests, AStoredSetupComesBackAsItWasSent)
{
    BenchTop bench("pci");
    bench.set_address('a', "!00001000-00001FFF");
    bench.program("Count 7 occurences of (a) then\nDelay 5 ms then if (!a) then\nTrigger at 25% of "
                  "trace\nGoto 1\nElse\nHalt\n}\n}\n");
    bench.setup().stat.sample_k = 300;
    swap_programs(bench.setup());
    bench.setup().name = "Ninechars";
    EXPECT_THAT(bench.send_setup(kStoredSetup), IsEmpty());

    EXPECT_THAT(bench.ask({kDeleteSetup, {0}}), IsEmpty());
    EXPECT_THAT(bench.ask({kAskSetupNames}),
                ElementsAre(sim::Packet{kSetupNames, with_text({25, 1, 0, 0}, {"Ninechars\0\4", 11})}));
    const SetupRecord fetched = bench.fetch_setup({kAskStoredSetup, {0}});
    EXPECT_EQ(encode_setup(fetched, *bench.info.model, fetched.options),
              encode_setup(bench.setup(), *bench.info.model, bench.setup().options));
    EXPECT_EQ(fetched.clock_period, 30'000);

    for (std::size_t stored = 1; stored < sim::kMaxStoredSetups; ++stored)
        bench.send_setup(kStoredSetup);
    EXPECT_THAT(bench.send_setup(kStoredSetup), ElementsAre(error(sim::Error::NoSuchSlot)));
}

TEST(Requests, ARunNeverFallsBackOnTheSetupBeforeADamagedOne)
{
    BenchTop bench;
    EXPECT_THAT(bench.ask({kRunSetup, {'x', 0, 0}}), ElementsAre(error(sim::Error::BadStream)));
    bench.ask({kRun});
    EXPECT_EQ(bench.tracer->targets[0].state, sim::SamplingState::NotRunning);
    EXPECT_EQ(bench.run().back(), sim::SamplingState::Completed);
}

TEST(Requests, TheClockRunsAndSoundsItsAlarm)
{
    BenchTop bench;
    //                   s   m   h   Mon day Feb year    alarm
    Bytes block{14, 0, 58, 59, 23, 1, 28, 2, 0, 0, 5, 0, 0, 2, 29, 0};
    bench.ask({kClock, block});
    block.back() = 2;
    EXPECT_THAT(bench.ask({kClock, block}), IsEmpty());

    EXPECT_THAT(sim::advance(*bench.tracer, 6s), IsEmpty());
    EXPECT_THAT(bench.ask({kAskClock}),
                ElementsAre(sim::Packet{kClock, {14, 0, 4, 0, 0, 2, 29, 2, 0, 0, 5, 0, 0, 2, 29}}));
    EXPECT_EQ(sim::next_wake(*bench.tracer), 7s);
    EXPECT_THAT(sim::advance(*bench.tracer, 7s), ElementsAre(kAlarm, kAlarm));
}

TEST(Requests, TheSelfTestWaitsAtEachFailure)
{
    for (const bool stop : {false, true}) {
        BenchTop bench("vme-p2");
        bench.tracer->faults.self_test = {{0, "Stuck"}};
        const Packets until_failure = bench.ask({kSelfTest, {0, 1, 1, 0, 0, 0, 0, 0, 1}});
        EXPECT_EQ(until_failure.front().data.front(), 5);
        EXPECT_EQ(until_failure.back().data, with_text({1}, {"Stuck", 6}));
        EXPECT_EQ(bench.ask({kSelfTest, {3, stop}}).back().data, (Bytes{4, 2, !stop, 0, 0, 0, 0, 0}));
    }
}

TEST(Requests, TheTerminalEchoesAndAnswers)
{
    std::string screen;
    for (const sim::Packet& packet : BenchTop().ask({kText, with_text({}, "statuz\bs\r")}))
        screen += text_of(packet.data);
    EXPECT_EQ(screen, "statuz\bs\r\nVME: not running\r\nTRACER> ");
}

} // namespace
} // namespace tracova
