/*
 * Does arithmetic on times held as a magnitude with a sign flag, writes them as readouts and ruler
 * labels, and converts between tick counts and packed time tags. Sums pass through signed 64-bit
 * picoseconds, while products and quotients work on the magnitude in floating point. Tags are
 * decoded with a table of steps and bases that has to be built first for the tick and mantissa
 * width of the trace. The one shared state is the tick stored by `set_time_tag_base`, which
 * decides how later readouts show nanoseconds.
 */
#include "records/time_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tracova {
namespace {

/// Each exponent doubles the resolution of the mantissa this many times.
constexpr std::array<int, 16> kTimeTagShift{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 16, 19, 22, 26};
/// Where each exponent begins, in mantissa ranges: just where the one before it ends.
constexpr std::array<std::uint32_t, 16> kTimeTagBlock{0,   1,   3,    7,    15,    31,    63,     127,
                                                      255, 511, 1535, 5631, 22015, 87551, 611839, 4806143};

constexpr std::uint32_t kMillisecond = kPicosecondsPerMillisecond;

std::uint16_t last_loaded_tick = 0;

constexpr std::uint32_t mantissa_range(bool mantissa)
{
    return mantissa ? 4096 : 256;
}

std::uint64_t magnitude(TimeValue time)
{
    // Widened before the multiplication, since a 32-bit product would already wrap at 5 ms.
    return std::uint64_t{time.milliseconds} * kMillisecond + time.picoseconds;
}

void set_magnitude(TimeValue& time, std::uint64_t picoseconds)
{
    time.milliseconds = static_cast<std::uint32_t>(picoseconds / kMillisecond);
    time.picoseconds = static_cast<std::uint32_t>(picoseconds % kMillisecond);
}

/// The low 32 bits of the whole part; a plain cast of a large value would be undefined.
std::uint32_t low_word(double value)
{
    // 4294967301.0 gives 5; a negative, infinite or NaN value gives 0.
    return std::isfinite(value) && value > 0 ? static_cast<std::uint32_t>(std::fmod(value, 4294967296.0)) : 0;
}

/// Chooses the power of ten that lets the largest count of an exponent fit in 32 bits.
TimeTagScale::Block make_block(std::size_t exponent, std::uint64_t tick, std::uint64_t range)
{
    // With a tick of 1000 ps and 12-bit mantissas, exponent 15 has a step of 2^26 ticks and ends
    // near 2.9e14 ps. The scale grows to 100,000, which gives a step of 671,088, a base of
    // 196,859,617 and 10,000 units per millisecond. Exponent 0 keeps a scale of 1 and so loses no
    // precision.
    const std::uint64_t step = std::uint64_t{1} << kTimeTagShift[exponent];
    const std::uint64_t base = kTimeTagBlock[exponent];
    std::uint32_t scale = 1;
    while (((range - 1) * (step / scale) + range * (base / scale)) * tick >
           std::numeric_limits<std::uint32_t>::max())
        scale *= 10;
    return {
        .step = static_cast<std::uint32_t>(step * tick / scale),
        .base = static_cast<std::uint32_t>(base * range * tick / scale),
        .units_per_millisecond = kMillisecond / scale,
        .scale = scale,
    };
}

/// Eight characters. Each limit is the value from which the next finer form would round up.
std::string readout_number(TimeValue time)
{
    constexpr std::uint64_t kNs = 1'000;
    constexpr std::uint64_t kUs = 1'000'000;
    constexpr std::uint64_t kMs = kMillisecond;
    const std::uint64_t ms = time.milliseconds;
    const std::uint64_t ps = magnitude(time);
    // Rounds half up to a multiple of `unit`.
    const auto rounded = [ps](std::uint64_t unit) { return (ps + unit / 2) / unit; };

    // 3,599,950 ms reads " 1h00", while one millisecond less still reads "59m59.9" in the form
    // below.
    if (ms >= 3'599'950)
        return fmt::format("   {:2}h{:02}", (ms + 500) / 3'600'000, (ms + 500) / 60'000 % 60);
    // The same rule one form down: 59,994 ms still fits as "59.99s", but 59,995 ms would round to
    // 60.00s and so becomes " 1m00.0".
    if (ms >= 59'995) {
        const std::uint64_t tenths = (ms + 50) / 100;
        return fmt::format(" {:2}m{:02}.{}", tenths / 600, tenths / 10 % 60, tenths % 10);
    }
    if (ps >= 9'999'500 * kUs)
        return fmt::format("  {:2}.{:02}s", (ms + 5) / 1000, (ms + 5) % 1000 / 10);
    if (ps >= 999'995 * kUs)
        return fmt::format("  {}.{:03}s", rounded(kMs) / 1000, rounded(kMs) % 1000);
    if (ps >= 99'995 * kUs)
        return fmt::format("{:3}.{:02}ms", rounded(10 * kUs) / 100, rounded(10 * kUs) % 100);
    if (ps >= 9'999'500 * kNs)
        return fmt::format("{:2}.{:03}ms", rounded(kUs) / 1000, rounded(kUs) % 1000);
    if (ps >= 999'995 * kNs) {
        const std::uint64_t digits = rounded(10 * kNs) / 10;
        return fmt::format("{}.{:04}ms", digits / 10'000, digits % 10'000);
    }
    if (ps >= 9'999'500)
        return fmt::format("{:3}.{:02}us", rounded(10 * kNs) / 100, rounded(10 * kNs) % 100);
    if (ps >= 999'950)
        return fmt::format(" {}.{:03}us", rounded(kNs) / 1000, rounded(kNs) % 1000);
    // A tick of 500 ps needs the decimal, one of 2000 ps does not. Before any trace is loaded the
    // tick is 0, which counts as whole nanoseconds.
    if (last_loaded_tick % kNs != 0)
        return fmt::format(" {:3}.{}ns", rounded(100) / 10, rounded(100) % 10);
    return fmt::format("   {:3}ns", rounded(kNs));
}

std::uint64_t whole_ruler_units(TimeValue time, RulerUnit unit)
{
    const std::uint64_t ms = time.milliseconds;
    const std::uint64_t ps = time.picoseconds;
    // Microseconds count within the current millisecond and leave the whole milliseconds out.
    if (unit == RulerUnit::Microseconds)
        return (ps + 500'000) / 1'000'000;
    // `ps` stays below one millisecond, so `2 * ps / kMillisecond` is 0 or 1 and adds one from
    // half a millisecond up.
    return unit == RulerUnit::Milliseconds ? ms + 2 * ps / kMillisecond : (ms + 500) / 1000;
}

} // namespace

TimeValue time_from_picoseconds(std::int64_t picoseconds)
{
    const auto bits = static_cast<std::uint64_t>(picoseconds);
    TimeValue time{.flags = picoseconds < 0 ? kTimeNegative : std::uint16_t{0}};
    // Negating the unsigned copy is defined even for the lowest 64-bit value, which has no
    // positive counterpart.
    set_magnitude(time, picoseconds < 0 ? 0 - bits : bits);
    return time;
}

std::int64_t time_to_picoseconds(TimeValue time)
{
    // The largest magnitude is about 4.3e18, so it fits the signed type, and so does the sum of
    // two in `add_time`.
    const auto picoseconds = static_cast<std::int64_t>(magnitude(time));
    return time.flags & kTimeNegative ? -picoseconds : picoseconds;
}

void add_time(TimeValue& time, TimeValue other)
{
    // Both flag words must be read before `time` is overwritten below, because the conversion sets
    // nothing but the sign.
    const bool both_negative = (time.flags & other.flags & kTimeNegative) != 0;
    const auto marks = static_cast<std::uint16_t>((time.flags | other.flags) & ~kTimeNegative);
    time = time_from_picoseconds(time_to_picoseconds(time) + time_to_picoseconds(other));
    time.flags |= marks;
    // This matters when the sum is zero: two negative zeros stay negative, while -5 + 5 gives a
    // plain zero.
    if (both_negative)
        time.flags |= kTimeNegative;
}

TimeValue sub_time(TimeValue a, TimeValue b)
{
    sub_time2(a, b);
    return a;
}

void sub_time2(TimeValue& time, TimeValue other)
{
    // `other` is a copy, so the caller's value keeps its sign.
    other.flags ^= kTimeNegative;
    add_time(time, other);
}

double div_time(TimeValue a, TimeValue b)
{
    return static_cast<double>(magnitude(a)) / static_cast<double>(magnitude(b));
}

void mult_time(TimeValue& time, std::int32_t factor)
{
    mult_time_const(time, factor);
}

void mult_time_const(TimeValue& time, double factor)
{
    // The sign lives in the flag, so a negative factor toggles it and the magnitude is scaled by
    // the absolute value.
    if (factor < 0)
        time.flags ^= kTimeNegative;
    const double total = static_cast<double>(magnitude(time)) * std::abs(factor);
    // The remainder is taken off before the division, so rounding cannot carry into the
    // milliseconds: 1.7 ms splits into 1 ms and 700,000,000 ps, not 2 ms.
    const double rest = std::fmod(total, kMillisecond);
    time.milliseconds = low_word(std::round((total - rest) / kMillisecond));
    time.picoseconds = low_word(rest);
}

std::string TimeToStr(TimeValue time)
{
    if (time.flags & kTimeInvalid)
        return "    ....";

    const bool negative = (time.flags & kTimeNegative) != 0;
    // The extra blank in front leaves room for a range mark, or for the sign when the readout
    // fills all eight places.
    std::string text = " " + readout_number(time);
    if (time.flags & kTimeBeyondRange)
        text.front() = negative ? '<' : '>';
    // The search starts behind the mark, and the sign goes directly before the first digit: "
    // 1.000us" becomes " -1.000us".
    if (negative)
        text[text.find_first_not_of(' ', 1) - 1] = '-';
    return text;
}

std::string rulertime_to_str(TimeValue time, RulerUnit unit, int decimals)
{
    const std::string_view sign = time.flags != 0 ? "-" : "";
    if (decimals <= 0)
        return fmt::format("{}{}", sign, whole_ruler_units(time, unit));

    const std::uint64_t whole = unit == RulerUnit::Microseconds ? 1'000'000 : kMillisecond;
    // Ends as the picoseconds in one unit of the last decimal: 3 decimals of a microsecond give
    // 1000. Stopping at 1 keeps it from reaching zero, by which the code below would divide.
    std::uint64_t last_digit = whole;
    for (int i = 0; i < decimals && last_digit > 1; ++i)
        last_digit /= 10;

    // Ruler times lie on a tick, give or take a picosecond, so half the remainder is rounding enough.
    std::uint64_t value = time.picoseconds + time.picoseconds % last_digit / 2;
    if (unit != RulerUnit::Microseconds)
        value += std::uint64_t{time.milliseconds} * kMillisecond;
    // This turns picoseconds into nanoseconds. `whole` is 10^9, which is now one second, so the
    // split below serves both units.
    if (unit == RulerUnit::Seconds)
        value /= 1000;
    // The padding keeps leading zeros: 1 ms and 50,000,000 ps with two decimals leaves 5 as the
    // fraction and gives "1.05".
    return fmt::format("{}{}.{:0{}}", sign, value / whole, value % whole / last_digit, decimals);
}

TimeTagScale make_time_tag_scale(std::uint16_t tick, bool mantissa, std::uint32_t offset)
{
    TimeTagScale scale{.blocks = {}, .tick = tick, .offset = offset, .mantissa = mantissa};
    for (std::size_t exponent = 0; exponent < scale.blocks.size(); ++exponent)
        scale.blocks[exponent] = make_block(exponent, tick, mantissa_range(mantissa));
    return scale;
}

TimeTagScale set_time_tag_base(std::uint16_t tick, bool mantissa, std::uint32_t offset)
{
    last_loaded_tick = tick;
    return make_time_tag_scale(tick, mantissa, offset);
}

TimeValue get_time_tag(const TimeTagScale& scale, TimeTag tag, bool mantissa)
{
    // With a tick of 1000 ps and 8-bit mantissas, tag 0x1020 has exponent 1 and 2 steps: 2 * 2000
    // + 256,000 gives 260,000 ps. The bases were built for one mantissa width, so `mantissa` has
    // to agree with the one given for the scale.
    const std::size_t exponent = tag >> 12;
    const std::uint64_t steps = mantissa ? tag & 0xFFFU : tag >> 4 & 0xFFU;
    const TimeTagScale::Block& block = scale.blocks[exponent];
    // The sum is 64 bits wide, so adding the offset cannot wrap. The offset loses what is below
    // one unit of the block.
    const std::uint64_t units = steps * block.step + block.base + scale.offset / block.scale;
    const bool largest = exponent == scale.blocks.size() - 1 && steps == mantissa_range(mantissa) - 1;
    return {
        .milliseconds = static_cast<std::uint32_t>(units / block.units_per_millisecond),
        .picoseconds = static_cast<std::uint32_t>(units % block.units_per_millisecond * block.scale),
        .flags = largest ? kTimeBeyondRange : std::uint16_t{0},
    };
}

TimeTag make_time_tag(std::uint64_t ticks, bool mantissa)
{
    const std::uint64_t range = mantissa_range(mantissa);
    std::size_t exponent = kTimeTagBlock.size() - 1;
    // Finds the last block that begins at or below `ticks`. It stops at exponent 0 at the latest,
    // whose block begins at 0.
    while (ticks < kTimeTagBlock[exponent] * range)
        --exponent;
    // 260 ticks with 8-bit mantissas fall in block 1, which begins at 256, and (260 - 256) >> 1
    // gives 2 steps. The limit takes effect in the last block alone, as the others end where the
    // next begins; `get_time_tag` reports the limited tag as beyond range.
    const std::uint64_t steps =
        std::min((ticks - kTimeTagBlock[exponent] * range) >> kTimeTagShift[exponent], range - 1);
    return static_cast<TimeTag>(exponent << 12 | (mantissa ? steps : steps << 4));
}

} // namespace tracova
