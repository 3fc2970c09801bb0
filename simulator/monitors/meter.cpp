#include "simulator/monitors/meter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace tracova::sim {

namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// Few enough to leave the bars some life from one interval to the next.
constexpr int kWatchedCycles = 1024;
constexpr double kLargestCount = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t kMasters = 4;

/// Where the counters stand in a report.
constexpr std::size_t kFirstLevel = 9, kUnknownLevel = 13;
constexpr std::size_t kFirstTransferRate = 1, kFirstByteRate = 9, kRateInterval = 6;
constexpr std::size_t kEfficiency = 4, kWaitsPerTransfer = 5, kTransfersPerTransaction = 6, kByteRate = 7,
                      kProfileInterval = 8;

/// What has been seen of the bus.
struct Tally {
    BusTime time{};
    double samples = 0;
    std::array<double, 4> events{};
    std::array<double, kMasters> level_samples{};
    /// How long the bus was owned, addressed, strobed and in any way busy with a transfer.
    BusTime owned{}, addressed{}, strobed{}, busy{};
    std::array<double, kMasters> transfers{};
    std::array<double, kMasters> bytes{};
    double transactions = 0;
    double burst_transfers = 0;
    double wait_states = 0;
};

double sum(const std::array<double, kMasters>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0);
}

double quotient(double part, double whole)
{
    return whole > 0 ? part / whole : 0;
}

double clocks(const Meter& meter, BusTime time)
{
    return Seconds(time) / meter.period;
}

bool is_clocked(const Meter& meter)
{
    return (meter.settings.pci_mode & kSampleTiming) != 0;
}

void count_events(const Meter& meter, const BusCycle& cycle, Tally& tally)
{
    std::vector<Phase> phases;
    (is_clocked(meter) ? meter.sampler.levels : meter.sampler.transfers)(cycle, phases);
    BusTime end{};
    for (const Phase& phase : phases) {
        end += phase.length;
        const bool idle = is_clocked(meter) && cycle.beat == 0 && end <= cycle.gap;
        if (idle && (meter.settings.pci_mode & kSampleDetails) != 0)
            continue;
        const double samples = is_clocked(meter) ? clocks(meter, phase.length) : 1;
        tally.samples += samples;
        if (!idle)
            tally.level_samples[cycle.master % kMasters] += samples;
        for (std::size_t slot = 0; slot < meter.events.size(); ++slot)
            if (meter.events[slot] && matches(*meter.events[slot], phase.sample))
                tally.events[slot] += samples;
    }
}

void count_transfer(const BusCycle& cycle, Tally& tally)
{
    constexpr BusTime kReleaseTime = 30ns;
    const bool within_block = cycle.beat > 0;
    const bool has_data = cycle.access != Access::AddressOnly;
    tally.time += cycle.gap + cycle.length;
    tally.owned += cycle.length + (cycle.arbitrated ? std::min(cycle.gap, kReleaseTime) : cycle.gap);
    tally.addressed += cycle.length + (within_block ? cycle.gap : 0ns);
    tally.strobed += has_data ? cycle.length : 0ns;
    tally.busy += cycle.length + (within_block ? cycle.gap : std::min(cycle.gap, kReleaseTime));
    tally.transactions += within_block ? 0 : 1;
    tally.wait_states += cycle.wait_states;
    if (has_data && cycle.ending == Ending::Acknowledged) {
        tally.transfers[cycle.master % kMasters] += 1;
        tally.bytes[cycle.master % kMasters] += cycle.bytes;
        tally.burst_transfers += within_block || cycle.more ? 1 : 0;
    }
}

Tally watch(const Meter& meter, Traffic& traffic)
{
    Tally tally;
    const bool counts_events = Function{meter.settings.function} == Function::EventCounting;
    for (int i = 0; i < kWatchedCycles; ++i) {
        const std::optional<BusCycle> cycle = next_cycle(traffic);
        if (!cycle)
            break;
        count_transfer(*cycle, tally);
        if (counts_events)
            count_events(meter, *cycle, tally);
    }
    if (!counts_events)
        tally.samples = clocks(meter, tally.time);
    return tally;
}

std::uint32_t counter(double value)
{
    return static_cast<std::uint32_t>(std::clamp(std::round(value), 0.0, kLargestCount));
}

void put_interval(Reading& reading, std::size_t index)
{
    reading.counters[index] = counter(static_cast<double>(reading.length / 1ms));
    reading.counters[index + 1] = counter(static_cast<double>((reading.length % 1ms).count()));
}

