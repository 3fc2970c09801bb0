/*
 * Checks that the date line of a printed page follows the date and time settings in the system
 * profile.
 */
#include "app/printing/page.h"
#include "support/scratch.h"

#include <gtest/gtest.h>

namespace tracova {
namespace {

TEST(PageHeader, FollowsTheFormatsOfDateAndTime)
{
    const Scratch scratch;
    // Nothing has been set yet, so the first expectation shows the defaults: a two-digit year in
    // front, leading zeros and a 24-hour clock.
    Profile profile(kSystemProfile);
    CalendarTime time{.year = 1997, .month = 3, .day = 5, .hour = 0, .minute = 7, .second = 9};
    EXPECT_EQ(page_date_line(time, profile), "97.03.05  00:07:09");

    for (const auto& [key, value] : {std::pair("sShortDate", "d/m/yyyy"),
                                     {"sTime", "."},
                                     {"iTime", "0"},
                                     {"iTLzero", "0"},
                                     {"s1159", "AM"},
                                     {"s2359", "PM"}})
        profile.set("intl", key, value);
    // In the 12-hour format hour 0 is printed as 12, and day and month lose their zeros.
    EXPECT_EQ(page_date_line(time, profile), "5/3/1997  12.07.09 AM");
    time.hour = 13;
    // Hour 13 becomes 1, padded to two places so that the times line up.
    EXPECT_EQ(page_date_line(time, profile), "5/3/1997   1.07.09 PM");
}

} // namespace
} // namespace tracova
