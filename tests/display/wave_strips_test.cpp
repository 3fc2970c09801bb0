/*
 * Checks the left edges and frames of the readout boxes, which depend on the character width and
 * on the boxes present, each placed after the last.
 */
#include "display/wave/wave_strips.h"

#include <gtest/gtest.h>

namespace tracova {
namespace {

using enum ReadoutId;

TEST(ReadoutBoxes, EachStandsItsLabelAndAGapAfterTheOneBefore)
{
    constexpr int kBottom = 20;
    struct Case {
        int char_width;
        std::vector<ReadoutId> ids;
        std::vector<int> lefts; // Every box is nine characters and its frame wide.
    };
    // At 8 pixels a character a box is 9 * 8 + 8 = 80 wide, from 31 to 111; the next starts 3 * 8
    // + 8 = 32 further, at 143.
    const Case cases[] = {
        {8, {XToTrigger}, {31}},
        {8, {XToTrigger, XToY, XToZ, ZToY}, {31, 143, 255, 367}},
        {8, {XToTrigger, XToZ}, {31, 143}}, // Y cleared: X-Z closes up.
        {7, {XToTrigger, XToY}, {28, 128}},
    };
    for (const auto& [char_width, ids, lefts] : cases) {
        std::vector<ReadoutItem> items;
        for (const ReadoutId id : ids)
            items.push_back({id, "0ns"});
        std::vector<Rect> expected;
        for (const int left : lefts)
            expected.push_back({left, 4, left + 9 * char_width + 8, kBottom});
        EXPECT_EQ(readout_boxes(items, char_width, kBottom), expected) << char_width << ' ' << ids.size();
    }
}

} // namespace
} // namespace tracova
