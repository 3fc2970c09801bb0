/*
 * Checks where the wave ruler puts its ticks and labels, counted in samples or in time. Each test
 * describes a view by its first line, sample count, scale and pixel widths, and compares the
 * returned unit and pixel positions; no window or hub is involved. Time rulers may be refused, so
 * those tests assert that there is a result before they read it.
 */
#include "display/wave/ruler.h"

#include <gmock/gmock.h>

namespace tracova {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

// Periods are in picoseconds.
constexpr std::int64_t kMicrosecond = 1'000'000;

/// 500 pixels at 5 a sample, with characters 8 pixels wide.
RulerView view_from(SampleNo first_line)
{
    // A scale of 100 is 100 / 20 = 5 pixels a sample, so 500 pixels hold 100 steps and therefore
    // 101 samples.
    return {.first_line = first_line, .samples = 101, .scale = 100, .width = 500, .char_width = 8};
}

TEST(Ruler, SampleTicksCountFromTheTriggerInBothDirections)
{
    const Ruler ruler = sample_ruler(view_from(-23), 1000);
    EXPECT_EQ(ruler.unit, "samp");
    EXPECT_THAT(ruler.ticks, IsSupersetOf({RulerTick{0, kShortTick}, {15, kLongTick}, {40, kMiddleTick}}));
    EXPECT_THAT(ruler.labels, IsSupersetOf({RulerLabel{15, "-20"}, {115, "0"}, {165, "10"}}));
}

TEST(Ruler, SampleLabelsLeaveRoomForTheLongestLineNumber)
{
    const struct {
        std::uint32_t total;
        int scale;
        const char* second_label;
    } cases[] = {{99'999, 100, "10"},
                 {99'999, 50, "25"},
                 {100'000, 100, "20"},
                 {1'500'000, 60, "50"},
                 {1000, 8, "200"}};
    for (const auto& [total, scale, second_label] : cases) {
        RulerView view = view_from(0);
        view.scale = scale;
        EXPECT_EQ(sample_ruler(view, total).labels.at(1).text, second_label) << total << ' ' << scale;
    }
}

TEST(Ruler, TimeLabelsStandOnTheSamplesTheyName)
{
    // At 5 ns a sample and 5 pixels a sample, one pixel is 1 ns: the trigger is at 30 * 5 = 150,
    // and 0.1 us is 100 pixels on.
    const auto ruler = time_ruler(view_from(-30), 5000);
    ASSERT_TRUE(ruler);
    EXPECT_EQ(ruler->unit, "us");
    EXPECT_THAT(ruler->labels,
                ElementsAre(RulerLabel{50, "-0.1"}, RulerLabel{150, "0.0"}, RulerLabel{250, "0.1"},
                            RulerLabel{350, "0.2"}, RulerLabel{450, "0.3"}));
    EXPECT_THAT(ruler->ticks,
                IsSupersetOf({RulerTick{150, kLongTick}, {170, kShortTick}, {250, kMiddleTick}}));
}

TEST(Ruler, AViewThatStartsAMillisecondBeforeTheTriggerCountsMilliseconds)
{
    const auto ruler = time_ruler(view_from(-100), 20 * kMicrosecond);
    ASSERT_TRUE(ruler);
    EXPECT_EQ(ruler->unit, "ms");
    // -1.5 ms is line -75 at 20 us a sample, 25 samples into the view.
    EXPECT_THAT(ruler->labels, Contains(RulerLabel{125, "-1.5"}));
}

TEST(Ruler, APeriodOfWholeMillisecondsCounts)
{
    RulerView view = view_from(2000);
    view.scale = 1000;
    view.samples = 11;
    const auto ruler = time_ruler(view, 1000 * kMicrosecond);
    ASSERT_TRUE(ruler);
    EXPECT_EQ(ruler->unit, "s");
    EXPECT_THAT(ruler->labels, Contains(RulerLabel{250, "2.005"}));
}

TEST(Ruler, EveryTimeLabelIsTrueAndClearOfItsNeighbour)
{
    const struct {
        std::int64_t period;
        RulerView view;
    } cases[] = {
        {100'000, {.first_line = 15'000'003, .samples = 201, .scale = 100}}, // Microseconds after a second.
        {16'000, {.first_line = -15'000'003, .samples = 181, .scale = 110}}, // Labels of ten characters.
        {500 * kMicrosecond, {.first_line = 2400, .samples = 201, .scale = 100}}, // Only every tenth step.
        {10 * kMicrosecond, {.first_line = -59, .samples = 60, .scale = 100}},    // Far past the last sample.
    };
    for (auto [period, view] : cases) {
        view.width = 1000;
        view.char_width = 8;
        const auto ruler = time_ruler(view, period);
        // With fewer than two labels the check against the neighbour would prove nothing.
        ASSERT_TRUE(ruler && ruler->labels.size() > 1) << period;
        const double unit = ruler->unit == "s" ? 1e12 : ruler->unit == "ms" ? 1e9 : 1e6;
        int free_from = 0;
        for (const auto& [x, text] : ruler->labels) {
            // Turns the printed text back into a line number and then into a pixel, so a label
            // rounded too far shows up as misplaced; one pixel is allowed for rounding.
            const double line = std::stod(text) * unit / static_cast<double>(period);
            EXPECT_NEAR((line - static_cast<double>(view.first_line)) * view.scale / 20, x, 1) << text;
            EXPECT_GE(x, free_from) << text;
            free_from = x + static_cast<int>(text.size()) * view.char_width;
        }
    }
}

TEST(Ruler, TimeIsNotCountedWhereItCannotBeLaidOut)
{
    EXPECT_FALSE(time_ruler(view_from(0), 0));
    EXPECT_FALSE(time_ruler({.samples = 2, .scale = 8, .width = 500, .char_width = 8}, 5000));
    EXPECT_FALSE(time_ruler(view_from(0), 1'000'000 * kMicrosecond));
    // The first line alone would be 4e9 * 1e11 = 4e20 picoseconds, more than a signed 64-bit
    // number holds.
    EXPECT_FALSE(time_ruler(view_from(4'000'000'000), 100'000 * kMicrosecond));
}

} // namespace
} // namespace tracova
