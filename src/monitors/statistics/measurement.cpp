/*
 * Decides which functions a model and the connected board offer, where the efficiency is kept, and
 * whether a sequencer program allows a triggered start. The board is asked through calls without
 * arguments, so the same setup can give other answers with another tracer. Nothing is stored here;
 * each answer is worked out anew from the arguments and the board.
 */
#include "monitors/statistics/measurement.h"

#include "records/hw_dependent.h"
#include "records/tracer_config.h"

#include <algorithm>
#include <span>

namespace tracova {
namespace {

/// Set in the identifier of a PCI tracer that can only count events.
constexpr std::uint8_t kEventCountingOnlyId = 0x02;

bool is_revised_pci_board()
{
    return (isKRN() || isKRNM()) && !is_early_pci_board();
}

bool stores_every_sample(const SeqState& state, int event_count)
{
    constexpr int kBitsPerWord = 16;
    // The truth table has one bit for each combination of events. Five events make 32
    // combinations, so the first two words must be all ones.
    const auto words = static_cast<std::size_t>((1 << std::min(event_count, kSeqEventSlots)) / kBitsPerWord);
    return std::ranges::all_of(std::span(state.store.truth).first(words),
                               [](auto word) { return word == 0xFFFF; });
}

} // namespace

Measurement measurement_of(const SetupRecord& setup, ModelId model)
{
    return {model, setup.stat, setup.clock_period};
}

bool accumulates(const StatSettings& settings)
{
    return settings.function == StatFunction::EventCounting && has_flag(settings, kStatAccumulate);
}

bool measures_transfers(const StatSettings& settings)
{
    return settings.function == StatFunction::BusTransferRate ||
           settings.function == StatFunction::PciProfile;
}

std::string_view rate_unit(const StatSettings& settings)
{
    return has_flag(settings, kStatMegabytes) ? kMegabytesUnit : kTransfersUnit;
}

bool board_counts_bursts()
{
    return is_revised_pci_board() || is_pci_board();
}

std::optional<int> efficiency_element(const Measurement& measurement)
{
    if (measurement.settings.function != StatFunction::BusUtilization)
        return std::nullopt;
    // Model and connected board must both match. On an early board the quotient takes the place of
    // the burst element, on the others it has element 4.
    if (measurement.model == ModelId::Pci && is_early_pci_board())
        return kBurstElement;
    if (measurement.model == ModelId::Pci && is_revised_pci_board())
        return kEfficiencyElement;
    if (measurement.model == ModelId::Pci752 && is_pci_board())
        return kEfficiencyElement;
    return std::nullopt;
}

bool model_measures(ModelId model, StatFunction function)
{
    switch (function) {
    case StatFunction::EventCounting:
        // The functions build on each other: a model that measures the transfer rate also measures
        // utilization, and one that measures utilization also counts events. Vsb joins at
        // utilization, so it has no transfer rate.
        return model == ModelId::Scsi || model == ModelId::Vxi ||
               model_measures(model, StatFunction::BusUtilization);
    case StatFunction::BusUtilization:
        return model == ModelId::Vsb || model_measures(model, StatFunction::BusTransferRate);
    case StatFunction::BusTransferRate: return model == ModelId::Vme || is_pci_state_model(model);
    case StatFunction::PciProfile: return is_pci_state_model(model);
    }
    return false;
}

bool is_selectable(ModelId model, StatFunction function)
{
    // The model is tested first, so the identifier bit has no say for other models.
    const bool counts_only = is_pci_state_model(model) && (get_tracerID() & kEventCountingOnlyId) != 0;
    return model_measures(model, function) && (function == StatFunction::EventCounting || !counts_only);
}

bool RequestStartOnTrigger(const SetupRecord& setup)
{
    if (setup.seq.trigger_pos != TriggerPosition::Start)
        return false;

    const StatFunction function = setup.stat.function;
    // Kept across the loop, because a state flagged kStateNoSampling leaves the mode as the state
    // before it set it. If state 1 samples timing and state 2 has the flag, state 2 counts as
    // timing too.
    bool timing = false;
    for (int index = kSeqFirstState; index <= std::min(setup.seq.last_state, kSeqStates - 1); ++index) {
        const SeqState& state = setup.seq.states[static_cast<std::size_t>(index)];
        if ((state.flags & kStateNoSampling) == 0) {
            timing = (state.flags & kStateTiming) != 0;
            // Tested before states without storing are skipped, so even such a state can rule out
            // the profile on an early board.
            if (function == StatFunction::PciProfile && !timing && is_early_pci_board())
                return false;
        }
        if ((state.flags & kStateNoStore) != 0)
            continue;
        // A state that stores must keep every sample, and for the transfer rate it must not use
        // timing either. One failing state rejects the whole program.
        if ((function == StatFunction::BusTransferRate && timing) ||
            !stores_every_sample(state, setup.max_events))
            return false;
    }
    return true;
}

} // namespace tracova
