#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tracova {

inline constexpr std::uint32_t kPicosecondsPerMillisecond = 1'000'000'000;

/// Bits of `TimeValue::flags`.
inline constexpr std::uint16_t kTimeNegative = 0x1;
inline constexpr std::uint16_t kTimeBeyondRange = 0x2; ///< At least as long as the largest time tag.
inline constexpr std::uint16_t kTimeInvalid = 0x4;     ///< Not known.

/// A time as sign and magnitude, with picosecond resolution.
struct TimeValue {
    std::uint32_t milliseconds = 0;
    std::uint32_t picoseconds = 0; ///< The rest of the magnitude, below one millisecond.
    std::uint16_t flags = 0;

    bool operator==(const TimeValue&) const = default;
};

/// The time of a signed number of picoseconds.
TimeValue time_from_picoseconds(std::int64_t picoseconds);
/// The signed number of picoseconds of a time.
std::int64_t time_to_picoseconds(TimeValue time);

/// `time += other`. The beyond-range and invalid flags of both carry over.
void add_time(TimeValue& time, TimeValue other);
/// `a - b`.
TimeValue sub_time(TimeValue a, TimeValue b);
/// `time -= other`.
void sub_time2(TimeValue& time, TimeValue other);
/// The quotient of the magnitudes; `b` must not be zero.
double div_time(TimeValue a, TimeValue b);
/// `time *= factor`.
void mult_time(TimeValue& time, std::int32_t factor);
/// `time *= factor`, truncated to whole picoseconds.
void mult_time_const(TimeValue& time, double factor);

/// The readout text of a time, normally nine characters. Nanoseconds get a decimal when the tick of
/// the trace loaded last (`set_time_tag_base`) is not a whole number of them.
std::string TimeToStr(TimeValue time);

enum class RulerUnit { Microseconds, Milliseconds, Seconds };

/// A ruler label with up to 6 decimals of a microsecond or 9 of the other units.
std::string rulertime_to_str(TimeValue time, RulerUnit unit, int decimals);

/// The time since the previous sample as the analyzer stores it: a 4-bit exponent above a mantissa
/// of 12 bits, or of 8 bits followed by 4 unused ones.
using TimeTag = std::uint16_t;

/// The tables that turn the time tags of one trace into times.
struct TimeTagScale {
    /// One exponent. Steps and bases count units of `scale` picoseconds.
    struct Block {
        std::uint32_t step = 0;
        std::uint32_t base = 0;
        std::uint32_t units_per_millisecond = kPicosecondsPerMillisecond;
        std::uint32_t scale = 1;
    };

    std::array<Block, 16> blocks;
    std::uint16_t tick = 0;   ///< Picoseconds per analyzer tick.
    std::uint32_t offset = 0; ///< Picoseconds added to every time.
    bool mantissa = false;    ///< True for 12-bit mantissas.
};

/// Builds the tables for a trace.
TimeTagScale make_time_tag_scale(std::uint16_t tick, bool mantissa, std::uint32_t offset);
/// Builds the tables for the trace being loaded, whose tick `TimeToStr` follows from now on.
TimeTagScale set_time_tag_base(std::uint16_t tick, bool mantissa, std::uint32_t offset);
/// The time that a tag stands for; `mantissa` is true to read 12 bits of mantissa, false for 8.
TimeValue get_time_tag(const TimeTagScale& scale, TimeTag tag, bool mantissa);
/// The tag of a number of ticks, rounded down; the largest tag when the number is out of range.
TimeTag make_time_tag(std::uint64_t ticks, bool mantissa);

} // namespace tracova