/// Every state sample has a level, so the levels split the time base. Rounded one by one they could miss it
/// by one or two; instead each takes the floor of its share, and the largest remainders take what is left.
void split_time_base(Counters& counters, const Tally& tally, double scale)
{
    std::array<double, kMasters> remainders{};
    std::uint32_t left = counters[0];
    for (std::size_t level = 0; level < kMasters; ++level) {
        const double share = tally.level_samples[level] * scale;
        left -= counters[kFirstLevel + level] = std::min(counter(std::floor(share)), left);
        remainders[level] = share - std::floor(share);
    }
    std::array<std::size_t, kMasters> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, std::ranges::greater{},
                             [&](std::size_t level) { return remainders[level]; });
    // The floors leave less than one for each level, but the sum must hold even where doubles stray.
    for (std::size_t next = 0; left > 0; ++next, --left)
        ++counters[kFirstLevel + order[next % kMasters]];
}

void put_events(Counters& counters, const Meter& meter, const Tally& tally, double scale)
{
    std::ranges::transform(tally.events, &counters[1], [&](double count) { return counter(count * scale); });
    if (meter.bus != Bus::Vme)
        return;
    if (!is_clocked(meter)) {
        split_time_base(counters, tally, scale);
        return;
    }
    std::uint32_t left = counters[0];
    for (std::size_t level = 0; level < kMasters; ++level)
        left -= counters[kFirstLevel + level] = std::min(counter(tally.level_samples[level] * scale), left);
    counters[kUnknownLevel] = left;
}

void put_utilization(Counters& counters, const Meter& meter, const Tally& tally, double scale)
{
    const auto of = [&](BusTime time) { return clocks(meter, time); };
    const std::array counts =
        meter.bus == Bus::Pci
            ? std::array{of(tally.addressed), sum(tally.transfers), tally.burst_transfers, 0.0}
            : std::array{of(tally.owned), of(tally.addressed), of(tally.strobed), of(tally.busy)};
    std::ranges::transform(counts, &counters[1], [&](double count) { return counter(count * scale); });
}

void put_rates(Reading& reading, const Meter& meter, const Tally& tally)
{
    const double seconds = Seconds(tally.time).count();
    for (std::size_t master = 0; master < kMasters; ++master) {
        reading.counters[kFirstTransferRate + master] = counter(quotient(tally.transfers[master], seconds));
        reading.counters[kFirstByteRate + master] = counter(quotient(tally.bytes[master], seconds));
    }
    if (meter.bus == Bus::Pci)
        put_interval(reading, kRateInterval);
}

void put_profile(Reading& reading, const Meter& meter, const Tally& tally)
{
    Counters& counters = reading.counters;
    const double transfers = sum(tally.transfers);
    counters[kEfficiency] = counter(10'000 * quotient(transfers, clocks(meter, tally.addressed)));
    counters[kWaitsPerTransfer] = counter(100 * quotient(tally.wait_states, transfers));
    counters[kTransfersPerTransaction] = counter(100 * quotient(transfers, tally.transactions));
    counters[kByteRate] = counter(quotient(sum(tally.bytes), Seconds(tally.time).count()));
    put_interval(reading, kProfileInterval);
}

} // namespace

Meter make_meter(const Board& board, const Target& target)
{
    const Program& program = target.setup.active();
    Meter meter{.settings = program.statistics,
                .bus = model_entry(target.id).bus,
                .sampler = make_sampler(board, target, target.setup),
                .period = sample_period(board, target, program.statistics.speed)};
    for (std::size_t slot = 0; slot < meter.events.size(); ++slot)
        if (const std::size_t position = meter.settings.counted[slot];
            position >= 1 && position <= program.events.size())
            meter.events[slot] = make_comparator(*target.model, program.events[position - 1]);
    return meter;
}

Reading measure(const Meter& meter, Traffic& traffic)
{
    const Tally tally = watch(meter, traffic);
    const Seconds time_limit{std::max<int>(meter.settings.seconds, 1)};
    if (tally.samples <= 0 || tally.time <= BusTime::zero())
        return {.length = std::chrono::duration_cast<BusTime>(time_limit)};

    const double wanted = (meter.settings.flags & kSampleLimit) != 0
                              ? std::max<int>(meter.settings.sample_k, 1) * 1024.0
                              : tally.samples * (time_limit / tally.time);
    const double scale = std::min(wanted, kLargestCount) / tally.samples;
    constexpr Seconds kLongestInterval = 1h;
    Reading reading{.counters = {counter(tally.samples * scale)},
                    .length =
                        std::chrono::round<BusTime>(std::min(Seconds(tally.time) * scale, kLongestInterval))};
    switch (Function{meter.settings.function}) {
    case Function::EventCounting: put_events(reading.counters, meter, tally, scale); break;
    case Function::Utilization: put_utilization(reading.counters, meter, tally, scale); break;
    case Function::TransferRate: put_rates(reading, meter, tally); break;
    case Function::Profile:
        put_utilization(reading.counters, meter, tally, scale);
        put_profile(reading, meter, tally);
        break;
    }
    return reading;
}

} // namespace tracova::sim
