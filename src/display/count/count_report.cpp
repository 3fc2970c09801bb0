/*
 * Trims an asked line range to the trace, and turns the analyzer's packed answer to a count into
 * the texts of the result fields. decode_count_reply fills a CountResult from the bytes;
 * make_count_report then works out cycles, rate and shares from it and the setup. Fractions reach
 * from_hundredths as whole hundredths, already rounded, so it only places the decimal point.
 * Nothing is kept between calls.
 */
#include "display/count/count_report.h"

#include "platform/system/text.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include <fmt/core.h>

namespace tracova {

namespace {

constexpr double kPicosecondsPerSecond = 1e12;
constexpr std::int64_t kBytesPerHundredthMegabyte = 10'000;
constexpr double kHundredthsOfPercent = 10'000;

std::int64_t whole_part(double value)
{
    return static_cast<std::int64_t>(std::clamp<double>(value, 0, std::numeric_limits<std::uint32_t>::max()));
}

std::string from_hundredths(std::int64_t value, int whole_digits)
{
    // The sign goes on by itself: -50 / 100 is 0, so "-0.50" would otherwise lose its minus.
    const std::string whole = fmt::format("{}{}", value < 0 ? "-" : "", std::abs(value) / 100);
    return fmt::format("{:>{}}.{:02}", whole, whole_digits, std::abs(value) % 100);
}

std::string percentage(std::int32_t part, double whole)
{
    // Adding 0.5 makes the truncation round: 2 of 3 gives 6667.17, hence "66.67%". A whole of zero
    // gives " 0.00%".
    return from_hundredths(whole == 0 ? 0 : whole_part(part * kHundredthsOfPercent / whole + 0.5), 2) + '%';
}

double picoseconds_of(TimeValue time)
{
    return static_cast<double>(time.milliseconds) * kPicosecondsPerMillisecond + time.picoseconds;
}

std::string megabytes_per_second(const CountResult& result)
{
    const double picoseconds = picoseconds_of(result.elapsed);
    const std::int64_t rate =
        picoseconds == 0 ? 0 : whole_part(result.bytes * kPicosecondsPerSecond / picoseconds);
    return from_hundredths((rate + kBytesPerHundredthMegabyte / 2) / kBytesPerHundredthMegabyte, 2);
}

double bus_cycles(const CountResult& result, const SetupRecord& setup)
{
    // The cast comes before the subtraction, so distant 32-bit line numbers cannot overflow. Both
    // ends count, hence the 1.
    if (is_timing_sampling(setup.seq.sampling))
        return static_cast<double>(result.last_line) - result.first_line + 1;
    return setup.clock_period == 0 ? 0 : picoseconds_of(result.elapsed) / setup.clock_period;
}

} // namespace

LineRange count_range(LineRange asked, LineRange trace)
{
    if (asked.first > asked.last)
        std::swap(asked.first, asked.last);
    // Asking for 400 to 500 in a trace of -100 to 300 gives 400 to 300, which empty() reports.
    return {std::max(asked.first, trace.first), std::min(asked.last, trace.last)};
}

CountResult decode_count_reply(ByteView reply)
{
    ByteReader in(reply);
    CountResult result;
    // The list follows the order of the packet, in which the last line precedes the first.
    for (std::int32_t* number :
         {&result.last_line, &result.first_line, &result.bytes, &result.burst_length, &result.wait_states,
          &result.busy_cycles, &result.data_cycles, &result.wait_cycles})
        in.read_le(*number);
    result.elapsed = {in.le<std::uint32_t>(), in.le<std::uint32_t>(), in.le<std::uint16_t>()};
    return result;
}

CountReport make_count_report(const CountResult& result, const SetupRecord& setup)
{
    const double cycles = bus_cycles(result, setup);
    return {.bytes = std::to_string(result.bytes),
            // The readout's fixed width lines up a column; a field shows the time alone.
            .elapsed = std::string(trimmed(TimeToStr(result.elapsed))),
            .rate = megabytes_per_second(result),
            .burst_length = from_hundredths(result.burst_length, 1),
            .wait_states = result.wait_states < 0 ? "Invalid" : from_hundredths(result.wait_states, 1),
            .busy_share = percentage(result.busy_cycles, cycles),
            .data_share = percentage(result.data_cycles, cycles),
            .wait_share = percentage(result.wait_cycles, cycles),
            .efficiency = percentage(result.data_cycles, result.busy_cycles)};
}

} // namespace tracova
