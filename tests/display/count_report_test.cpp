/*
 * Checks how a count range is fitted to the trace and how the figures of a count reply become
 * text. The replies are built by hand, with numbers chosen so that each figure can be worked out
 * on paper.
 */
#include "display/count/count_report.h"

#include <gtest/gtest.h>

namespace tracova {
namespace {

constexpr TimeValue kOneSecond{.milliseconds = 1000};

TEST(CountRange, IsOrderedAndWithinTheTrace)
{
    constexpr LineRange kTrace{-200, 299};
    // A trace without samples: its first line lies past its last.
    constexpr LineRange kEmpty{1, 0};
    // The ends are put in order first, then the first is raised to the trace's start and the last
    // lowered to its end. A range wholly outside comes out with its first line past its last: 400
    // to 500 becomes 400 to 299, which means no lines.
    const std::tuple<LineRange, LineRange, LineRange> cases[] = {
        {{-5, 70}, kTrace, {-5, 70}},
        {{70, -5}, kTrace, {-5, 70}},
        {{-900, 900}, kTrace, kTrace},
        {{7, 7}, kTrace, {7, 7}},
        {{-900, -300}, kTrace, {-200, -300}},
        {{400, 500}, kTrace, {400, 299}},
        {{500, 400}, kTrace, {400, 299}},
        {kEmpty, kEmpty, kEmpty},
        {{0, 1}, kEmpty, kEmpty},
        {{5, -5}, kEmpty, kEmpty},
    };
    for (const auto& [asked, trace, counted] : cases)
        EXPECT_EQ(count_range(asked, trace), counted) << asked.first << ".." << asked.last;
}

TEST(CountReport, WorksOutEveryFigureOfAReply)
{
    ByteWriter reply;
    // The numbers are little-endian and their order is that of the reply. 400 bytes in 6 us give
    // 66.67, and 425 and 7 are hundredths. The last three, 50, 25 and 1, come to 25.00%, 12.50%
    // and 0.50% of the time, and 25 of 50 is the efficiency.
    for (const std::int32_t number : {89, -10, 400, 425, 7, 50, 25, 1})
        reply.le(number);
    reply.le<std::uint32_t>(0);
    reply.le<std::uint32_t>(6'000'000);
    reply.le<std::uint16_t>(0);
    const CountResult result = decode_count_reply(reply.bytes);

    SetupRecord setup;
    const CountReport report = make_count_report(result, setup);
    EXPECT_EQ(report.bytes, "400");
    EXPECT_EQ(report.elapsed, "6.000us");
    EXPECT_EQ(report.rate, "66.67");
    EXPECT_EQ(report.burst_length, "4.25");
    EXPECT_EQ(report.wait_states, "0.07");
    EXPECT_EQ(report.busy_share, "25.00%");
    EXPECT_EQ(report.data_share, "12.50%");
    EXPECT_EQ(report.wait_share, " 0.50%");
    EXPECT_EQ(report.efficiency, "50.00%");

    setup.seq.sampling = kSamplingTiming | kSamplingClock;
    // The reply covers lines -10 to 89, which are 100, so 50 busy clocks are now half of them.
    EXPECT_EQ(make_count_report(result, setup).busy_share, "50.00%") << "every line is one clock";
}

TEST(CountReport, RateIsRoundedAndBounded)
{
    // The rate is in millions of bytes a second. No elapsed time or a negative count gives zero,
    // and 100 bytes in a picosecond stop at 4294.97, the limit of an unsigned 32-bit byte rate.
    const std::tuple<std::int32_t, TimeValue, const char*> cases[] = {
        {12'996'000, kOneSecond, "13.00"}, {1'234'567, kOneSecond, " 1.23"},     {100, {}, " 0.00"},
        {-5, kOneSecond, " 0.00"},         {100, {.picoseconds = 1}, "4294.97"},
    };
    for (const auto& [bytes, elapsed, rate] : cases)
        EXPECT_EQ(make_count_report({.bytes = bytes, .elapsed = elapsed}, {}).rate, rate);
}

TEST(CountReport, MissingDivisorsGiveZero)
{
    // The clock period and the busy count are both 0 here, so neither share nor efficiency has a
    // divisor. A negative wait count is reported in words instead.
    const CountReport report =
        make_count_report({.wait_states = -1, .data_cycles = 3, .elapsed = kOneSecond}, {.clock_period = 0});
    EXPECT_EQ(report.wait_states, "Invalid");
    EXPECT_EQ(report.data_share, " 0.00%");
    EXPECT_EQ(report.efficiency, " 0.00%");
}

} // namespace
} // namespace tracova
