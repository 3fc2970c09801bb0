#pragma once

// The one source of time: ticks, delays, timers and the calendar all come from here.

#include <chrono>
#include <cstdint>

namespace tracova {

using Milliseconds = std::chrono::milliseconds;

/// The unit of `EVNT_Delay`, and of the presenting of windows while the program waits for the tracer.
constexpr Milliseconds kTick{17};

/// What tests replace so that they need not sleep.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Milliseconds now() = 0;
    virtual std::int64_t wall_seconds() = 0;
    virtual void sleep(Milliseconds duration) = 0;
    /// How long the system's clock takes to let `duration` of this one pass.
    virtual Milliseconds system_time(Milliseconds duration) { return duration; }
};

/// Puts another clock in place; null brings the system's back.
void set_clock(Clock* clock);

/// The time since some start, never running backwards.
Milliseconds clock_now();

/// Seconds since 1970.
std::int64_t wall_seconds();

void clock_sleep(Milliseconds duration);

/// The time on the system's clock until this clock shows `moment`; zero once it has.
Milliseconds system_time_until(Milliseconds moment);

struct CalendarTime {
    int year = 1970;
    int month = 1;   ///< 1 to 12
    int day = 1;     ///< 1 to 31
    int weekday = 4; ///< 0 is Sunday
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// The date and time in the user's time zone.
CalendarTime local_time();

} // namespace tracova
