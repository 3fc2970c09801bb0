/*
 * Simulates the clock and its alarm without a ticking counter: the time shown is the configured
 * start time plus the tracer's running time plus an offset. Setting the clock changes only the
 * offset and the weekday shift. An audible alarm is worked out in advance as a tracer time in
 * `alarm_at`, which `sound_alarm` compares with the present, so it must be worked out again
 * whenever the clock is set.
 */
#include "simulator/firmware/real_time_clock.h"

namespace tracova::sim {

namespace {

using namespace std::chrono;

/// The places in the clock block.
enum : std::size_t {
    // The values count on from 1, so the year is at 7. Place 8 is sent as 0, and the five alarm
    // bytes fill 9 to 13.
    kSeconds = 1,
    kMinutes,
    kHours,
    kWeekday,
    kDay,
    kMonth,
    kYear,
    kAlarm = 9,
    kBlockSize = 14
};

// The values come straight from the packet. ClearAlarm must stay last, because `set_clock` uses it
// as the upper limit.
enum class Operation : std::uint8_t { SetTime, SetAlarm, SetAudibleAlarm, ClearAlarm };

constexpr int kFirstYear = 1970;
constexpr int kDaysInWeek = 7;

using Block = std::array<std::uint8_t, kBlockSize>;

sys_seconds shown_time(const Tracer& tracer)
{
    return sys_seconds(seconds(tracer.options.start_time)) + floor<seconds>(tracer.now) +
           tracer.firmware.clock.offset;
}

int true_weekday(sys_seconds time)
{
    return static_cast<int>(weekday(floor<days>(time)).c_encoding());
}

void set_time(Tracer& tracer, const Block& block)
{
    // Two digits stand for 1970 to 2069: 70 gives 1970, 99 gives 1999 and 5 gives 2005.
    const year in_year(kFirstYear + (block[kYear] + 100 - kFirstYear % 100) % 100);
    const month in_month(std::clamp<unsigned>(block[kMonth], 1, 12));
    // The day is added as a count from the first of the month, so 31 April becomes 1 May, and day
    // 0 is taken as 1.
    const sys_seconds time = sys_days(in_year / in_month / 1) + days(std::max<int>(block[kDay], 1) - 1) +
                             hours(block[kHours]) + minutes(block[kMinutes]) + seconds(block[kSeconds]);
    tracer.firmware.clock.offset += time - shown_time(tracer);
    // Adding a week keeps the shift positive. If the date falls on weekday 3 and 1 is sent, the
    // shift is 5, and `ask_clock` gets (3 + 5) % 7 = 1 back.
    tracer.firmware.clock.weekday_shift = block[kWeekday] + kDaysInWeek - true_weekday(time);
}

/// The alarm goes off at its time of day on its day of the month or, when that is 0, on any day.
std::optional<Time> next_alarm(const Tracer& tracer)
{
    // Days 29 to 31 are missing from some months. The longest gap is 61 days, as from 31 March to
    // 31 May; a day that no month has ends the search with nothing.
    constexpr days kLongestWait{62};
    const auto [second, minute, hour, ignored_weekday, wanted_day] = tracer.firmware.clock.alarm;
    const sys_seconds now = shown_time(tracer);
    for (sys_days date = floor<days>(now); date < now + kLongestWait; date += days(1)) {
        const sys_seconds time = date + hours(hour) + minutes(minute) + seconds(second);
        // The time must lie strictly ahead, so an alarm set for the present second waits for its
        // next matching day.
        if (time > now && (wanted_day == 0 || year_month_day(date).day() == day(wanted_day)))
            return floor<seconds>(tracer.now) + (time - now);
    }
    return std::nullopt;
}

} // namespace

void ask_clock(Tracer& tracer, ByteReader&)
{
    const RealTimeClock& clock = tracer.firmware.clock;
    const sys_seconds now = shown_time(tracer);
    const year_month_day date(floor<days>(now));
    const hh_mm_ss time(now - floor<days>(now));
    ByteWriter reply{{kBlockSize}};
    for (const std::int64_t value : std::initializer_list<std::int64_t>{
             0, time.seconds().count(), time.minutes().count(), time.hours().count(),
             (true_weekday(now) + clock.weekday_shift) % kDaysInWeek, static_cast<unsigned>(date.day()),
             static_cast<unsigned>(date.month()), static_cast<int>(date.year()) % 100, 0})
        reply.u8(static_cast<std::uint8_t>(value));
    reply.append(clock.alarm);
    send(tracer, {type::kClock, reply.bytes});
}

void set_clock(Tracer& tracer, ByteReader& data)
{
    RealTimeClock& clock = tracer.firmware.clock;
    Block block{};
    const std::size_t size = data.u8();
    data.read(block);
    const auto operation = static_cast<Operation>(data.u8());
    if (!data.ok())
        return;
    if (size != kBlockSize || operation > Operation::ClearAlarm)
        return send_error(tracer, Error::BadRequest);
    // Read before `alarm_at` is overwritten: setting the time keeps a pending audible alarm and
    // moves it to the new time, but does not revive one that has sounded.
    const bool audible =
        operation == Operation::SetAudibleAlarm || (operation == Operation::SetTime && clock.alarm_at);
    if (operation == Operation::SetTime)
        set_time(tracer, block);
    else if (operation == Operation::ClearAlarm)
        clock.alarm = {};
    else
        std::copy(block.begin() + kAlarm, block.end(), clock.alarm.begin());
    clock.alarm_at = audible ? next_alarm(tracer) : std::nullopt;
}

void sound_alarm(Tracer& tracer)
{
    std::optional<Time>& due = tracer.firmware.clock.alarm_at;
    if (!due || tracer.now < *due)
        return;
    // The alarm sounds once, while its setting stays and can still be asked for.
    due.reset();
    send(tracer, {type::kAlarm});
}

} // namespace tracova::sim
