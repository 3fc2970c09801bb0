#pragma once

// How each bus appears on an analyzer's inputs. Signals are found by their names in the model file.

#include "simulator/bus/signals.h"

namespace tracova::sim {

struct VmeProbeOptions {
    bool stretch_requests = false;
    bool stretch_interrupts = false;
};

struct PciProbeOptions {
    BusTime clock{};
    bool details = false; ///< Transfer sampling also takes address phases and wait states.
    bool retries = false; ///< Transfer sampling also takes transactions that the target retried.
    bool parity = false;
    bool grants = false; ///< The four spare inputs are wired to the grant lines.
};

Sampler make_vme_sampler(const ModelRecord& model, VmeProbeOptions options);
Sampler make_pci_sampler(const ModelRecord& model, PciProbeOptions options);
Sampler make_vsb_sampler(const ModelRecord& model);
Sampler make_scsi_sampler(const ModelRecord& model);
Sampler make_futurebus_sampler(const ModelRecord& model);
/// For VXI and free inputs, which show some reflection of the VMEbus traffic.
Sampler make_sideband_sampler(const ModelRecord& model);

/// Makes a sampler of a bus's pins and the two functions that drive them.
template <typename Pins>
Sampler sampler_of(Pins pins, void (*transfers)(const Pins&, const BusCycle&, std::vector<Phase>&),
                   void (*levels)(const Pins&, Waveform&, const BusCycle&, std::vector<Phase>&),
                   Signal clock = {}, BusTime clock_period = {})
{
    Waveform wave{pins.idle, std::move(clock), clock_period};
    return {[=](const BusCycle& cycle, std::vector<Phase>& out) { transfers(pins, cycle, out); },
            [=](const BusCycle& cycle, std::vector<Phase>& out) mutable { levels(pins, wave, cycle, out); },
            pins.idle};
}

} // namespace tracova::sim
