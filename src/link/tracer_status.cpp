/*
 * Keeps what is known of the tracer's activity in the link's `tracer` record and answers questions
 * about it. A report replaces the whole state array, and the questions read it through one getter,
 * which first blanks it while the tracer is off line. Statistics runs are tracked apart from
 * reports, by a flag for each bus kind, and a set flag outweighs the reported state.
 */
#include "link/tracer_status.h"

#include "link/link.h"

#include <algorithm>

namespace tracova {

namespace {

constexpr std::array<std::string_view, 8> kStateTexts{
    "Tracer off line", "Not running",     "Waiting for Trigger", "Trigger found",
    "Halted",          "Trace completed", "Statistics Mode",     "Counting",
};

TracerActivity& activity()
{
    return the_link().tracer;
}

bool is_at_rest(SamplingState state)
{
    using enum SamplingState;
    return state == OffLine || state == NotRunning || state == Halted || state == TraceCompleted;
}

} // namespace

const TracerStatus& get_status_info()
{
    if (check_offline())
        activity().status = {};
    return activity().status;
}

void set_status_info(std::span<const std::uint8_t> report)
{
    // Value initialisation gives `OffLine`, the enumerator 0. A report of two bytes thus sets two
    // states and leaves nothing of an older, longer report behind.
    activity().status = {};
    for (std::size_t i = 0; i < std::min(report.size(), bus_index(BusKind::SlaveTiming)); ++i)
        activity().status[i] = SamplingState{report[i]};
}

std::string_view sampling_state_text(SamplingState state)
{
    const auto index = static_cast<std::size_t>(state);
    return index < kStateTexts.size() ? kStateTexts[index] : std::string_view();
}

bool check_offline_or_notargets()
{
    return get_status_info() == TracerStatus{};
}

bool check_tracerrunning()
{
    // `is_at_rest` lists the resting states, so a value outside the enum counts as running.
    return check_statrunning() || !std::ranges::all_of(get_status_info(), is_at_rest);
}

bool check_statrunning()
{
    return std::ranges::count(get_status_info(), SamplingState::Counting) > 0 ||
           std::ranges::any_of(kAllBusKinds, statistics_running);
}

SamplingState check_targetstate(ModelId model)
{
    const BusKind kind = model_info(model).bus_kind;
    // Answered before any lookup, because `set_status_info` stores nothing for this kind.
    if (kind == BusKind::SlaveTiming)
        return SamplingState::OffLine;
    return statistics_running(kind) ? SamplingState::Counting : get_status_info()[bus_index(kind)];
}

void set_runflag(BusKind kind)
{
    activity().run_flags[bus_index(kind)] = true;
}

void reset_runflag(BusKind kind)
{
    activity().run_flags[bus_index(kind)] = false;
}

bool statistics_running(BusKind kind)
{
    return activity().run_flags[bus_index(kind)];
}

void set_stat_cant_cont(bool cannot_continue)
{
    activity().cannot_continue_statistics = cannot_continue;
}

bool stat_cant_cont()
{
    return activity().cannot_continue_statistics;
}

bool check_tracerselftest()
{
    return activity().self_test_running;
}

bool krn752_checktempstatusinfo()
{
    return activity().board_temp_ok;
}

} // namespace tracova
