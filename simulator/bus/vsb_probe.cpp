/*
 * Turns VSB cycles into samples of a bus whose address and data share the same lines. Transfer
 * sampling gives the first beat of a transaction an address sample and a data sample, and each
 * later beat a data sample alone. Level sampling draws the edges of the same lines on levels that
 * persist between calls, so the selection and PAS* can stay asserted through a block. Both probes
 * use the same drive functions, and drive_data() must follow drive_address(), since it overwrites
 * the address.
 */
#include "simulator/bus/probes.h"

namespace tracova::sim {

namespace {

struct VsbPins {
    const ModelRecord& model;
    Sample idle = idle_levels(model);
    Signal ad{model.adda};
    Signal space{model, "Space"};
    Signal size{model, "Size"};
    Signal slave{model, "Slave"};
    Signal form{model, "form"};
    Signal block{model, "Block"};
    Signal pas{model, "PAS*"};
    Signal ac{model, "AC"};
    Signal ds{model, "DS*"};
    Signal wr{model, "WR*"};
    Signal ack{model, "ACK*"};
    Signal err{model, "ERR*"};
    Signal wait{model, "WAIT*"};
    Signal lock{model, "LOCK*"};
    Signal irq{model, "IRQ*"};
    Signal breq{model, "BREQ*"};
    Signal busy{model, "BUSY*"};
};

void drive_address(const VsbPins& pins, Sample& sample, const BusCycle& cycle)
{
    pins.ad.set(sample, cycle.address);
    pins.space.set(sample, cycle.space);
    // A full 32-bit transfer is coded as 0, as is one of 8 bytes.
    pins.size.set(sample, cycle.bytes % 4);
    pins.wr.assert_low(sample, cycle.access == Access::Write);
    pins.lock.assert_low(sample, cycle.access == Access::ReadModifyWrite);
    pins.block.set(sample, cycle.beat > 0 || cycle.more);
    pins.busy.assert_low(sample, true);
    pins.pas.assert_low(sample, true);
}

/// Every slave is 32 bits wide, which is both ASACK lines low.
void drive_selection(const VsbPins& pins, Sample& sample, bool on)
{
    pins.ac.set(sample, on);
    pins.slave.assert_low(sample, on ? 3 : 0);
}

void drive_data(const VsbPins& pins, Sample& sample, const BusCycle& cycle)
{
    const unsigned bytes = std::min<unsigned>(cycle.bytes, 4);
    // The offset is limited so that the bytes fit into the 32-bit word and the shift below cannot
    // go negative. Two bytes at an address ending in 3 get offset 2, no shift and a form of 0xC;
    // one byte at offset 1 is shifted by 16 and gets a form of 2.
    const unsigned offset =
        std::min<unsigned>(cycle.address % 4, 4 - bytes); // byte 0 is the most significant
    pins.ad.set(sample, cycle.data << 8 * (4 - bytes - offset));
    pins.form.set(sample, ((1u << bytes) - 1) << offset);
}

void drive_answer(const VsbPins& pins, Sample& sample, const BusCycle& cycle, bool on)
{
    pins.ack.assert_low(sample, on && cycle.ending == Ending::Acknowledged);
    pins.err.assert_low(sample, on && cycle.ending == Ending::BusError);
}

void drive_sidebands(const VsbPins& pins, Sample& sample, const BusCycle& cycle)
{
    pins.irq.assert_low(sample, cycle.interrupts != 0);
    pins.breq.assert_low(sample, cycle.requests != 0);
}

void sample_transfers(const VsbPins& pins, const BusCycle& cycle, std::vector<Phase>& out)
{
    Sample sample = pins.idle;
    BusTime rest = cycle.gap + cycle.length;
    drive_sidebands(pins, sample, cycle);
    drive_address(pins, sample, cycle);
    drive_selection(pins, sample, true);
    if (cycle.beat == 0) {
        // The data sample gets the rounded-down half and the address sample all the rest, so no
        // time is lost: a length of 101 gives 50 for data and 51 plus the gap for the address.
        rest = cycle.length / 2;
        out.push_back({sample, cycle.gap + cycle.length - rest});
    }
    pins.ds.assert_low(sample, true);
    drive_data(pins, sample, cycle);
    drive_answer(pins, sample, cycle, true);
    out.push_back({sample, rest});
}

void draw_levels(const VsbPins& pins, Waveform& wave, const BusCycle& cycle, std::vector<Phase>& out)
{
    Sample& levels = wave.levels;
    // The holds after the gap use six steps and `length - 6 * step`, which add up to the length.
    // The limit of an eighth keeps the middle hold from vanishing in short cycles.
    const BusTime step = std::min(cycle.length / 8, BusTime{20'000});
    drive_sidebands(pins, levels, cycle);
    // A change of owner shows as BUSY* high during the gap; drive_address() asserts it again on
    // the first beat.
    pins.busy.assert_low(levels, !cycle.arbitrated);
    wave.hold(out, cycle.gap);
    if (cycle.beat == 0)
        drive_address(pins, levels, cycle);
    wave.hold(out, 2 * step);
    drive_selection(pins, levels, true);
    wave.hold(out, step);
    // Write data replaces the address as DS* falls. For a read the lines keep their old levels
    // until the data arrives together with the answer.
    if (cycle.access == Access::Write)
        drive_data(pins, levels, cycle);
    pins.ds.assert_low(levels, true);
    pins.wait.assert_low(levels, cycle.wait_states > 0);
    wave.hold(out, cycle.length - 6 * step);
    pins.wait.assert_low(levels, false);
    drive_data(pins, levels, cycle);
    drive_answer(pins, levels, cycle, true);
    wave.hold(out, 2 * step);
    pins.ds.assert_low(levels, false);
    // PAS* and the selection are kept while more beats follow, because later beats do not drive
    // the address again.
    pins.pas.assert_low(levels, cycle.more);
    wave.hold(out, step);
    drive_answer(pins, levels, cycle, false);
    drive_selection(pins, levels, cycle.more);
}

} // namespace

Sampler make_vsb_sampler(const ModelRecord& model)
{
    return sampler_of(VsbPins{model}, sample_transfers, draw_levels);
}

} // namespace tracova::sim
