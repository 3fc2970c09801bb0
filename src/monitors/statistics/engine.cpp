/*
 * Works counter packets into the current value, average, extremes and history of each display
 * element. take_stat_packet first passes the counters one by one to take_counter, then finishes
 * the figures that need the whole packet, then applies marker resets and writes the labels last,
 * when the values are settled. An average is a quotient of the running totals in StatCounter, so
 * resetting it means rewriting those totals. The user's settings share the engine with the values
 * but survive a restart.
 */
#include "monitors/statistics/engine.h"

#include "platform/system/clock.h"
#include "records/tracer_config.h"

#include <algorithm>
#include <span>
#include <utility>

namespace tracova {
namespace {

/// The share of `whole` in hundredths of a percent.
std::int64_t share(std::uint64_t part, std::uint64_t whole)
{
    if (whole == 0)
        return 0;
    constexpr double kLargestConvertible = 9e18;
    const double hundredths = static_cast<double>(part) * kHundredPercent / static_cast<double>(whole);
    // Converting a double beyond the range of the integer type is undefined, and a huge part of a
    // tiny whole can get there. The cap lies just below the limit of about 9.22e18.
    return static_cast<std::int64_t>(std::min(hundredths, kLargestConvertible));
}

// The extremes can only move outwards here; reset_markers is what pulls them back to the current
// value.
void record(StatDisplayElement& element, std::int64_t current, std::int64_t average)
{
    element.current = current;
    element.average = average;
    element.maximum = std::max(element.maximum, current);
    element.minimum = std::min(element.minimum, current);
    element.history.push_back(current);
    if (element.history.size() > kHistoryLength)
        element.history.pop_front();
}

void add_packet(StatCounter& counter)
{
    // Tells reset_markers that `totalTime` is a number of packets. As it is incremented here, the
    // callers can divide by it even on the first packet.
    counter.perPacket = true;
    counter.totalCount += counter.lastCount;
    ++counter.totalTime;
}

void record_rate(StatDisplayElement& element, StatCounter& counter)
{
    add_packet(counter);
    // Rates of 50 and 30 million in two packets are recorded as 5000 and 3000. Their total of 80
    // million gives an average of 8000 / 2 = 4000.
    record(element, hundredths_of_millions(counter.lastCount),
           hundredths_of_millions(counter.totalCount) / static_cast<std::int64_t>(counter.totalTime));
}

void record_count(StatDisplayElement& element, StatCounter& counter)
{
    add_packet(counter);
    record(element, static_cast<std::int64_t>(counter.lastCount),
           static_cast<std::int64_t>(counter.totalCount / counter.totalTime));
}

// Expects the caller to have added `lastCount` to `totalCount` already; only the time base is
// added here.
void record_share(StatDisplayElement& element, StatCounter& counter)
{
    counter.totalTime += counter.lastTimeBase;
    record(element, share(counter.lastCount, counter.lastTimeBase),
           share(counter.totalCount, counter.totalTime));
}

/// Unless it samples every clock, a PCI tracer's time base counts transfers, not clocks.
bool samples_every_clock(const Measurement& measurement)
{
    return measurement.settings.pci_mode == kSamplingTiming;
}

void take_counter(StatEngine& engine, const Measurement& measurement, int index, std::uint32_t count,
                  std::uint32_t time_base)
{
    StatDisplayElement& element = engine.elements[index];
    StatCounter& counter = engine.counters[index];
    const bool efficiency = index == efficiency_element(measurement);
    // The efficiency element sets the data count against the transaction count instead of using
    // its own figures. Counters are taken in ascending order, so both belong to this packet only
    // if their indices are lower.
    counter.lastCount = efficiency ? engine.counters[kDataElement].lastCount : count;
    counter.lastTimeBase = efficiency ? engine.counters[kTransactionElement].lastCount : time_base;

    const bool profile = measurement.settings.function == StatFunction::PciProfile;
    if (measurement.settings.function == StatFunction::BusTransferRate) {
        // The last bar of either set is the total, which finish_transfer_rate works out once the
        // other bars are in.
        if (index != RateBarsMXfer.back() && index != RateBarsMByte.back())
            record_rate(element, counter);
    } else if (profile && index == kProfileRateElement) {
        record_rate(element, counter);
    } else if (profile && index >= kEfficiencyElement) {
        record_count(element, counter);
    } else {
        // In a profile that does not sample every clock, the share has to wait until
        // finish_profile knows the clocks of the interval. The count is added here and must not be
        // added again there.
        counter.totalCount += counter.lastCount;
        if (!profile || samples_every_clock(measurement))
            record_share(element, counter);
    }
}

std::uint64_t clocks_of_interval(const StatEngine& engine, const Measurement& measurement,
                                 int interval_element)
{
    if (measurement.clock_period == 0)
        return 0;
    // The interval comes in two counters, milliseconds and further picoseconds. With 1 ms, 0 ps
    // and a clock period of 10,000 ps, the result is 1,000,000,000 / 10,000 = 100,000 clocks.
    const std::uint64_t picoseconds =
        engine.counters[interval_element].lastCount * kPicosecondsPerMillisecond +
        engine.counters[interval_element + 1].lastCount;
    return picoseconds / measurement.clock_period;
}

void finish_profile(StatEngine& engine, const Measurement& measurement)
{
    if (samples_every_clock(measurement))
        return;
    for (int index = kTransactionElement; index <= kBurstElement; ++index) {
        // Replaces the time base that take_counter stored, before record_share adds it to the
        // total.
        engine.counters[index].lastTimeBase =
            clocks_of_interval(engine, measurement, kProfileIntervalElement);
        record_share(engine.elements[index], engine.counters[index]);
    }
}

void finish_transfer_rate(StatEngine& engine, const Measurement& measurement)
{
    for (const RateBars& bars : {RateBarsMXfer, RateBarsMByte}) {
        StatCounter& total = engine.counters[bars.back()];
        // take_counter may have left a count from the packet in this slot, so the sum starts again
        // from 0.
        total.lastCount = 0;
        for (const int master : std::span(bars).first(bars.size() - 1))
            total.lastCount += engine.counters[master].lastCount;
        add_packet(total);
        record(engine.elements[bars.back()], hundredths_of_millions(total.lastCount),
               hundredths_of_millions(total.totalCount / total.totalTime));
    }
    if (isKRNAll() && !samples_every_clock(measurement)) {
        const std::uint64_t clocks = clocks_of_interval(engine, measurement, kRateIntervalElement);
        for (StatCounter& counter : std::span(engine.counters).subspan(1))
            counter.lastTimeBase = clocks;
    }
}

void reset_markers(StatEngine& engine, Markers markers)
{
    for (int index = 0; index < kStatElements; ++index) {
        StatDisplayElement& element = engine.elements[index];
        StatCounter& counter = engine.counters[index];
        if (markers.maximum)
            element.maximum = element.current;
        if (markers.minimum)
            element.minimum = element.current;
        if (markers.average) {
            element.average = element.current;
            // The average restarts from the latest packet, not from nothing: after a packet of 30,
            // one of 50 gives (30 + 50) / 2 = 40. For shares, the time base of that packet takes
            // the place of the 1.
            counter.totalCount = counter.lastCount;
            counter.totalTime = counter.perPacket ? 1 : counter.lastTimeBase;
        }
    }
}

void reset_if_due(StatEngine& engine)
{
    if (!engine.autoReset)
        return;
    AutoReset& reset = *engine.autoReset;
    const std::int64_t elapsed = wall_seconds() - reset.start;
    if (elapsed <= reset.interval)
        return;
    reset_markers(engine, reset.markers);
    engine.settings.reset = reset.markers;
    // Moves the start by whole intervals, so that a late packet does not shift the rhythm. With an
    // interval of 10 and 25 seconds elapsed, 24 / 10 * 10 = 20 is added and 5 seconds already
    // count towards the next reset. reset_markers_every raises the interval to at least 1, which
    // keeps the divisor from being 0.
    reset.start += (elapsed - 1) / reset.interval * reset.interval;
}

} // namespace

std::int64_t hundredths_of_millions(std::uint64_t rate)
{
    constexpr std::uint64_t kHundredth = 10'000;
    // Adding half a step rounds to the nearest hundredth: 1,234,567 becomes 123, which stands for
    // 1.23 million.
    return static_cast<std::int64_t>((rate + kHundredth / 2) / kHundredth);
}

void restart_statistics(StatEngine& engine)
{
    // The copy must be taken before the engine is cleared. Clearing also disarms the automatic
    // reset, which then starts a new interval from now.
    const StatDisplaySettings settings = engine.settings;
    engine = {};
    engine.settings = settings;
    if (settings.autoResetOn)
        reset_markers_every(engine, settings.reset, settings.autoResetSeconds);
}

void reset_markers_now(StatEngine& engine, Markers markers)
{
    reset_markers(engine, markers);
    engine.settings.reset = markers;
    engine.settings.autoResetOn = false;
    engine.autoReset.reset();
}

void reset_markers_every(StatEngine& engine, Markers markers, int seconds)
{
    engine.settings.reset = markers;
    engine.settings.autoResetOn = true;
    engine.settings.autoResetSeconds = std::max(seconds, 1);
    // The values stay as they are for now; the first reset comes with a packet that arrives after
    // the interval has passed.
    engine.autoReset = AutoReset{markers, wall_seconds(), engine.settings.autoResetSeconds};
}

bool take_stat_packet(StatEngine& engine, const Measurement& measurement, ByteView data)
{
    ByteReader reader(data);
    // The time base stands in place 0 and is included in the announced number, so 5 means that
    // counters 1 to 4 follow it.
    const int announced = reader.u8();
    const auto time_base = reader.be<std::uint32_t>();
    if (!reader.ok() || announced == 0)
        return false;

    std::uint32_t count = 0;
    // Stops early when the data runs out; the counters not reached keep their earlier counts.
    for (int index = 1; index < std::min(announced, kStatElements) && reader.read_be(count); ++index)
        take_counter(engine, measurement, index, count, time_base);

    if (measurement.settings.function == StatFunction::PciProfile)
        finish_profile(engine, measurement);
    else if (measurement.settings.function == StatFunction::BusTransferRate)
        finish_transfer_rate(engine, measurement);

    // Minimums start at 0, and an unsigned count cannot get below that, so the first packet sets
    // them to its own values. Maximums need no such step, as the first values can raise them from
    // 0.
    if (std::exchange(engine.firstPacketPending, false))
        reset_markers(engine, {.minimum = true});
    reset_if_due(engine);
    update_displel_strg(engine, measurement);
    return true;
}

} // namespace tracova
