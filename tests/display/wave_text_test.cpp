/*
 * Checks what the wave window reads from loaded samples: the text and runs of a row, the time
 * between markers, and which marker is nearest. The WaveText fixture loads ten samples that start
 * at number 100, and the tests change its model, flags or times to switch between rules. Some
 * calls take an index from 0 and others a sample number from 100, so the two must not be mixed.
 */
#include "display/wave/wave_text.h"

#include "display/wave/markers.h"
#include "records/trace_info.h"

#include <gmock/gmock.h>

namespace tracova {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Signals are numbered first and bus rows follow, so with one of each the row kBus + 1 does not
// exist.
constexpr IndexCode kSignal = 0;
constexpr IndexCode kBus = 1;

/// Samples 100 to 109 of a timing board, with one signal, one bus and an address.
class WaveText : public ::testing::Test {
protected:
    WaveText()
    {
        hub->trace->model = std::make_shared<ModelRecord>();
        hub->trace->model->id = ModelId::WqnVme;
        hub->trace->setup.emplace();
        hub->trace->trigger = 102;
        hub->data = std::make_unique<DisplayData>();
        data().first = 100;
        data().count = 10;
        data().wave_signals = {{.name = "AS*", .starts_low = true, .runs = {3, 2, 5}}};
        data().bus_rows = {{.name = "AM", .bit_count = 3, .values = {5, 5, 5, 5, 2, 2, 2, 2, 2, 5}}};
        data().address_lanes.assign(3, ByteLane(10, 0x0A));
        // The last lane is the lowest byte of the address; its odd values make bit 0 visible.
        data().address_lanes.push_back({0, 1, 0, 1, 3, 2, 2, 2, 2, 2});
    }

    DisplayData& data() { return *hub->data; }
    std::string text(IndexCode row, int index) { return wave_row_decoder(*hub, row)(index); }

    std::unique_ptr<WindowHub> hub = windowhub_create();
};

TEST_F(WaveText, ASignalTogglesAtEachRunAndShowsInvertedWhenActiveLow)
{
    std::string levels;
    for (int index = 0; index < 10; ++index)
        levels += text(kSignal, index);
    EXPECT_EQ(levels, "0001100000");
    data().wave_signals[0].flags = kFieldActiveLow;
    // Sample 103 is index 3, which lies in the high run.
    EXPECT_FALSE(get_wavevalue(*hub, 103, kSignal));
}

TEST_F(WaveText, RunsAreCutToTheSamplesAskedFor)
{
    // The last two arguments are a first index and a count: indexes 1 to 6 take two samples from
    // each of the three runs, the outer ones being cut.
    EXPECT_THAT(wave_row_runs(*hub, kSignal, 1, 6), ElementsAre(2, 2, 2));
    EXPECT_THAT(wave_row_runs(*hub, kSignal, 3, 2), ElementsAre(2));
    EXPECT_THAT(wave_row_runs(*hub, kBus, 2, 8), ElementsAre(2, 5, 1));
    EXPECT_THAT(wave_row_runs(*hub, kBus + 1, 0, 10), IsEmpty());
    EXPECT_THAT(wave_row_runs(*hub, kCodeData, 0, 10), IsEmpty());
}

TEST_F(WaveText, AVmeTimingBoardHasNoAddressBitZero)
{
    // Without bit 0 the low byte reads 0, 0, 0, 0 and then 2 to the end, hence two runs; the 3 at
    // index 4 shows as 02.
    EXPECT_THAT(wave_row_runs(*hub, kCodeAddress, 0, 10), ElementsAre(4, 6));
    EXPECT_EQ(text(kCodeAddress, 4), "0A0A0A02");
    hub->trace->model->id = ModelId::Vme;
    EXPECT_EQ(text(kCodeAddress, 4), "0A0A0A03");
}

TEST_F(WaveText, ABusShowsNamesUnlessItHasARadixAndNothingForAValueWithoutOne)
{
    BusRow& bus = data().bus_rows[0];
    bus.value_names = {{"five", 5, 7}};
    EXPECT_EQ(text(kBus, 0), "five");
    EXPECT_EQ(text(kBus, 4), "");
    bus.flags = kFieldBinary;
    EXPECT_EQ(text(kBus, 0), "101");
    // The names come back although the radix flag is still set.
    bus.flags |= kFieldWaveValueNames;
    EXPECT_EQ(text(kBus, 0), "five");
}

TEST_F(WaveText, TimesComeFromTheSamplesOrElseFromATimingBoardsRate)
{
    MarkerSet& markers = hub->grid->markers;
    markers.x = 100;
    markers.z = Marker{105, *sample_abstime(*hub, 105)};
    const std::vector<ReadoutItem> items = time_differences(*hub);
    ASSERT_EQ(items.size(), 2U);
    // X is two samples before the trigger and five before Z, at 5 ns a sample. Y is unset, so no
    // difference with it is listed.
    EXPECT_EQ(items[0].text, TimeToStr(time_from_picoseconds(-10'000)));
    EXPECT_EQ(items[1].id, ReadoutId::XToZ);
    EXPECT_EQ(items[1].text, TimeToStr(time_from_picoseconds(-25'000)));

    hub->trace->model->id = ModelId::Vme;
    EXPECT_THAT(time_differences(*hub), IsEmpty());
    data().absolute_times.assign(10, time_from_picoseconds(7));
    EXPECT_EQ(sample_abstime(*hub, 109), time_from_picoseconds(7));
    // Samples just outside 100 to 109 still give a time, but one flagged invalid.
    for (const SampleNo not_loaded : {99, 110})
        EXPECT_EQ(sample_abstime(*hub, not_loaded)->flags, kTimeInvalid);
}

TEST(Markers, TheMidpointBelongsToTheLowerMarker)
{
    MarkerSet markers;
    EXPECT_EQ(nearest_marker(markers, 5), std::nullopt);
    markers.z = Marker{200};
    EXPECT_EQ(nearest_marker(markers, 5), 'Z');
    markers.y = Marker{100};
    EXPECT_EQ(nearest_marker(markers, 150), 'Y');
    EXPECT_EQ(nearest_marker(markers, 151), 'Z');
    // With the letters exchanged the tie goes to Z, so position decides it and not the letter.
    std::swap(markers.y, markers.z);
    EXPECT_EQ(nearest_marker(markers, 150), 'Z');
}

} // namespace
} // namespace tracova
