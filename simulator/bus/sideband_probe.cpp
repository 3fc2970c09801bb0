/*
 * Shows a cycle's address, data, interrupts and arbitration flag on sideband inputs, with a
 * free-running clock in level sampling. Both probes build their levels from the idle sample in
 * levels_of(), so no line keeps a value from an earlier cycle, except that level sampling holds
 * the old levels through the gap.
 */
#include "simulator/bus/probes.h"

namespace tracova::sim {

namespace {

constexpr BusTime kClk10Period{100'000};

struct SidebandPins {
    const ModelRecord& model;
    Sample idle = idle_levels(model);
    Signal row_a{model.address};
    Signal row_c{model.data};
    Signal byte{model, "D7:0"};
    Signal triggers{model, "TTLTRG7:0*"};
    Signal fast_trigger{model, "ECLTRG0"};
    Signal local_bus_a{model, "LBUSA"};
    Signal local_bus_c{model, "LBUSC"};
};

Sample levels_of(const SidebandPins& pins, const BusCycle& cycle)
{
    Sample sample = pins.idle;
    pins.row_a.set(sample, cycle.address);
    pins.row_c.set(sample, cycle.data);
    pins.byte.set(sample, cycle.data);
    pins.triggers.assert_low(sample, cycle.interrupts);
    pins.fast_trigger.set(sample, cycle.arbitrated);
    pins.local_bus_a.set(sample, cycle.address);
    pins.local_bus_c.set(sample, cycle.data);
    return sample;
}

void sample_transfers(const SidebandPins& pins, const BusCycle& cycle, std::vector<Phase>& out)
{
    out.push_back({levels_of(pins, cycle), cycle.gap + cycle.length});
}

void draw_levels(const SidebandPins& pins, Waveform& wave, const BusCycle& cycle, std::vector<Phase>& out)
{
    wave.hold(out, cycle.gap);
    // This overwrites the clock's bit as well; hold() sets it again from the elapsed time before
    // each phase that it draws with the clock.
    wave.levels = levels_of(pins, cycle);
    wave.hold(out, cycle.length);
}

} // namespace

Sampler make_sideband_sampler(const ModelRecord& model)
{
    return sampler_of(SidebandPins{model}, sample_transfers, draw_levels, {model, "CLK10"}, kClk10Period);
}

} // namespace tracova::sim
