/*
 * Turns SCSI cycles into analyzer samples. Both probes take the phase, data and parity lines from
 * drive_phase() and differ in the handshake: transfer sampling shows REQ and ACK asserted together
 * in one sample, while level sampling draws their four edges in turn. The drawn levels persist
 * between calls, so what one cycle leaves on the lines fills the gap before the next.
 */
#include "simulator/bus/codes.h"
#include "simulator/bus/probes.h"

#include <bit>

namespace tracova::sim {

namespace {

/// The SCSI analyzers store 1 for an asserted line.
struct ScsiPins {
    // Stays first, because the initializers below read it and members are initialized in
    // declaration order.
    const ModelRecord& model;
    Sample idle = idle_levels(model);
    Signal data{model.adda};
    Signal parity{model, "DBP0"};
    Signal io{model, "I/O"};
    Signal cd{model, "C/D"};
    Signal msg{model, "MSG"};
    Signal bsy{model, "BSY"};
    Signal sel{model, "SEL"};
    Signal req{model, "REQ"};
    Signal ack{model, "ACK"};
    Signal atn{model, "ATN"};
    Signal arbitration{model, "arb"};
    Signal first{model, "first"};
};

bool moves_information(const BusCycle& cycle)
{
    return cycle.space < scsi::kArbitration;
}

void drive_phase(const ScsiPins& pins, Sample& sample, const BusCycle& cycle)
{
    // set() keeps only as many low bits as the signal is wide, so each shift brings the wanted bit
    // of the phase code to the bottom.
    pins.io.set(sample, cycle.space);
    pins.cd.set(sample, cycle.space >> 1);
    pins.msg.set(sample, cycle.space >> 2);
    pins.bsy.set(sample, cycle.space <= scsi::kArbitration);
    pins.sel.set(sample, cycle.space == scsi::kSelection);
    pins.atn.set(sample, cycle.space == scsi::kSelection);
    pins.arbitration.set(sample, cycle.space == scsi::kArbitration);
    pins.first.set(sample, moves_information(cycle) && cycle.beat == 0);
    pins.data.set(sample, cycle.data);
    const bool has_parity = moves_information(cycle) || cycle.space == scsi::kSelection;
    // Makes the parity odd over the low eight bits: 0x03 has two ones, so the parity line becomes
    // the third.
    pins.parity.set(sample, has_parity && std::popcount(cycle.data & 0xFF) % 2 == 0);
}

void sample_transfers(const ScsiPins& pins, const BusCycle& cycle, std::vector<Phase>& out)
{
    Sample sample = pins.idle;
    drive_phase(pins, sample, cycle);
    pins.req.set(sample, moves_information(cycle));
    pins.ack.set(sample, moves_information(cycle));
    out.push_back({sample, cycle.gap + cycle.length});
}

void draw_levels(const ScsiPins& pins, Waveform& wave, const BusCycle& cycle, std::vector<Phase>& out)
{
    const BusTime step = cycle.length / 4;
    wave.hold(out, cycle.gap);
    drive_phase(pins, wave.levels, cycle);
    // Takes the remainder of the division, so the holds add up to the length: 103 gives steps of
    // 25 and 28 here.
    wave.hold(out, cycle.length - 3 * step);
    pins.req.set(wave.levels, moves_information(cycle));
    wave.hold(out, step);
    pins.ack.set(wave.levels, moves_information(cycle));
    wave.hold(out, step);
    pins.req.set(wave.levels, 0);
    wave.hold(out, step);
    pins.ack.set(wave.levels, 0);
}

} // namespace

Sampler make_scsi_sampler(const ModelRecord& model)
{
    return sampler_of(ScsiPins{model}, sample_transfers, draw_levels);
}

} // namespace tracova::sim
