#include "board.h"
#include "monitors/statistics/bars.h"
#include "monitors/statistics/graph_layout.h"
#include "monitors/statistics/scales.h"
#include "setup/window/run_checks.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace tracova {
namespace {

using enum StatFunction;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

/// Counts "Read" in the second slot and "Write" in the fourth.
SetupRecord setup_for(StatFunction function, std::uint32_t flags = 0)
{
    SetupRecord setup;
    setup.events = {{.id = 7, .name = "Read"}, {.id = 9, .name = "Write"}};
    setup.stat = {.function = function, .flags = flags, .counted = {kNoEvent, 7, 8, 9}};
    setup.max_events = 4;
    return setup;
}

TEST(Bars, FollowTheModelTheFunctionAndTheBoard)
{
    const struct {
        TracerConfig board;
        ModelId model;
        StatFunction function;
        std::uint32_t flags;
        std::string_view bars;
    } cases[] = {
        {kVmeTracer, ModelId::Vme, EventCounting, 0,
         "None:1 Read:2 None:3 Write:4 Buslev0:9 Buslev1:10 Buslev2:11 Buslev3:12 Unk Level:13 "},
        {kVmeTracer, ModelId::Vme, PciProfile, kStatCountedOnly, "None:1 Read:2 None:3 Write:4 "},
        {kVmeTracer, ModelId::Scsi, BusUtilization, 0, "None:1 Read:2 None:3 Write:4 "},
        {kVmeTracer, ModelId::Vme, BusUtilization, 0, "BBSY*:1 AS*:2 DATA:3 Total DTB:4 "},
        {kVmeTracer, ModelId::Vsb, BusUtilization, 0, "BUSY*:1 ADDRESS:2 DATA:3 Total DTB:4 "},
        {kVmeTracer, ModelId::Vme, BusTransferRate, 0,
         "Buslev0:1 Buslev1:2 Buslev2:3 Buslev3:4 Unk Level:8 Total:5 "},
        {kVmeTracer, ModelId::FbusPh, EventCounting, 0, ""},
        {kPciBoard, ModelId::Pci752, BusTransferRate, kStatMegabytes,
         "GNT#a:9 GNT#b:10 GNT#c:11 GNT#d:12 Unknown GNT#:16 Total:13 "},
        {kEarlyPciTracer, ModelId::Pci, BusUtilization, 0, "Transactions:1 Data:2 Efficiency:3 "},
        {kRevisedPciTracer, ModelId::Pci, BusUtilization, 0,
         "Transactions:1 Data Total:2 Data Burst:3 Efficiency:4 "},
        {kPciBoard, ModelId::Pci752, PciProfile, 0,
         "Wait Cycles / Data Transfer:5 Data Transfers / Transaction:6 Bus Transfer Rate:7 Transactions:1 "
         "Data Total:2 Data Burst:3 Efficiency:4 "},
    };
    for (const auto& each : cases) {
        const ConnectedBoard board(each.board);
        SetupRecord setup = setup_for(each.function, each.flags);
        settle_function(setup.stat, each.model);
        std::string bars;
        for (const StatBar& bar : all_bars(setup, each.model))
            bars += fmt::format("{}:{} ", bar.title, bar.element);
        EXPECT_EQ(bars, each.bars);
    }
    const ConnectedBoard board(kPciBoard);
    EXPECT_THAT(get_bartitles(setup_for(PciProfile), ModelId::Pci752, HistogramType::Single), IsEmpty())
        << "the profile has no single histogram";
}

TEST(Bars, TimeHistoriesSkipEmptySlotsAndGoRound)
{
    const SetupRecord counting = setup_for(EventCounting);
    EXPECT_EQ(shown_bar_from(counting, ModelId::Vsb, 0), 1);
    EXPECT_EQ(shown_bar_after(counting, ModelId::Vsb, 1), 3);
    EXPECT_EQ(shown_bar_after(counting, ModelId::Vsb, 3), 1);
    EXPECT_EQ(shown_bar_from(SetupRecord{}, ModelId::Vsb, 0), std::nullopt);
    EXPECT_EQ(shown_bar_from(counting, ModelId::FbusPh, 0), std::nullopt);

    std::vector<int> round{36};
    while (round.size() < 8)
        round.push_back(*shown_bar_after(setup_for(PciProfile), ModelId::Pci, round.back()));
    EXPECT_THAT(round, ElementsAre(36, 37, 38, 20, 21, 22, 23, 36));
}

TEST(Functions, ALimitedPciTracerOnlyCountsEvents)
{
    const ConnectedBoard board({.tracer_id = 22});
    EXPECT_TRUE(is_selectable(ModelId::Pci752, EventCounting));
    EXPECT_FALSE(is_selectable(ModelId::Pci752, BusUtilization));
    EXPECT_TRUE(is_selectable(ModelId::Vme, BusTransferRate));
    EXPECT_FALSE(is_selectable(ModelId::Vme, PciProfile));
}

TEST(Functions, StartOnTriggerNeedsAProgramThatStoresEverything)
{
    const ConnectedBoard board(kRevisedPciTracer);
    const auto allowed = [](StatFunction function, void (*change)(SeqData&)) {
        SetupRecord setup = setup_for(function);
        change(setup.seq);
        return RequestStartOnTrigger(setup);
    };
    const auto unchanged = [](SeqData&) {};
    const auto details = [](SeqData& seq) { seq.states[1].flags |= kStateTiming; };
    EXPECT_TRUE(allowed(BusTransferRate, unchanged));
    EXPECT_TRUE(allowed(PciProfile, unchanged));
    EXPECT_FALSE(allowed(PciProfile, [](SeqData& seq) { seq.trigger_pos = TriggerPosition::Middle; }));
    EXPECT_FALSE(allowed(PciProfile, [](SeqData& seq) { seq.states[1].store.truth[0] = 0xAAAA; }));
    EXPECT_TRUE(allowed(PciProfile, [](SeqData& seq) { seq.states[1].store.truth[1] = 0; }))
        << "beyond four events";
    EXPECT_FALSE(allowed(BusTransferRate, details));

    const ConnectedBoard early(kEarlyPciTracer);
    EXPECT_FALSE(allowed(PciProfile, unchanged));
    EXPECT_TRUE(allowed(PciProfile, details));
}

TEST(Functions, APciClockOutOfRangeCannotRun)
{
    EXPECT_FALSE(pci_clock_complaint(ModelId::Pci, 18'500'000));
    EXPECT_FALSE(pci_clock_complaint(ModelId::Pci, 35'000'000));
    EXPECT_FALSE(pci_clock_complaint(ModelId::Pci752, 67'500'000));
    EXPECT_FALSE(pci_clock_complaint(ModelId::Vme, 0));
    EXPECT_EQ(pci_clock_complaint(ModelId::Pci, 35'000'001),
              "Cannot run.\nThe PCI bus frequency is higher that 33.3MHz. ");
    EXPECT_EQ(pci_clock_complaint(ModelId::Pci752, 9'999'999),
              "Cannot run.\nThe PCI bus frequency is lower that 10MHz. ");
}

TEST(Scales, TicksClimbTheLadderUpToTheFullScale)
{
    for (const auto& [full_scale, labels] : {std::pair{100, "0 10 20 30 40 50 60 70 80 90 100 "},
                                             {35, "0 5 10 15 20 25 30 35 "},
                                             {150, "0 20 40 60 80 100 120 140 "},
                                             {2, "0 0.2 0.4 0.6 0.8 1.0 1.2 1.4 1.6 1.8 2.0 "}}) {
        AxisRecord axis;
        set_scale_grid(full_scale, axis);
        std::string shown;
        for (const AxisTick& tick : axis.ticks) {
            shown += tick.label + ' ';
            EXPECT_EQ(tick.value, std::lround(std::stod(tick.label) * 100));
        }
        EXPECT_EQ(shown, labels);
    }
}

TEST(Scales, AChangeOfUnitKeepsThePlaceInTheTable)
{
    const ScaleTable bytes = megabyte_scales(ModelId::Pci);
    const ScaleTable transfers = transfer_scales(ModelId::Pci);
    EXPECT_EQ(corresponding_scale(300, bytes, transfers), 35);
    EXPECT_EQ(corresponding_scale(5, bytes, transfers), 1);
    EXPECT_EQ(corresponding_scale(6500, bytes, transfers), 1);
    EXPECT_EQ(corresponding_scale(6500, transfers, bytes), 10);
}

TEST(GraphLayout, BarsShareTheWidthAndValuesStayNearThePlot)
{
    EXPECT_THAT(bar_spacing(500, 4), FieldsAre(86, 30));
    EXPECT_THAT(bar_spacing(500, 1), FieldsAre(100, 199));

    const GraphLayout layout{.plot = {0, 0, 99, 120}, .headroom = 20, .top_value = 10000};
    EXPECT_EQ(y_of_value(layout, 0), 120);
    EXPECT_EQ(y_of_value(layout, 2500), 95);
    EXPECT_EQ(y_of_value(layout, 10000), 20);
    EXPECT_EQ(y_of_value(layout, std::int64_t{1} << 60), -80);
}

} // namespace
} // namespace tracova
