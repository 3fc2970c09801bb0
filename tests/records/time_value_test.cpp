/*
 * Checks the decoding of time tags, the arithmetic on times, and their text forms. A TimeValue
 * holds milliseconds, the picoseconds within that millisecond, and flags for sign, range and
 * validity. Tags become times through a scale made from tick and offset. TimeToStr instead depends
 * on the base last set by set_time_tag_base, which is shared, so a test must set it before it
 * compares texts.
 */
#include "records/time_value.h"

#include <gtest/gtest.h>

namespace tracova {
namespace {

TEST(TimeTag, Decodes)
{
    struct Case {
        std::uint16_t tick;
        bool mantissa;
        std::uint32_t offset;
        TimeTag tag;
        TimeValue time;
    };
    // 0x5123 has exponent 5 and mantissa 0x123, or 291: (4096 + 291) * 32 - 4096 is 136,288 ticks
    // of 20,000 ps, and the offset of 50,000 makes 2,725,810,000 ps.
    for (const Case& c : {
             Case{20000, true, 50000, 0x0000, {0, 50'000}},
             Case{20000, true, 50000, 0x1001, {0, 82'010'000}},
             Case{20000, true, 50000, 0x5123, {2, 725'810'000}},
             Case{20000, true, 50000, 0xF000, {393'719, 230'000'000}},
             Case{30000, false, 30000, 0x002F, {0, 90'000}},
             Case{0, false, 0, 0x1230, {}},
         })
        EXPECT_EQ(get_time_tag(make_time_tag_scale(c.tick, c.mantissa, c.offset), c.tag, c.mantissa), c.time)
            << c.tag;
}

TEST(TimeTag, EveryTagIsCloseToItsTrueTime)
{
    // 18800 ps is a tick at which the count of some tags does not fit in 32 bits.
    for (const std::uint16_t tick : {15000, 18800, 20000, 65535}) {
        for (const bool mantissa : {false, true}) {
            const TimeTagScale scale = make_time_tag_scale(tick, mantissa, 0);
            // Steps of 2 percent cover the range. Starting at 1000 keeps ticks / 50 above zero;
            // below 50 the loop would not advance.
            for (std::uint64_t ticks = 1000; ticks < (std::uint64_t{1} << 34); ticks += ticks / 50) {
                const double truth = static_cast<double>(ticks) * tick;
                const TimeValue time = get_time_tag(scale, make_time_tag(ticks, mantissa), mantissa);
                ASSERT_NEAR(time_to_picoseconds(time), truth, truth / 20) << tick << " " << ticks;
            }
            EXPECT_EQ(get_time_tag(scale, 0xFFFF, mantissa).flags, kTimeBeyondRange);
        }
    }
    EXPECT_EQ(get_time_tag(make_time_tag_scale(18800, true, 18800), 0xAFFF, true).milliseconds, 433U);
}

TEST(TimeValue, ArithmeticKeepsSignAndMarks)
{
    // Marks of either operand survive. A result of zero loses its sign, and a borrow or carry
    // moves 1,000,000,000 ps: 3 ms 1 ps less 1 ms 2 ps is 1 ms 999,999,999 ps.
    EXPECT_EQ(sub_time({1, 0, kTimeInvalid}, {2, 0}), (TimeValue{1, 0, kTimeNegative | kTimeInvalid}));
    EXPECT_EQ(sub_time({1, 5, kTimeNegative}, {1, 5, kTimeNegative | kTimeBeyondRange}),
              (TimeValue{0, 0, kTimeBeyondRange}));
    EXPECT_EQ(sub_time({3, 1}, {1, 2}), (TimeValue{1, 999'999'999}));
    EXPECT_EQ(sub_time({0, 600'000'000}, {0, 500'000'000, kTimeNegative}), (TimeValue{1, 100'000'000}));

    TimeValue time{1, 500'000'000};
    mult_time(time, -3);
    EXPECT_EQ(time, (TimeValue{4, 500'000'000, kTimeNegative}));
    // The quotient ignores the sign: -4.5 ms over 1.5 ms gives 3.
    EXPECT_DOUBLE_EQ(div_time(time, {1, 500'000'000}), 3);
    time = {1, 200'000'000};
    mult_time_const(time, 2.5);
    EXPECT_EQ(time, (TimeValue{3, 0}));
}

TEST(TimeValue, ReadoutText)
{
    set_time_tag_base(20000, true, 0);
    // A unit ends where rounding would fill it: 999,949 ps is still shown in ns, 999,950 ps
    // becomes 1.000us. Within milliseconds further digits are cut, so 1.23456 shows as 1.2345.
    const std::pair<TimeValue, std::string_view> cases[]{
        {{0, 70'000}, "     70ns"},
        {{0, 999'949}, "    1000ns"},
        {{0, 999'950}, "  1.000us"},
        {{0, 9'999'500}, "  10.00us"},
        {{0, 999'995'000}, " 1.0000ms"},
        {{1, 234'560'000}, " 1.2345ms"},
        {{9, 999'500'000}, " 10.000ms"},
        {{999, 994'999'999}, " 999.99ms"},
        {{999, 995'000'000}, "   1.000s"},
        {{9999, 500'000'000}, "   10.00s"},
        {{59'995, 0}, "   1m00.0"},
        {{3'599'950, 0}, "     1h00"},
        {{2000, 0, kTimeNegative}, "  -2.000s"},
        {{123, 0, kTimeNegative}, "-123.00ms"},
        {{2000, 0, kTimeBeyondRange}, ">  2.000s"},
        {{2000, 0, kTimeBeyondRange | kTimeNegative}, "< -2.000s"},
        {{1, 1, kTimeInvalid | kTimeNegative}, "    ...."},
    };
    for (const auto& [time, text] : cases)
        EXPECT_EQ(TimeToStr(time), text);

    set_time_tag_base(2500, true, 0);
    EXPECT_EQ(TimeToStr({0, 999'949}), "  999.9ns");
}

TEST(TimeValue, RulerText)
{
    // 3.996 is cut to 3.99, but 3.999999999 becomes 4.00. In microseconds the 7 whole milliseconds
    // are left out.
    EXPECT_EQ(rulertime_to_str({3, 996'000'000}, RulerUnit::Milliseconds, 2), "3.99");
    EXPECT_EQ(rulertime_to_str({3, 999'999'999}, RulerUnit::Milliseconds, 2), "4.00");
    EXPECT_EQ(rulertime_to_str({3, 500'000'000}, RulerUnit::Milliseconds, 0), "4");
    EXPECT_EQ(rulertime_to_str({7, 1'050'000, kTimeNegative}, RulerUnit::Microseconds, 2), "-1.05");
    EXPECT_EQ(rulertime_to_str({2034, 500'000'000}, RulerUnit::Seconds, 4), "2.0345");
}

} // namespace
} // namespace tracova
