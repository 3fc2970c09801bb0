/*
 * Feeds hand-made counter packets to the statistics engine and checks the bars, markers, history
 * and sample line that come out. The first counter of a packet is the one that event counts are
 * shared out over, and element n shows counter n or a value worked out from several. The fixture
 * keeps one engine and one measurement. measure() chooses the function and restarts the engine,
 * feed() passes one packet through it, and bar() and markers() read the result. Shares are held in
 * hundredths of a percent, so 2500 stands for 25%.
 */
#include "board.h"
#include "monitors/statistics/engine.h"
#include "monitors/statistics/simulation.h"
#include "support/scratch.h"

#include <gmock/gmock.h>

namespace tracova {
namespace {

using namespace std::chrono_literals;
using enum StatFunction;
using testing::ElementsAre;
using testing::FieldsAre;

// Lays the counters out as a packet: one byte with their number, then each as four bytes, the
// highest first.
Bytes packet_of(const std::vector<std::uint32_t>& counters)
{
    ByteWriter out;
    out.u8(static_cast<std::uint8_t>(counters.size()));
    for (const std::uint32_t counter : counters)
        out.be(counter);
    return out.bytes;
}

class Engine : public testing::Test {
protected:
    void measure(StatFunction function, ModelId model = ModelId::Vme, std::uint32_t flags = 0)
    {
        // The restart follows the new settings, so that no values from the function measured
        // before mix with the new ones.
        measurement = {model, {.function = function, .flags = flags}, 30'000};
        restart_statistics(engine);
    }

    void feed(const std::vector<std::uint32_t>& counters)
    {
        ASSERT_TRUE(take_stat_packet(engine, measurement, packet_of(counters)));
    }

    /// The bar's value and the two lines under it.
    std::tuple<std::int64_t, std::string, std::string> bar(int element) const
    {
        const StatDisplayElement& shown = engine.elements.at(element);
        return {shown.current, shown.labelLine1, shown.labelLine2};
    }

    /// Maximum, average and minimum.
    std::array<std::int64_t, 3> markers(int element) const
    {
        const StatDisplayElement& shown = engine.elements.at(element);
        return {shown.maximum, shown.average, shown.minimum};
    }

    FakeClock clock;
    // Every test starts on this board. One that needs another declares its own ConnectedBoard,
    // which gives this one back at the end of its scope.
    ConnectedBoard board{kVmeTracer};
    StatEngine engine;
    Measurement measurement;
};

TEST_F(Engine, ShowsCountsAsSharesOfTheTimeBase)
{
    // 199 of 2000 is 9.95%, held as 995. The text has one decimal below ten percent, and rounding
    // carries this one over to "10%".
    feed({2000, 500, 6, 198, 199});
    EXPECT_THAT(bar(1), FieldsAre(2500, "25%", "500"));
    EXPECT_THAT(bar(2), FieldsAre(30, "0.3%", "6"));
    EXPECT_THAT(bar(3), FieldsAre(990, "9.9%", "198"));
    EXPECT_THAT(bar(4), FieldsAre(995, "10%", "199"));
    EXPECT_EQ(samples_text(engine, measurement), "Total number of samples : 2000");

    // The largest counts must survive the scaling to 10000, which does not fit in 32 bits. After
    // them, a share above 100% is shown as it is, and a time base of zero gives zero instead of a
    // division.
    feed({0xFFFFFFFF, 0xFFFFFFFF});
    EXPECT_THAT(bar(1), FieldsAre(10000, "100%", "4294967295"));
    feed({1000, 7000});
    EXPECT_THAT(bar(1), FieldsAre(70000, "700%", "7000"));
    feed({0, 7});
    EXPECT_THAT(bar(1), FieldsAre(0, "0.0%", "7"));
    EXPECT_EQ(engine.elements[2].history.size(), 1U) << "a short packet leaves the higher counters alone";
}

TEST_F(Engine, ReadsOnlyWhatThePacketHolds)
{
    Bytes packet = packet_of({1000, 100, 200, 300});
    // The last byte of the counter 300 is gone. The whole counters before it still count, 200 of
    // 1000 for element 2, while element 3 gets no value.
    packet.resize(packet.size() - 1);
    EXPECT_TRUE(take_stat_packet(engine, measurement, packet));
    EXPECT_EQ(engine.elements[2].current, 2000);
    EXPECT_TRUE(engine.elements[3].history.empty());

    // None of these holds a time base: the first three lack four bytes after the number of
    // counters, and the last announces no counters.
    for (const Bytes& cut : {Bytes{}, Bytes{17}, Bytes{17, 0, 0, 1}, Bytes{0, 0, 0, 0, 1}})
        EXPECT_FALSE(take_stat_packet(engine, measurement, cut));
    feed(std::vector<std::uint32_t>(40, 5));
    EXPECT_EQ(engine.elements.back().current, 10000);
}

TEST_F(Engine, MarkersFollowTheValuesUntilTheyAreReset)
{
    feed({1000, 400});
    EXPECT_THAT(markers(1), ElementsAre(4000, 4000, 4000));
    // The average weighs each packet by its time base: 900 counts in 5000 give 1800, where the
    // mean of 4000, 1000 and 2000 would be 2333.
    feed({3000, 300});
    feed({1000, 200});
    EXPECT_THAT(markers(1), ElementsAre(4000, 1800, 1000));

    // A reset starts the chosen markers from the latest value, 2000, and leaves the minimum. The
    // next packet makes the average 500 of 2000, which is 2500.
    reset_markers_now(engine, {.maximum = true, .average = true});
    EXPECT_THAT(markers(1), ElementsAre(2000, 2000, 1000));
    feed({1000, 300});
    EXPECT_THAT(markers(1), ElementsAre(3000, 2500, 1000));
}

TEST_F(Engine, TheAutomaticResetKeepsItsBeatAndOutlivesARestart)
{
    // Sends a peak of 90%, lets the pause go by and sends 10%. The peak is gone if a reset fell
    // due in between.
    const auto peak_survives = [&](std::chrono::seconds pause) {
        feed({100, 90});
        clock.sleep(pause);
        feed({100, 10});
        return engine.elements[1].maximum == 9000;
    };
    reset_markers_every(engine, {.maximum = true}, 10);
    // Resets are due at 10, 20, 30 and 40 seconds. The late one at 35 does not move the next to
    // 45: the peak sent at 40 is gone at 41.
    EXPECT_FALSE(peak_survives(35s));
    EXPECT_TRUE(peak_survives(5s));
    EXPECT_FALSE(peak_survives(1s));

    restart_statistics(engine);
    EXPECT_FALSE(peak_survives(11s));
    // An interval of zero still resets, even after two seconds. The call below, which names no
    // marker, is what ends the automatic reset.
    reset_markers_every(engine, {.maximum = true}, 0);
    EXPECT_FALSE(peak_survives(2s));
    reset_markers_now(engine, {});
    EXPECT_TRUE(peak_survives(100s));
}

TEST_F(Engine, TheHistoryDropsItsOldestValue)
{
    // With a time base of 10000 each value equals its count, so the 99 places end up holding 2 to
    // 100.
    for (std::uint32_t count = 1; count <= 100; ++count)
        feed({10000, count});
    const auto& history = engine.elements[1].history;
    EXPECT_THAT(std::tuple(history.size(), history.front(), history.back()), FieldsAre(99, 2, 100));
}

TEST_F(Engine, AccumulatingShowsTheTotals)
{
    measure(EventCounting, ModelId::Vme, kStatAccumulate);
    // The totals outgrow 32 bits: 5000000007 of 8000000000 is 62.5%, shown as 63%. The history
    // keeps each packet's own share, 10000 and then 2500.
    feed({4'000'000'000, 4'000'000'000});
    feed({4'000'000'000, 1'000'000'007});
    EXPECT_THAT(bar(1), FieldsAre(6250, "63%", "5000000007"));
    EXPECT_THAT(engine.elements[1].history, ElementsAre(10000, 2500));
    EXPECT_EQ(samples_text(engine, measurement), "Total number of samples : 8000000000");
}

TEST_F(Engine, RatesAreRoundedAndTotalledByTheProgram)
{
    measure(BusTransferRate);
    // Rates are the counter divided by 10000 and rounded: 14'999 gives 1 and 4'999 gives 0.
    // Element 5 ignores its own 777 and adds up counters, the eighth among them, before rounding:
    // 124'476'787 gives 12448, where the rounded parts make 12447. Element 13 adds two full
    // counters, which needs more than 32 bits.
    feed(
        {1, 14'999, 4'999, 123'456'789, 0, 777, 0, 0, 1'000'000, 0xFFFFFFFF, 0xFFFFFFFF, 0, 0, 777, 0, 0, 0});
    EXPECT_THAT(bar(1), FieldsAre(1, "0.01", "MXfer/s"));
    EXPECT_THAT(bar(2), FieldsAre(0, "0.00", "MXfer/s"));
    EXPECT_THAT(bar(3), FieldsAre(12346, "123.46", "MXfer/s"));
    EXPECT_THAT(bar(5), FieldsAre(12448, "124.48", "MXfer/s"));
    EXPECT_THAT(bar(13), FieldsAre(858993, "8589.93", "MXfer/s"));
}

TEST_F(Engine, ARateAverageRestartsFromOnePacket)
{
    measure(BusTransferRate);
    reset_markers_now(engine, {.average = true});
    feed({50'000, 9'000'000});
    feed({50'000, 1'000'000});
    EXPECT_EQ(engine.elements[1].average, 500);
    // The rates are 900, 100 and 300. After the reset the average starts from the latest, 100, so
    // the next packet makes it 200.
    reset_markers_now(engine, {.average = true});
    feed({50'000, 3'000'000});
    EXPECT_EQ(engine.elements[1].average, 200);
    EXPECT_EQ(engine.elements[5].average, 200);
}

TEST_F(Engine, TheBoardDecidesWhichBarIsTheEfficiency)
{
    for (const auto& [config, model, element] : {std::tuple{kEarlyPciTracer, ModelId::Pci, 3},
                                                 {kRevisedPciTracer, ModelId::Pci, 4},
                                                 {kPciBoard, ModelId::Pci752, 4}}) {
        const ConnectedBoard pci(config);
        measure(BusUtilization, model);
        // Counters 3 and 4 are equal, so the bar that is not the efficiency, number 7 - element,
        // reads 50 of 1000 on every board. The efficiency of 25% fits 100 out of 400.
        feed({1000, 400, 100, 50, 50});
        EXPECT_THAT(bar(element), FieldsAre(2500, "25%", ""));
        EXPECT_THAT(bar(7 - element), FieldsAre(500, "5.0%", "50"));
    }
}

TEST_F(Engine, TheProfileRefersToTheClocksOfTheInterval)
{
    const ConnectedBoard pci(kPciBoard);
    const std::vector<std::uint32_t> counters{80'000, 20'000, 10'000,     5'000, 5'000,
                                              105,    1'234,  44'440'000, 1,     500'000'000};
    measure(PciProfile, ModelId::Pci752);
    feed(counters);
    // 20000 is 40% of the 50000 clocks of the interval, not of the 80'000 in the first counter.
    EXPECT_THAT(bar(1), FieldsAre(4000, "20000", "40%"));
    EXPECT_THAT(bar(4), FieldsAre(5000, "", "50%"));
    EXPECT_THAT(bar(5), FieldsAre(105, "1.05", ""));
    EXPECT_THAT(bar(7), FieldsAre(4444, "44.44", "MByte/s"));
    EXPECT_EQ(samples_text(engine, measurement), "Total number of samples : 50000");

    // Without a clock period there are no clocks to refer to, and the share falls to zero while
    // the count stays.
    measurement.clock_period = 0;
    feed(counters);
    EXPECT_THAT(bar(1), FieldsAre(0, "20000", "0.0%"));

    // Now the first counter is the base, even with no clock period: 20000 of 80'000 is 25%.
    measurement.settings.pci_mode = kSamplingTiming;
    feed(counters);
    EXPECT_THAT(bar(1), FieldsAre(2500, "20000", "25%")) << "clock sampling has its own time base";
}

TEST_F(Engine, SimulatedPacketsAreConsistent)
{
    // The fixed seed makes all fifty rounds repeatable.
    Random random(1);
    const auto simulate = [&] {
        take_stat_packet(engine, measurement, simulated_stat_packet(measurement, random));
    };
    for (int round = 0; round < 50; ++round) {
        measure(EventCounting);
        simulate();
        // Every sample has one bus level, so the counts of all levels, the unknown one included,
        // must add up to the time base.
        std::uint64_t levels = 0;
        for (int element = kFirstBusLevelElement; element <= kUnknownLevelElement; ++element)
            levels += engine.counters[element].lastCount;
        EXPECT_EQ(levels, engine.counters[1].lastTimeBase);

        const ConnectedBoard pci(kPciBoard);
        for (const StatFunction function : {PciProfile, BusTransferRate}) {
            measure(function, ModelId::Pci752);
            simulate();
            EXPECT_EQ(engine.counters[1].lastTimeBase, 32766U);
        }
        measure(BusUtilization, ModelId::Pci752);
        simulate();
        EXPECT_LE(engine.elements[kEfficiencyElement].current, 10000);
    }
}

} // namespace
} // namespace tracova
