#include "records/model_record.h"
#include "simulator/monitors/statistics.h"
#include "simulator/monitors/violation_monitor.h"
#include "simulator/tracer.h"

#include <gmock/gmock.h>

#include <numeric>

namespace tracova::sim {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// A board whose time the test winds on, with the packets that it sends taken straight from its queue.
class Bench {
public:
    explicit Bench(std::string_view board) : tracer_(std::move(*make_tracer(*find_board(board)))) {}

    Tracer& tracer() { return *tracer_; }
    Target& target() { return *current_target(*tracer_); }
    StatisticsSettings& settings() { return target().setup.active().statistics; }
    ViolationMonitor& monitor() { return *find_extension<ViolationMonitor>(*tracer_); }

    void request(std::uint8_t type, Bytes data = {}) { handle_request(*tracer_, {type, std::move(data)}); }

    /// The data of the packets of one type that have been sent by the end of this time.
    std::vector<Bytes> sent(std::uint8_t type, Time duration = {})
    {
        std::vector<Bytes> found;
        for (const Time end = tracer_->now + duration;; tracer_->now += 50ms) {
            for (const auto& extension : tracer_->extensions)
                if (const auto due = extension->next_wake(); due && *due <= tracer_->now)
                    extension->wake(*tracer_);
            for (const Outgoing& queued : std::exchange(tracer_->link.queue, {}))
                if (queued.packet.type == type)
                    found.push_back(queued.packet.data);
            if (tracer_->now >= end)
                return found;
        }
    }

