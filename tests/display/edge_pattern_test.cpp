/*
 * Checks the search pattern that edge_pattern builds from one displayed row at sample 1, for
 * signals, a bus field, address, data and rows that hold nothing.
 */
#include "display/search/edge_search.h"

#include <gtest/gtest.h>

namespace tracova {
namespace {

TEST(EdgePattern, HoldsTheSampledLevelsOfEachKindOfRow)
{
    ModelRecord model;
    // The index of a name is its bit, and empty names get no row: row 0 is bit 1, 0x02, and row 1
    // is bit 3, 0x08, both in byte 1.
    model.wave_groups = {{.position = 1, .names = {"", "AS*", "", "WRITE"}, .active_low = 0x02}};
    // The first field lacks the wave flag, so AM follows the signals as row 2. Its bit 130 adds to
    // neither value nor care.
    model.fields = {{.name = "List only"}, {.name = "AM", .flags = kFieldWaveRow, .bits = {4, 0, 130}}};
    model.address.positions = {3, 2};
    model.data.positions = {4};

    DisplayData data;
    // At sample 1 the first signal has risen after one low sample, and the second is in its low
    // run.
    data.wave_signals = {{.flags = kFieldActiveLow, .starts_low = true, .runs = {1, 2}}, {.runs = {1, 1, 1}}};
    data.bus_rows = {{.name = "AM", .values = {0, 0b101, 0}}};
    // Each lane lands in the byte its position names: 0x12 in byte 3 and 0x34 in byte 2.
    data.address_lanes = {{0, 0x12, 0}, {0, 0x34, 0}};
    data.data_lanes = {{0, 0x56, 0}};

    const std::tuple<IndexCode, Plane, Plane, Plane> cases[] = {
        {0, {0, 0x02}, {0, 0x02}, {0, 0x02}},
        {1, {}, {0, 0x08}, {0, 0x08}},
        {2, {0x10}, {0x11}, {}},
        {3, {}, {}, {}},
        {kCodeAddress, {0, 0, 0x34, 0x12}, {0, 0, 0xFF, 0xFF}, {}},
        {kCodeData, {0, 0, 0, 0, 0x56}, {0, 0, 0, 0, 0xFF}, {}},
        {kCodePaneEnd, {}, {}, {}},
    };
    for (const auto& [row, value, care, tracked] : cases) {
        const EventRecord pattern = edge_pattern({&row, 1}, model, data, 1);
        // Only the single signals fill the third plane; buses leave it empty.
        EXPECT_EQ(pattern, (EventRecord{.value = value, .care = care, .negate = tracked})) << int{row};
    }
}

} // namespace
} // namespace tracova
