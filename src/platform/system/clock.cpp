/*
 * Answers each question about time through one replaceable clock, which is the system's own until
 * `set_clock` puts another in place. Spans are measured on the steady clock and dates on the wall
 * clock, so a change of the date does not disturb delays. The pointer does not own its clock, so a
 * replacement must live until another takes its place.
 */
#include "platform/system/clock.h"

#include <ctime>
#include <thread>

namespace tracova {
namespace {

class SystemClock final : public Clock {
public:
    Milliseconds now() override
    {
        return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    }
    std::int64_t wall_seconds() override { return std::time(nullptr); }
    void sleep(Milliseconds duration) override { std::this_thread::sleep_for(duration); }
};

SystemClock system_clock;
Clock* current_clock = &system_clock;

} // namespace

void set_clock(Clock* clock)
{
    current_clock = clock ? clock : &system_clock;
}

Milliseconds clock_now()
{
    return current_clock->now();
}

std::int64_t wall_seconds()
{
    return current_clock->wall_seconds();
}

void clock_sleep(Milliseconds duration)
{
    current_clock->sleep(duration);
}

Milliseconds system_time_until(Milliseconds moment)
{
    // With this clock at 100 ms and a moment of 140 ms, the clock in place is asked what 40 ms of
    // its time mean on the system's clock.
    const Milliseconds left = moment - clock_now();
    return left > Milliseconds{0} ? current_clock->system_time(left) : Milliseconds{0};
}

CalendarTime local_time()
{
    const std::time_t seconds = wall_seconds();
    std::tm time{};
    localtime_r(&seconds, &time);
    // `tm` counts years from 1900 and months from 0, so 124 and 0 become January 2024.
    return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_wday,
            time.tm_hour,        time.tm_min,     time.tm_sec};
}

} // namespace tracova