    Counters first_counters(Function function)
    {
        settings().function = static_cast<std::uint8_t>(function);
        request(type::kRunStatistics);
        const Bytes report = sent(type::kCounters, 3s).at(0);
        ByteReader in(report);
        Counters counters{};
        EXPECT_EQ(in.u8(), counters.size());
        for (std::uint32_t& counter : counters)
            in.read_be(counter);
        return counters;
    }

private:
    std::unique_ptr<Tracer> tracer_;
};

TEST(SimulatedStatistics, CountTheEventsOfTheSetupInTheTraffic)
{
    Bench bench("vme");
    BusCycle other_master = read_cycle(0x2000, 0);
    other_master.master = 0;
    bench.tracer().script = {
        {write_cycle(0x1000, 1), read_cycle(0x1000, 1), read_cycle(0x1000, 2), other_master},
        AfterScript::Repeat};
    const int write_bit = find_field(*bench.target().model, "WRITE*")->bits.front();
    bench.target().setup.active().events[1].care[write_bit / 8] =
        static_cast<std::uint8_t>(1 << write_bit % 8);
    bench.settings() = {.flags = kSampleLimit, .sample_k = 4, .counted = {2, 1, 0, 99}};

    EXPECT_THAT(bench.first_counters(Function::EventCounting),
                ElementsAre(4096, 1024, 4096, 0, 0, 0, 0, 0, 0, 1024, 0, 0, 3072, 0, 0, 0, 0));
}

TEST(SimulatedStatistics, RatesAndTheProfileFollowFromTheCycles)
{
    Bench bench("pci");
    BusCycle first = {
        .access = Access::Write, .master = 1, .more = true, .wait_states = 1, .gap = 180ns, .length = 90ns};
    BusCycle second = {.access = Access::Write, .master = 1, .beat = 1, .gap = 0ns, .length = 30ns};
    bench.tracer().script = {{first, second}, AfterScript::Repeat};
    bench.settings().seconds = 1;

    EXPECT_THAT(bench.first_counters(Function::TransferRate),
                ElementsAre(33'333'333, 0, 6'666'667, 0, 0, 0, 1000, 0, 0, 0, 26'666'667, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(bench.first_counters(Function::Profile),
                ElementsAre(33'333'333, 13'333'333, 6'666'667, 6'666'667, 5000, 50, 200, 26'666'667, 1000, 0,
                            0, 0, 0, 0, 0, 0, 0));
}

TEST(SimulatedStatistics, ReportOnceAnIntervalBetweenRunAndHalt)
{
    Bench bench("vme");
    bench.request(type::kExitStatistics);
    bench.request(type::kRunStatistics);
    EXPECT_EQ(bench.target().state, SamplingState::Statistics);
    EXPECT_EQ(bench.sent(type::kCounters, 7s).size(), 3U);

    bench.request(type::kHaltStatistics);
    EXPECT_EQ(bench.target().state, SamplingState::NotRunning);
    EXPECT_THAT(bench.sent(type::kCounters, 7s), IsEmpty());

    bench.request(type::kContinueStatistics);
    EXPECT_EQ(bench.sent(type::kCounters, 3s).size(), 1U);
    bench.request(type::kExitStatistics);
    EXPECT_EQ(bench.target().state, SamplingState::NotRunning);
}

TEST(SimulatedStatistics, CanWaitForTheTrigger)
{
    Bench bench("vme");
    bench.tracer().script = {{}, AfterScript::Quiet};
    bench.settings().flags = kStartOnTrigger;
    bench.request(type::kRunStatistics);
    EXPECT_THAT(bench.sent(type::kCounters, 5s), IsEmpty());
    inject_cycle(bench.tracer(), read_cycle(0, 0));
    EXPECT_EQ(bench.sent(type::kCounters, 3s).size(), 1U);
}

TEST(SimulatedStatistics, InStateModeEverySampleHasABusLevel)
{
    constexpr std::size_t kFirstLevel = 9, kUnknownLevel = 13;
    Bench bench("vme");
    ASSERT_EQ(bench.settings().pci_mode & kSampleTiming, 0);
    const StatisticsSettings limits[] = {{.seconds = 1},
                                         {.seconds = 7},
                                         {.flags = kSampleLimit, .sample_k = 3},
                                         {.flags = kSampleLimit, .sample_k = 1000}};
    for (const StatisticsSettings& limit : limits) {
        bench.settings() = limit;
        const Meter meter = make_meter(bench.tracer().board, bench.target());
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            Traffic traffic = open_traffic(bench.tracer(), bench.target());
            traffic.random = {seed};
            for (int report = 0; report < 3; ++report) {
                const Counters counters = measure(meter, traffic).counters;
                const auto levels = std::span(counters).subspan(kFirstLevel, 4);
                ASSERT_EQ(std::accumulate(levels.begin(), levels.end(), std::uint64_t{0}), counters[0])
                    << +limit.seconds << " s, " << limit.sample_k << "k, seed " << seed << ", report "
                    << report;
                ASSERT_EQ(counters[kUnknownLevel], 0U);
            }
        }
    }
}

Bytes status(std::uint8_t first_byte)
{
    return {first_byte, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
}

TEST(SimulatedMonitor, LatchesAsItsModesSay)
{
    Bench bench("pci-monitor");
    bench.monitor().spontaneous = false;
    const auto reports_of = [&](std::initializer_list<int> rules) {
        for (const int rule : rules)
            bench.monitor().violate(bench.tracer(), rule);
        return bench.sent(type::kViolationReport, 1s);
    };
    EXPECT_THAT(reports_of({0}), IsEmpty()) << "disabled";
    bench.request(type::kEnableMonitor);
    EXPECT_THAT(reports_of({0, 0, 17, 5}), ElementsAre(status(0xFE), status(0xDE)));

    bench.request(type::kViolationMask, {0x02, 0, 0, 0, 0, 0});
    bench.request(type::kMonitorModes, {1, 1, 1, 0});
    EXPECT_THAT(reports_of({4, 0, 5}), ElementsAre(status(0xFF), status(0xEF), status(0xEE)))
        << "a masked rule does not lock";
    bench.request(type::kRun);
    EXPECT_THAT(reports_of({}), ElementsAre(status(0xFF)));

    bench.request(type::kMonitorModes, {0, 0, 0, 1});
    EXPECT_THAT(reports_of({0}), ElementsAre(status(0xFE), status(0xFF)));
    bench.request(type::kAskMonitorModes);
    EXPECT_THAT(bench.sent(type::kMonitorModes), ElementsAre(Bytes{1, 0, 0, 0, 1}));
}

TEST(SimulatedMonitor, ATimingBoardReversesItsBitsAndFindsViolationsByItself)
{
    Bench bench("vme-timing-monitor");
    bench.request(type::kEnableMonitor);
    bench.monitor().violate(bench.tracer(), 0);
    EXPECT_THAT(bench.sent(type::kViolationReport), ElementsAre(status(0x7F)));
    EXPECT_GE(bench.sent(type::kViolationReport, 60s).size(), 3U);
}

} // namespace
} // namespace tracova::sim
