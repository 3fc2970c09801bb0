/*
 * Adds up the bytes, time and clocks of the bus transfers in a stretch of a trace, and packs the
 * sums into a reply. One walk over the stretch hands its samples to the PCI or the VME rules, by
 * the target's model, and both add to the same TransferCount. Signals whose names end in * or #
 * are active low, so 0 means asserted. Averages are worked out when the reply is written.
 */
#include "simulator/acquisition/count.h"

#include "simulator/bus/signals.h"

#include <bit>

namespace tracova::sim {

namespace {

struct VmeCounter {
    const ModelRecord& model;
    Signal dtack{model, "DTACK*"};
    Signal ds0{model, "DS0*"};
    Signal ds1{model, "DS1*"};
    Signal lword{model, "LWORD*"};
    Signal mux64{model, "mux64*"};
    Signal data_phase{model, "rmw"};
    Signal sync{model, "sync"};
};

void count_vme(const VmeCounter& pins, const Sample& previous, const Sample& sample, TransferCount& count)
{
    // Timing samples show one acknowledge many times.
    const bool seen_before = !pins.sync.get(sample) && pins.dtack.get(previous) == 0;
    if (!pins.dtack || pins.dtack.get(sample) != 0 || seen_before)
        return;
    // A multiplexed transfer adds 8 bytes in a data phase and nothing otherwise. Without
    // multiplexing, LWORD* low means 4 bytes; with it high the asserted data strobes are counted,
    // so DS0* alone gives 1 and both give 2.
    const bool multiplexed = pins.mux64 && pins.mux64.get(sample) == 0;
    if (multiplexed)
        count.bytes += pins.data_phase.get(sample) ? 8 : 0;
    else
        count.bytes += pins.lword.get(sample) == 0 ? 4 : !pins.ds0.get(sample) + !pins.ds1.get(sample);
}

struct PciCounter {
    const ModelRecord& model;
    bool clock_sampling;
    Signal frame{model, "FRAME#"};
    Signal irdy{model, "IRDY#"};
    Signal trdy{model, "TRDY#"};
    Signal enables{model, "BE#"};
    Signal start{model, "Start#"};
    Signal address_phase{model, "addr"};
    Signal wait{model, "Wait"};
    Signal sync{model, "sync"};
};

void count_pci(const PciCounter& pins, const Sample& sample, std::int64_t clocks, TransferCount& count)
{
    const bool ready = pins.irdy.get(sample) == 0;
    const bool transfer = ready && pins.trdy.get(sample) == 0;
    if (transfer) {
        ++count.data_clocks;
        // The bits that are set are the lanes left out: 0xF0 adds 8 - 4 = 4 bytes.
        count.bytes += 8 - std::popcount(pins.enables.get(sample));
        // FRAME# is high during the last data of a transaction, so a burst counts once, at its
        // end.
        count.transactions += static_cast<std::int64_t>(pins.frame.get(sample));
    }
    if (pins.clock_sampling) {
        count.busy_clocks += ready || pins.frame.get(sample) == 0;
        count.wait_clocks += ready && !transfer;
    } else if (pins.sync.get(sample) && !pins.address_phase.get(sample)) {
        // The tag of a transaction's first data includes the idle time before it, so there "Wait" tells.
        const bool first = pins.start.get(sample) == 0;
        const std::int64_t phase = first ? static_cast<std::int64_t>(pins.wait.get(sample)) : clocks;
        // The extra 1 is the address clock. With "Wait" at 3 and data moving, the first data adds
        // 4 busy clocks and 3 - 1 = 2 wait clocks.
        count.busy_clocks += phase + first;
        count.wait_clocks += phase - transfer;
    } else if (pins.start.get(sample) != 0) { // a wait state that transfer details show in mid-burst
        ++count.busy_clocks;
        ++count.wait_clocks;
    }
}

} // namespace

TransferCount count_transfers(const Target& target, BusTime clock, LineRange lines,
                              std::optional<std::uint32_t> limit)
{
    const Trace& trace = *target.trace;
    const std::int64_t end = std::ssize(trace.samples) - 1;
    const std::int64_t origin = trace.trigger ? static_cast<std::int64_t>(*trace.trigger) : end;
    // Lines outside the trace are cut off. With 100 samples, the trigger at 40 and lines -10 to 5,
    // samples 30 to 45 are counted; a limit of 4 ends at 33, and a limit of 0 still counts one
    // sample.
    const std::int64_t first = std::clamp<std::int64_t>(origin + lines.first, 0, end);
    std::int64_t last = std::clamp(origin + lines.last, first, end);
    if (limit)
        last = std::clamp(first + *limit - 1, first, last);

    TransferCount count{{first - origin, last - origin}};
    const VmeCounter vme{*target.model};
    const PciCounter pci{*target.model, trace.setup.clock_program};
    for (auto number = static_cast<std::size_t>(first); number <= static_cast<std::size_t>(last); ++number) {
        const std::size_t previous = std::max<std::size_t>(number, 1) - 1;
        // Sample 0 is its own predecessor, so its interval is 0. The PCI rules get whole clocks,
        // at least 1, which needs a `clock` other than zero.
        const BusTime interval = trace.times[number] - trace.times[previous];
        count.time += interval;
        if (is_pci_state_model(target.id))
            count_pci(pci, trace.samples[number], std::max<std::int64_t>(interval / clock, 1), count);
        else
            count_vme(vme, trace.samples[previous], trace.samples[number], count);
    }
    return count;
}

Bytes write_count(const TransferCount& count)
{
    constexpr std::int64_t kInvalid = -1;
    // Averages go out in hundredths: 10 data clocks in 4 transactions give 250. Without data
    // clocks the wait states are -1.
    const std::int64_t burst_length = 100 * count.data_clocks / std::max<std::int64_t>(count.transactions, 1);
    const std::int64_t wait_states =
        count.data_clocks > 0 ? 100 * count.wait_clocks / count.data_clocks : kInvalid;
    const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(count.time);
    ByteWriter out;
    for (const std::int64_t value :
         {count.lines.last, count.lines.first, count.bytes, burst_length, wait_states, count.busy_clocks,
          count.data_clocks, count.wait_clocks, milliseconds.count(), (count.time - milliseconds).count()})
        out.le(static_cast<std::int32_t>(value));
    out.le(std::uint16_t{0}); // the flags of the time
    return out.bytes;
}

} // namespace tracova::sim
