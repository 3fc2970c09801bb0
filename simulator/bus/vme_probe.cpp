/*
 * Turns VME cycles into samples, either one for each handshake or a drawing of the edges within
 * it. beats_of() splits a cycle into its handshakes, and the drive functions put address, data,
 * strobes and answer on the lines for both probes. Level sampling first draws the gap, with
 * arbitration if the cycle has it, and then each beat. Its levels persist between calls, so a
 * block transfer can keep its address and AS* from one cycle to the next.
 */
#include "simulator/bus/codes.h"
#include "simulator/bus/probes.h"

namespace tracova::sim {

namespace {

constexpr BusTime kSysclkPeriod{62'500};
constexpr std::uint64_t kLockBit = 0x80; // what a read-modify-write sets

struct VmePins {
    // The model and then the options must stay first: make_vme_sampler() fills them by position,
    // and the initializers below read the model.
    const ModelRecord& model;
    VmeProbeOptions options;
    Sample idle = idle_levels(model);
    Signal address{model.address};
    Signal data{model.data};
    Signal am{model, "AM"};
    Signal lword{model, "LWORD*"};
    Signal write{model, "WRITE*"};
    Signal iack{model, "IACK*"};
    Signal iackin{model, "IACKIN*"};
    Signal as{model, "AS*"};
    Signal ds0{model, "DS0*"};
    Signal ds1{model, "DS1*"};
    Signal dtack{model, "DTACK*"};
    Signal berr{model, "BERR*"};
    Signal retry{model, "RETRY*"};
    Signal bbsy{model, "BBSY*"};
    Signal requests{model, "BR3:0*"};
    Signal grants{model, "BG3:0*"};
    Signal interrupts{model, "IRQ7:1*"};
    Signal block{model, "Block"};
    Signal rmw{model, "rmw"};
    Signal mux64{model, "mux64*"};
    Signal d64{model, "D64"};
};

/// One handshake; some cycles take two.
struct Beat {
    bool address_phase = false; ///< The opening of a 64-bit cycle, which carries no data.
    bool write = false;
    std::uint64_t data = 0;
};

bool is_multiplexed(const BusCycle& cycle)
{
    return cycle.bytes == 8 || cycle.space == am::kA64;
}

std::vector<Beat> beats_of(const BusCycle& cycle)
{
    const bool write = cycle.access == Access::Write;
    // Tested before multiplexing, so a read-modify-write has two data beats and no address phase.
    // Data of 0x05 is read as 0x05 and written back as 0x85.
    if (cycle.access == Access::ReadModifyWrite)
        return {{false, false, cycle.data}, {false, true, cycle.data | kLockBit}};
    // Only the first cycle of a block opens with an address phase, which puts the upper half of
    // the address on the data lines.
    if (is_multiplexed(cycle) && cycle.beat == 0)
        return {{true, write, cycle.address >> 32}, {false, write, cycle.data}};
    return {{false, write, cycle.data}};
}

/// The line that an acknowledge cycle serves.
unsigned served_interrupt(const BusCycle& cycle)
{
    // Bit 0 stands for IRQ1*, so level 3 gives 8 >> 1 = 4, which is bit 2. Level 0 gives 0 and
    // asserts no line.
    return cycle.access == Access::InterruptAcknowledge ? 1u << (cycle.address & 7) >> 1 : 0;
}

bool is_odd_byte(const BusCycle& cycle)
{
    // The address of an acknowledge cycle holds the interrupt level, so its parity says nothing
    // about the byte lane; a single byte then counts as odd.
    return cycle.bytes == 1 && (cycle.address % 2 == 1 || cycle.access == Access::InterruptAcknowledge);
}

void drive_address(const VmePins& pins, Sample& sample, const BusCycle& cycle, const Beat& beat)
{
    const bool interrupt = cycle.access == Access::InterruptAcknowledge;
    // A 64-bit transfer has its upper half on the address lines, with LWORD* as their bit 0.
    const bool carries_data = cycle.bytes == 8 && !beat.address_phase;
    // The interrupt level belongs on A03 to A01, so level 3 is shifted to 6.
    const std::uint64_t lines = carries_data ? beat.data >> 32
                                : interrupt  ? cycle.address << 1
                                             : cycle.address;
    pins.address.set(sample, lines & ~std::uint64_t{1});
    pins.lword.set(sample, carries_data ? lines : cycle.bytes < 4);
    pins.am.set(sample, cycle.space);
    pins.iack.assert_low(sample, interrupt);
    pins.write.assert_low(sample, beat.write);
    pins.block.set(sample, cycle.beat > 0 || cycle.more);
    pins.mux64.assert_low(sample, is_multiplexed(cycle));
    pins.d64.set(sample, cycle.bytes == 8);
    // In multiplexed cycles this input tells the data beats, as 1, from the address phase, as 0.
    pins.rmw.set(sample,
                 is_multiplexed(cycle) ? !beat.address_phase : cycle.access == Access::ReadModifyWrite);
}

void drive_data(const VmePins& pins, Sample& sample, const BusCycle& cycle, const Beat& beat)
{
    // A byte at an even address travels on D15 to D08 with DS1*: 0x5A becomes 0x5A00. At an odd
    // address it stays 0x5A and goes with DS0*.
    const bool upper_lane = cycle.bytes == 1 && !is_odd_byte(cycle);
    pins.data.set(sample, upper_lane ? beat.data << 8 : beat.data);
}

void drive_strobes(const VmePins& pins, Sample& sample, const BusCycle& cycle, bool on)
{
    // An address-only cycle has no data handshake, so neither strobes nor, in drive_answer(), an
    // answer may appear.
    on = on && cycle.access != Access::AddressOnly;
    pins.ds0.assert_low(sample, on && (cycle.bytes > 1 || is_odd_byte(cycle)));
    pins.ds1.assert_low(sample, on && !is_odd_byte(cycle));
    pins.iackin.assert_low(sample, on && cycle.access == Access::InterruptAcknowledge);
}

void drive_answer(const VmePins& pins, Sample& sample, const BusCycle& cycle, bool on)
{
    on = on && cycle.access != Access::AddressOnly;
    pins.dtack.assert_low(sample, on && cycle.ending == Ending::Acknowledged);
    pins.berr.assert_low(sample, on && cycle.ending == Ending::BusError);
    pins.retry.assert_low(sample, on && cycle.ending == Ending::Retry);
}

void sample_transfers(const VmePins& pins, const BusCycle& cycle, std::vector<Phase>& out)
{
    const unsigned owner = 1u << cycle.master % 4;
    Sample sample = pins.idle;
    pins.as.assert_low(sample, true);
    pins.bbsy.assert_low(sample, true);
    pins.grants.assert_low(sample, owner);
    // By the time of a transfer the owner has withdrawn its request, as draw_arbitration() shows.
    // Stretching keeps it visible in the sample, and the next statement does the same for a served
    // interrupt.
    pins.requests.assert_low(sample, cycle.requests |
                                         (cycle.arbitrated && pins.options.stretch_requests ? owner : 0));
    pins.interrupts.assert_low(sample, cycle.interrupts |
                                           (pins.options.stretch_interrupts ? served_interrupt(cycle) : 0));
    drive_strobes(pins, sample, cycle, true);
    drive_answer(pins, sample, cycle, true);
    const std::vector<Beat> beats = beats_of(cycle);
    for (const Beat& beat : beats) {
        drive_address(pins, sample, cycle, beat);
        drive_data(pins, sample, cycle, beat);
        // The gap belongs to the first beat alone. Comparing addresses finds that beat only
        // because the loop takes its elements by reference.
        out.push_back(
            {sample, cycle.length / std::ssize(beats) + (&beat == &beats.front() ? cycle.gap : BusTime{})});
    }
}

void draw_arbitration(const VmePins& pins, Waveform& wave, const BusCycle& cycle, std::vector<Phase>& out)
{
    const unsigned owner = 1u << cycle.master % 4;
    // Four parts of the gap, the last with the remainder: 103 gives 25, 25, 25 and 28.
    const BusTime step = cycle.gap / 4;
    pins.requests.assert_low(wave.levels, cycle.requests | owner);
    wave.hold(out, step);
    // The previous owner has kept BBSY* low until here; the new one asserts it after its grant and
    // drops its request at the same moment.
    pins.bbsy.assert_low(wave.levels, false);
    wave.hold(out, step);
    pins.grants.assert_low(wave.levels, owner);
    wave.hold(out, step);
    pins.bbsy.assert_low(wave.levels, true);
    pins.requests.assert_low(wave.levels, cycle.requests);
    wave.hold(out, cycle.gap - 3 * step);
    pins.grants.assert_low(wave.levels, 0);
}

void draw_beat(const VmePins& pins, Waveform& wave, const BusCycle& cycle, const Beat& beat, BusTime length,
               std::vector<Phase>& out)
{
    // The holds below take six steps and `length - 6 * step`, so they add up to the length. With
    // at most an eighth for a step, the middle hold keeps at least a quarter: 80'000 gives steps
    // of 10'000 and a middle of 20'000.
    const BusTime step = std::min(length / 8, BusTime{20'000});
    // Has to be a reference, because hold() appends copies of `wave.levels`.
    Sample& levels = wave.levels;
    // The address of a block transfer stays on the lines, unless data replaces it.
    if (cycle.beat == 0 || cycle.bytes == 8)
        drive_address(pins, levels, cycle, beat);
    // A write has its data on the lines before the strobes fall. A read leaves the old data there
    // until one step before the answer.
    if (beat.write || beat.address_phase)
        drive_data(pins, levels, cycle, beat);
    wave.hold(out, step);
    pins.as.assert_low(levels, true);
    wave.hold(out, step);
    drive_strobes(pins, levels, cycle, true);
    wave.hold(out, length - 6 * step);
    drive_data(pins, levels, cycle, beat);
    wave.hold(out, step);
    drive_answer(pins, levels, cycle, true);
    wave.hold(out, 2 * step);
    // The strobes are released a step before the answer, which completes the handshake in order.
    drive_strobes(pins, levels, cycle, false);
    wave.hold(out, step);
    drive_answer(pins, levels, cycle, false);
}

void draw_levels(const VmePins& pins, Waveform& wave, const BusCycle& cycle, std::vector<Phase>& out)
{
    // The served line is low from the start of the gap and stays so until the next cycle sets the
    // interrupts again.
    pins.interrupts.assert_low(wave.levels, cycle.interrupts | served_interrupt(cycle));
    if (cycle.arbitrated) {
        draw_arbitration(pins, wave, cycle, out);
    } else {
        pins.bbsy.assert_low(wave.levels, true);
        pins.requests.assert_low(wave.levels, cycle.requests);
        wave.hold(out, cycle.gap);
    }
    const std::vector<Beat> beats = beats_of(cycle);
    for (const Beat& beat : beats)
        draw_beat(pins, wave, cycle, beat, cycle.length / std::ssize(beats), out);
    // AS* is released only after the last cycle of a block. These last changes become visible with
    // the next cycle's first hold.
    pins.as.assert_low(wave.levels, cycle.more);
    pins.iack.assert_low(wave.levels, false);
}

} // namespace

Sampler make_vme_sampler(const ModelRecord& model, VmeProbeOptions options)
{
    return sampler_of(VmePins{model, options}, sample_transfers, draw_levels, {model, "SYSCLK"},
                      kSysclkPeriod);
}

} // namespace tracova::sim
