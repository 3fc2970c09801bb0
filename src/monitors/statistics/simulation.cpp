/*
 * Draws one random counter set for the measurement's function and model and packs it like a packet
 * from the tracer, so that it can take the same path into the engine. Counter 0 is the base that
 * the other counters are measured against, either a fixed time base or the sum of the counts. The
 * counters are adjusted after the draw so that they agree with one another, which makes the order
 * of the steps matter.
 */
#include "monitors/statistics/simulation.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <span>

namespace tracova {
namespace {

using Counters = std::array<std::uint32_t, kStatElements>;
using CounterSpan = std::span<std::uint32_t>;

constexpr std::uint32_t kTimeBase = 32766;
constexpr std::uint32_t kSteps = 1000;

std::uint32_t sum(CounterSpan counters)
{
    return std::accumulate(counters.begin(), counters.end(), 0U);
}

/// Fills `count` counters from `first` on with sample counts.
CounterSpan draw_counts(Counters& counters, std::size_t first, std::size_t count, Random& random)
{
    const CounterSpan drawn = std::span(counters).subspan(first, count);
    // Gives multiples of ten from 0 to 9990.
    std::ranges::generate(drawn, [&] { return random_below(random, kSteps) * 10; });
    return drawn;
}

/// Every cycle belongs to exactly one bus level, so the levels add up to the time base.
void draw_bus_levels(Counters& counters, Random& random)
{
    const CounterSpan levels =
        draw_counts(counters, kFirstBusLevelElement, kUnknownLevelElement - kFirstBusLevelElement, random);
    // Takes one sample off each level in turn until they fit into the time base, so counter 0 must
    // be filled before. With a base of 10, levels of 6, 5 and 2 become 5, 4 and 1. The minimum
    // keeps a level at zero from wrapping round.
    for (std::size_t turn = 0; sum(levels) > counters[0]; ++turn) {
        std::uint32_t& level = levels[turn % levels.size()];
        level -= std::min(level, 1U);
    }
    counters[kUnknownLevelElement] = counters[0] - sum(levels);
}

void draw_pci_utilization(Counters& counters, Random& random)
{
    // When the board does not count bursts, only the first kDataElement counters are sorted and
    // summed; the others keep their drawn values and stay out of the base.
    const CounterSpan clocks = draw_counts(counters, 1, kBurstElement, random)
                                   .first(board_counts_bursts() ? kBurstElement : kDataElement);
    std::ranges::sort(clocks, std::greater());
    counters[0] = sum(clocks);
}

/// A PCI tracer tells how long the interval was, from which the program works out its clocks.
void put_interval(Counters& counters, int element, std::uint16_t clock_period)
{
    const std::uint64_t picoseconds = std::uint64_t{clock_period} * kTimeBase;
    // Split into whole milliseconds and the picoseconds left over. A clock period of 40000 ps
    // gives 1310640000 ps, stored as 1 and 310640000.
    counters[element] = static_cast<std::uint32_t>(picoseconds / kPicosecondsPerMillisecond);
    counters[element + 1] = static_cast<std::uint32_t>(picoseconds % kPicosecondsPerMillisecond);
}

void draw_rates(Counters& counters, const Measurement& measurement, Random& random)
{
    const bool pci = is_pci_state_model(measurement.model);
    counters[0] = kTimeBase;
    put_interval(counters, kRateIntervalElement, measurement.clock_period);
    // Transfers and bytes are drawn independently, so the two sets of bars do not convert into
    // each other.
    for (const int element : RateBarsMXfer)
        counters[element] = random_below(random, kSteps) * (pci ? 7000 : 2000);
    for (const int element : RateBarsMByte)
        counters[element] = random_below(random, kSteps) * (pci ? 60000 : 16000);
}

void draw_profile(Counters& counters, std::uint16_t clock_period, Random& random)
{
    counters[0] = kTimeBase;
    // The draw also fills the efficiency counter, which is overwritten below once the data counter
    // has its final value.
    std::ranges::sort(draw_counts(counters, 1, kEfficiencyElement, random), std::greater());
    counters[kDataElement] /= 5;
    counters[kBurstElement] /= 5;
    const std::uint32_t transactions = counters[kTransactionElement];
    counters[kEfficiencyElement] =
        transactions == 0 ? 0 : counters[kDataElement] * kHundredPercent / transactions;
    counters[kWaitCyclesElement] = random_below(random, 1500);
    counters[kDataTransfersElement] = random_below(random, 5000);
    counters[kProfileRateElement] = random_below(random, kSteps) * 70000;
    put_interval(counters, kProfileIntervalElement, clock_period);
}

Counters draw_counters(const Measurement& measurement, Random& random)
{
    Counters counters{};
    const StatFunction function = measurement.settings.function;
    // A function the model cannot measure still yields a packet of full length, with every counter
    // zero.
    if (!model_measures(measurement.model, function))
        return counters;

    if (function == StatFunction::BusTransferRate)
        draw_rates(counters, measurement, random);
    else if (function == StatFunction::PciProfile)
        draw_profile(counters, measurement.clock_period, random);
    else if (function == StatFunction::BusUtilization && is_pci_state_model(measurement.model))
        draw_pci_utilization(counters, random);
    else
        counters[0] = sum(draw_counts(counters, 1, kCountedEvents, random));

    // Has to follow the draw above, which sets the counter 0 that the levels must add up to.
    if (function == StatFunction::EventCounting && measurement.model == ModelId::Vme)
        draw_bus_levels(counters, random);
    return counters;
}

} // namespace

Bytes simulated_stat_packet(const Measurement& measurement, Random& random)
{
    ByteWriter packet;
    // The packet opens with the number of counters in one byte, followed by the counters in
    // element order.
    packet.u8(kStatElements);
    for (const std::uint32_t counter : draw_counters(measurement, random))
        packet.be(counter);
    return packet.bytes;
}

} // namespace tracova
