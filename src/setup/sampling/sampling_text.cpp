/*
 * Turns a setup's stored sampling settings into the words shown to the user. The mode text is
 * built in layers: a speed index becomes a rate name, then a "Timing" name, and that ends up in
 * the mode string, where an empty name at any layer means the speed is not offered.
 */
#include "setup/sampling/sampling_text.h"

#include <fmt/format.h>

namespace tracova {

std::string timing_rate_name(const ModelRecord& model, std::size_t speed)
{
    // Entry 0 of `rates` is not a timing speed, so speed 0 reads `rates[1]`. With three rates only
    // speeds 0 and 1 have names.
    if (speed + 1 >= model.rates.size() || (speed == 0 && is_q_model(model.id)))
        return {};
    return model.rates[speed + 1].name;
}

std::string timing_speed_name(const ModelRecord& model, std::size_t speed)
{
    const std::string rate = timing_rate_name(model, speed);
    return rate.empty() ? rate : rate + " Timing";
}

std::string get_sampmodestring(const SetupRecord& setup, const ModelRecord& model)
{
    const SamplingModeFlags sampling = setup.seq.sampling;
    // Mixed has to be tested first, because a mixed program can also carry the timing flag.
    if (sampling & kSamplingMixed)
        return "MIXED mode";
    if (!(sampling & kSamplingTiming))
        return is_pci_state_model(model.id) ? "TRANSFER mode" : "STATE mode";
    if (is_pci_state_model(model.id))
        return (sampling & kSamplingDetails) ? "TRANSFER DETAILS mode" : "CLOCK mode";
    // A period in picoseconds divided into 1,000,000 gives megahertz: 20,000 becomes 50.
    if (is_pci_timing_model(model.id))
        return fmt::format("{}MHz TIMING mode", 1'000'000 / usable_clock_period(setup, model.id));
    const std::string speed = timing_speed_name(model, setup.seq.speed);
    return speed.empty() ? "(unknown) TIMING mode" : speed + " mode";
}

std::string get_trigposstring(const SetupRecord& setup)
{
    switch (setup.seq.trigger_pos) {
    case TriggerPosition::Start: return "START";
    case TriggerPosition::Middle: return "MIDDLE";
    case TriggerPosition::End: return "END";
    case TriggerPosition::Quarter: return "25%";
    case TriggerPosition::ThreeQuarters: return "75%";
    }
    return {};
}

std::string get_durfilterstring(const SetupRecord& setup)
{
    return fmt::format("{} {}", setup.duration_less ? '<' : '>',
                       setup.duration_filter & kDurationNanoseconds);
}

} // namespace tracova
