/*
 * Turns PCI cycles into analyzer samples, either by transfer (sample_transfers) or clock by clock
 * (draw_levels). Both first split a cycle into whole clocks with clocks_of and share the helpers
 * for the handshake and sideband lines. Transfer samples are built from the idle levels each time,
 * whereas the waveform keeps its levels between calls, so a new transaction must first release
 * what the last one left asserted. make_pci_sampler joins the two and, depending on the options,
 * drops retried transactions from the transfers.
 */
#include "simulator/bus/codes.h"
#include "simulator/bus/probes.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace tracova::sim {

namespace {

/// The values of the field "State".
enum class BusState { Idle, Address, Data, InitiatorWait, TargetWait, Wait, Turnaround, Stop };

/// In clock sampling the field "Wait" holds two flags.
constexpr unsigned kPhaseKnown = 1;
// Cleared only during the second address clock of a dual address cycle, when AD carries the upper
// half.
constexpr unsigned kNotHighAddress = 2;

// Limits both the value in the field "Wait" and the number of separate wait samples; the time
// beyond it is kept.
constexpr std::int64_t kLongestWait = 63;
constexpr std::uint64_t kLowWord = 0xFFFF'FFFF;

struct PciPins {
    // The model and the options come first, as make_pci_sampler initialises them by position and
    // the members below read the model.
    const ModelRecord& model;
    PciProbeOptions options;
    Sample idle = idle_levels(model);
    Signal address{model.address};
    Signal data{model.data};
    Signal ad_low{model, "AD[31:0]"};
    Signal ad_high{model, "AD[63:32]"};
    // The name of the field depends on the model, so the wide one is tried first.
    Signal cbe{model, find_field(model, "C/BE[7:0]#") ? "C/BE[7:0]#" : "C/BE#"};
    Signal command{model, "Command"};
    Signal command2{model, "Command2"};
    Signal frame{model, "FRAME#"};
    Signal irdy{model, "IRDY#"};
    Signal trdy{model, "TRDY#"};
    Signal devsel{model, "DEVSEL#"};
    Signal stop{model, "STOP#"};
    Signal req64{model, "REQ64#"};
    Signal ack64{model, "ACK64#"};
    Signal lock{model, "LOCK#"};
    Signal par{model, "PAR"};
    Signal idsel{model, "IDSEL"};
    Signal interrupts{model, "INTx#"};
    Signal grants{model, "GNTx#"};
    Signal own_request{model, "REQ#"};
    Signal own_grant{model, "GNT#"};
    Signal muxed{model, "_Muxed"};
    Signal wide{model, "_64BIT"};
    Signal start{model, "Start#"};
    Signal address_phase{model, "addr"};
    Signal burst{model, "Burst#"};
    Signal wait{model, "Wait"};
    Signal state{model, "State"};
    Signal sync{model, "sync"};
};

/// A cycle in whole clocks.
struct Clocks {
    std::int64_t idle = 0;
    std::int64_t address = 0;
    // Clocks before the one that ends the data phase, which is not counted here.
    std::int64_t waits = 0;
};

bool is_dual_address(const BusCycle& cycle)
{
    return cycle.address >> 32 != 0;
}

// With a 30 ns clock, a first beat with a 120 ns gap and 180 ns length has 4 idle clocks, 1
// address clock and 4 waits; the sixth clock of the length moves the data. Parts of a clock are
// cut off.
Clocks clocks_of(const BusCycle& cycle, BusTime clock)
{
    // A later beat has no idle or address clocks, so any gap counts as waiting.
    if (cycle.beat > 0)
        return {.waits = std::max<std::int64_t>((cycle.gap + cycle.length) / clock - 1, 0)};
    const std::int64_t address = is_dual_address(cycle) ? 2 : 1;
    // The limits keep one idle clock between transactions and no negative waits, even for a cycle
    // shorter than its address and data clocks.
    return {std::max<std::int64_t>(cycle.gap / clock, 1), address,
            std::max<std::int64_t>(cycle.length / clock - address - 1, 0)};
}

unsigned first_lane(const BusCycle& cycle)
{
    // Two bytes at 0xE402 start in lane 2. An interrupt acknowledge keeps its level in `address`,
    // which says nothing about lanes.
    return cycle.bytes < 4 && cycle.access != Access::InterruptAcknowledge ? cycle.address % 4 : 0;
}

unsigned enabled_lanes(const BusCycle& cycle)
{
    // A set bit means an enabled lane, the inverse of the C/BE# levels: two bytes from lane 2 give
    // 0xC, eight bytes 0xFF.
    return ((1u << std::min<unsigned>(cycle.bytes, 8)) - 1) << first_lane(cycle);
}

std::uint64_t data_lines(const BusCycle& cycle)
{
    // A byte 0x5A for lane 1 appears on the lines as 0x5A00.
    return cycle.data << 8 * first_lane(cycle);
}

std::uint64_t address_lines(const BusCycle& cycle)
{
    if (cycle.access == Access::InterruptAcknowledge)
        return 0;
    const bool io = cycle.space == command::kIoRead || cycle.space == command::kIoWrite;
    // I/O addresses are exact to the byte. Elsewhere the two lowest lines do not belong to the
    // address, and the byte enables tell the lanes.
    return io ? cycle.address : cycle.address & ~std::uint64_t{3};
}

bool parity_of(std::uint64_t ad, std::uint64_t cbe)
{
    // PAR makes the number of ones even over AD[31:0], C/BE[3:0]# and itself. The masks let
    // callers pass wider values.
    return (std::popcount(ad & kLowWord) + std::popcount(cbe & 0xF)) % 2 != 0;
}

void drive_sidebands(const PciPins& pins, Sample& sample, const BusCycle& cycle)
{
    pins.interrupts.assert_low(sample, cycle.interrupts);
    if (pins.grants) {
        // Grants are active low: master 2 pulls only bit 2 to zero.
        pins.grants.set(sample, pins.options.grants ? ~(1u << cycle.master % 4) : 0);
    } else { // a timing board sees only the pair of its own slot
        pins.own_request.assert_low(sample, cycle.requests);
        pins.own_grant.assert_low(sample, cycle.master == 0);
    }
}

void drive_handshake(const PciPins& pins, Sample& sample, const BusCycle& cycle, bool last_clock)
{
    const Ending ending = cycle.ending;
    // A target abort withdraws DEVSEL# in the clock that asserts STOP#, while a retry keeps it.
    // That is how the two differ on the bus.
    const bool selected = ending != Ending::NoResponse && (!last_clock || ending != Ending::BusError);
    // FRAME# is released for the last data phase, including its waits, so a single transfer shows
    // it only with the address.
    pins.frame.assert_low(sample, cycle.more);
    pins.req64.assert_low(sample, cycle.more && cycle.bytes == 8);
    pins.irdy.assert_low(sample, true);
    pins.devsel.assert_low(sample, selected);
    pins.ack64.assert_low(sample, selected && cycle.bytes == 8);
    pins.trdy.assert_low(sample, last_clock && ending == Ending::Acknowledged);
    pins.stop.assert_low(sample, last_clock && (ending == Ending::Retry || ending == Ending::BusError));
    pins.lock.assert_low(sample, cycle.access == Access::ReadModifyWrite);
    pins.cbe.assert_low(sample, enabled_lanes(cycle));
}

// Transfer sampling. A 32-bit transfer fits one sample with its address; otherwise the address gets its own.

Sample address_sample(const PciPins& pins, Sample sample, const BusCycle& cycle)
{
    pins.frame.assert_low(sample, true);
    pins.req64.assert_low(sample, cycle.bytes == 8);
    pins.address_phase.set(sample, 1);
    // The data field is free in an address sample and takes the upper half, 1 for 0x1'2000'0000.
    // "Command" then shows the dual address command, and "Command2" the real one.
    if (is_dual_address(cycle)) {
        pins.wide.set(sample, 1);
        pins.data.set(sample, cycle.address >> 32);
        pins.command.set(sample, command::kDualAddress);
        pins.command2.set(sample, cycle.space);
    }
    return sample;
}

Sample data_sample(const PciPins& pins, Sample sample, const BusCycle& cycle, bool last_clock)
{
    const std::uint64_t data = data_lines(cycle);
    drive_handshake(pins, sample, cycle, last_clock);
    pins.sync.set(sample, last_clock);
    // Parity covers the line levels, hence the inverted lanes.
    pins.par.set(sample, pins.options.parity && parity_of(data, ~enabled_lanes(cycle)));
    pins.data.set(sample, data);
    // The address field has to carry half of the data, so sample_transfers gives 64-bit transfers
    // an address sample of their own. The model Pci has the upper word in the data field, the
    // others in the address field.
    if (cycle.bytes == 8) {
        const bool high_word_first = pins.model.id == ModelId::Pci;
        pins.wide.set(sample, 1);
        pins.address.set(sample, high_word_first ? data : data >> 32);
        pins.data.set(sample, high_word_first ? data >> 32 : data);
    }
    return sample;
}

void sample_transfers(const PciPins& pins, const BusCycle& cycle, std::vector<Phase>& out)
{
    const BusTime clock = pins.options.clock;
    const Clocks clocks = clocks_of(cycle, clock);
    const bool muxed = pins.options.details || cycle.bytes == 8 || is_dual_address(cycle);
    Sample sample = pins.idle;
    drive_sidebands(pins, sample, cycle);
    pins.sync.set(sample, 1);
    pins.muxed.set(sample, muxed);
    pins.start.assert_low(sample, cycle.beat == 0);
    pins.burst.assert_low(sample, cycle.beat > 0 || cycle.more);
    pins.command.set(sample, cycle.space);
    pins.address.set(sample, address_lines(cycle));

    // Take 2 idle clocks, 1 address clock and 3 waits. A transfer in one sample lasts 7 clocks;
    // with a separate address it is 3 and then 4; with details it is 3, three waits of 1, and 1.
    std::int64_t before_data = clocks.idle + clocks.address + clocks.waits;
    if (muxed && cycle.beat == 0) {
        out.push_back({address_sample(pins, sample, cycle), (clocks.idle + clocks.address) * clock});
        before_data = clocks.waits;
    }
    if (pins.options.details) {
        // Of 70 waits, 63 get a sample each and the other 7 lengthen the final one to 8 clocks.
        const std::int64_t shown = std::min(clocks.waits, kLongestWait);
        out.insert(out.end(), static_cast<std::size_t>(shown),
                   {data_sample(pins, sample, cycle, false), clock});
        before_data -= shown;
    }
    // Set after the wait samples are made, so only the final sample carries the count.
    pins.wait.set(sample,
                  static_cast<std::uint64_t>(cycle.beat == 0 ? std::min(clocks.waits + 1, kLongestWait) : 0));
    out.push_back({data_sample(pins, sample, cycle, true), (before_data + 1) * clock});
}

// Clock and timing sampling

void hold_clocks(const PciPins& pins, Waveform& wave, BusState state, std::int64_t count,
                 std::vector<Phase>& out)
{
    // A phase without clocks must leave no trace, neither its state nor a negative hold.
    if (count == 0)
        return;
    const BusTime clock = pins.options.clock;
    pins.state.set(wave.levels, static_cast<std::uint64_t>(state));
    // The first clock still shows the old PAR. The new value covers the remaining clocks and the
    // first clock of the next phase.
    wave.hold(out, clock);
    // PAR follows the lines that it covers by one clock.
    pins.par.set(wave.levels, parity_of(pins.ad_low.get(wave.levels), pins.cbe.get(wave.levels)));
    wave.hold(out, (count - 1) * clock);
}

void draw_address_phase(const PciPins& pins, Waveform& wave, const BusCycle& cycle, std::vector<Phase>& out)
{
    constexpr unsigned kUpperLanesOff = 0xF0;
    Sample& levels = wave.levels;
    const bool configuration = cycle.space == command::kConfigRead || cycle.space == command::kConfigWrite;
    pins.frame.assert_low(levels, true);
    pins.req64.assert_low(levels, cycle.bytes == 8);
    pins.start.assert_low(levels, true);
    // A configuration cycle that nobody answers selects no device.
    pins.idsel.set(levels, configuration && cycle.ending != Ending::NoResponse);
    pins.command.set(levels, cycle.space);
    pins.ad_low.set(levels, address_lines(cycle));
    // The lower half goes out first under the dual address command, then the upper half under the
    // real command set below.
    if (is_dual_address(cycle)) {
        pins.cbe.set(levels, kUpperLanesOff | command::kDualAddress);
        hold_clocks(pins, wave, BusState::Address, 1, out);
        pins.ad_low.set(levels, cycle.address >> 32);
        pins.wait.set(levels, kPhaseKnown);
    }
    pins.cbe.set(levels, kUpperLanesOff | cycle.space);
    hold_clocks(pins, wave, BusState::Address, 1, out);
    pins.wait.set(levels, kPhaseKnown | kNotHighAddress);
    pins.start.assert_low(levels, false);
    pins.idsel.set(levels, 0);
}

void draw_levels(const PciPins& pins, Waveform& wave, const BusCycle& cycle, std::vector<Phase>& out)
{
    Sample& levels = wave.levels;
    const Clocks clocks = clocks_of(cycle, pins.options.clock);
    const auto drive_data = [&] {
        pins.ad_low.set(levels, data_lines(cycle));
        pins.ad_high.set(levels, data_lines(cycle) >> 32);
    };
    drive_sidebands(pins, levels, cycle);
    pins.wait.set(levels, kPhaseKnown | kNotHighAddress);
    // Only a first beat releases the lines; within a burst they must stay as they are.
    if (cycle.beat == 0) {
        for (const Signal* line : {&pins.frame, &pins.irdy, &pins.trdy, &pins.devsel, &pins.stop, &pins.req64,
                                   &pins.ack64, &pins.lock})
            line->assert_low(levels, false);
        hold_clocks(pins, wave, BusState::Idle, clocks.idle, out);
        draw_address_phase(pins, wave, cycle, out);
    }
    drive_handshake(pins, levels, cycle, false);
    const bool write = cycle.access == Access::Write;
    // A read's first data phase gives one of its waits to the turnaround, so the total is
    // unchanged: 3 waits become 1 turnaround and 2 target waits.
    const std::int64_t turnaround = !write && cycle.beat == 0 && clocks.waits > 0 ? 1 : 0;
    // A write drives its data through the waits, while a read shows it only in the last clock.
    if (write)
        drive_data();
    hold_clocks(pins, wave, BusState::Turnaround, turnaround, out);
    hold_clocks(pins, wave, BusState::TargetWait, clocks.waits - turnaround, out);
    drive_handshake(pins, levels, cycle, true);
    drive_data();
    hold_clocks(pins, wave, cycle.ending == Ending::Acknowledged ? BusState::Data : BusState::Stop, 1, out);
}

} // namespace

Sampler make_pci_sampler(const ModelRecord& model, PciProbeOptions options)
{
    Sampler sampler =
        sampler_of(PciPins{model, options}, sample_transfers, draw_levels, {model, "CLK"}, options.clock);
    // With details on, retried transactions are kept even if `retries` is off.
    if (options.retries || options.details)
        return sampler;
    // The time of a transaction that is left out passes to the next sample.
    sampler.transfers = [all = sampler.transfers, skipped = BusTime{}](const BusCycle& cycle,
                                                                       std::vector<Phase>& out) mutable {
        // One cycle can add several samples, and the skipped time belongs to the first of them.
        const std::size_t first = out.size();
        if (cycle.ending == Ending::Retry) {
            // Adds up over retries in a row: two of 300 ns each lengthen the next sample by 600
            // ns.
            skipped += cycle.gap + cycle.length;
            return;
        }
        all(cycle, out);
        // sample_transfers adds at least one sample, so the index is valid. The exchange resets
        // the sum, so the time is passed on only once.
        out[first].length += std::exchange(skipped, {});
    };
    return sampler;
}

} // namespace tracova::sim
