/*
 * Turns Futurebus cycles into analyzer samples in two forms: sample_transfers emits one to three
 * samples per cycle, and draw_levels moves the lines step by step through a Waveform.
 * make_futurebus_sampler hands both, with the pins of one model, to sampler_of. Transfer samples
 * start afresh from the idle levels, whereas the waveform's levels carry over from one cycle to
 * the next, so the beats of a block must arrive in order.
 */
#include "simulator/bus/probes.h"

namespace tracova::sim {

namespace {

/// The values of the field "Phase".
enum class TransactionPhase { Connection, Data, Disconnection };

constexpr unsigned kCommandWrite = 0x10;
constexpr unsigned kCommandWideData = 0x20;
constexpr unsigned kStatusSelected = 0x04;
constexpr unsigned kStatusError = 0x40;

struct FuturebusPins {
    // Must stay the first member: the initialisers below read it, and members are initialised in
    // order of declaration.
    const ModelRecord& model;
    Sample idle = idle_levels(model);
    Signal ad{model.adda};
    Signal address{model.address}; ///< Only the demultiplexing analyzer has these two.
    Signal data{model.data};
    Signal command{model, "CM7:0"};
    Signal status{model, "ST7:0"};
    Signal phase{model, "Phase"};
    Signal write{model, "Cycle"};
    Signal as{model, "AS*"};
    Signal ak{model, "AK*"};
    Signal ai{model, "AI*"};
    Signal ds{model, "DS*"};
    Signal dk{model, "DK*"};
    Signal di{model, "DI*"};
    Signal et{model, "ET*"};
    Signal request{model, "RQ0*"};
    Signal grant{model, "GR*"};
};

void drive_lines(const FuturebusPins& pins, Sample& sample, const BusCycle& cycle, TransactionPhase phase)
{
    const bool write = cycle.access == Access::Write;
    pins.ad.set(sample, phase == TransactionPhase::Connection ? cycle.address : cycle.data);
    pins.address.set(sample, cycle.address);
    pins.data.set(sample, cycle.data);
    pins.phase.set(sample, static_cast<unsigned>(phase));
    pins.write.set(sample, write);
    // An eight-byte write gives 0x30, a four-byte read 0.
    pins.command.set(sample, (write ? kCommandWrite : 0) | (cycle.bytes == 8 ? kCommandWideData : 0));
    pins.status.set(sample, cycle.ending == Ending::Acknowledged ? kStatusSelected : kStatusError);
    pins.request.assert_low(sample, cycle.requests != 0);
}

void drive_connection(const FuturebusPins& pins, Sample& sample, bool connected)
{
    pins.as.assert_low(sample, connected);
    pins.ak.assert_low(sample, connected);
    pins.ai.assert_low(sample, !connected);
    pins.et.assert_low(sample, connected);
}

/// Data moves on both edges of the strobe.
bool strobe_asserted(const BusCycle& cycle)
{
    // Beat 0 asserts DS*, beat 1 releases it, beat 2 asserts it again, so each beat makes one
    // edge.
    return cycle.beat % 2 == 0;
}

void drive_data_answer(const FuturebusPins& pins, Sample& sample, bool asserted)
{
    pins.dk.assert_low(sample, asserted);
    pins.di.assert_low(sample, !asserted);
}

void sample_transfers(const FuturebusPins& pins, const BusCycle& cycle, std::vector<Phase>& out)
{
    // Without an address field of its own, the model needs a separate sample to show the address.
    const bool by_phase = !pins.address;
    const BusTime third = cycle.length / 3;
    const BusTime disconnection = by_phase && !cycle.more ? third : BusTime{};
    // The parts add up to gap plus length. A single cycle with a 120 ns gap and 180 ns length
    // gives 180 ns of connection, 60 ns of data and 60 ns of disconnection.
    BusTime rest = cycle.gap + cycle.length - disconnection;
    Sample sample = pins.idle;
    drive_connection(pins, sample, true);
    if (by_phase && cycle.beat == 0) {
        drive_lines(pins, sample, cycle, TransactionPhase::Connection);
        out.push_back({sample, rest - third});
        rest = third;
    }
    drive_lines(pins, sample, cycle, TransactionPhase::Data);
    pins.ds.assert_low(sample, strobe_asserted(cycle));
    drive_data_answer(pins, sample, strobe_asserted(cycle));
    out.push_back({sample, rest});
    if (by_phase && !cycle.more) {
        sample = pins.idle;
        drive_connection(pins, sample, false);
        pins.phase.set(sample, static_cast<unsigned>(TransactionPhase::Disconnection));
        out.push_back({sample, disconnection});
    }
}

void draw_levels(const FuturebusPins& pins, Waveform& wave, const BusCycle& cycle, std::vector<Phase>& out)
{
    Sample& levels = wave.levels;
    // With 180 ns the holds after the gap are 36, 36, 72 and 36 ns; the third also absorbs the
    // remainder of the division.
    const BusTime step = cycle.length / 5;
    pins.grant.assert_low(levels, cycle.arbitrated);
    wave.hold(out, cycle.gap);
    if (cycle.beat == 0) {
        drive_lines(pins, levels, cycle, TransactionPhase::Connection);
        pins.as.assert_low(levels, true);
    }
    wave.hold(out, step);
    drive_connection(pins, levels, true);
    wave.hold(out, step);
    drive_lines(pins, levels, cycle, TransactionPhase::Data);
    pins.ds.assert_low(levels, strobe_asserted(cycle));
    wave.hold(out, cycle.length - 3 * step);
    drive_data_answer(pins, levels, strobe_asserted(cycle));
    wave.hold(out, step);
    // These releases are not held here; they become visible in the gap of the next cycle.
    if (!cycle.more) {
        pins.ds.assert_low(levels, false);
        drive_data_answer(pins, levels, false);
        drive_connection(pins, levels, false);
    }
}

} // namespace

Sampler make_futurebus_sampler(const ModelRecord& model)
{
    return sampler_of(FuturebusPins{model}, sample_transfers, draw_levels);
}

} // namespace tracova::sim
