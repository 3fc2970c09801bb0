#include "simulator/monitors/statistics.h"

#include "simulator/tracer.h"

namespace tracova::sim {

namespace {

using namespace std::chrono_literals;

/// The firmware reports no more often than this, however small the sample limit.
constexpr Time kShortestInterval = 100ms;
constexpr int kCyclesPerTriggerSearch = 4096;
constexpr std::size_t kLargestBacklog = 4;

} // namespace

Packet counters_report(const Counters& counters)
{
    ByteWriter out;
    out.u8(static_cast<std::uint8_t>(counters.size()));
    for (const std::uint32_t counter : counters)
        out.be(counter);
    return {type::kCounters, std::move(out.bytes)};
}

bool Statistics::handle(Tracer& tracer, const Packet& request)
{
    switch (request.type) {
    case type::kRunStatistics: start(tracer); return true;
    case type::kContinueStatistics: run_ ? resume(tracer) : start(tracer); return true;
    case type::kHaltStatistics: halt(tracer); return true;
    case type::kExitStatistics:
        halt(tracer);
        run_.reset();
        return true;
    default: return false;
    }
}

void Statistics::start(Tracer& tracer)
{
    halt(tracer);
    Target* target = current_target(tracer);
    if (!target || target->setup_damaged) {
        send_error(tracer, target ? Error::BadStream : Error::NoTarget);
        return;
    }
    ++tracer.runs;
    run_ = Run{target->id, make_meter(tracer.board, *target), open_traffic(tracer, *target)};
    if ((run_->meter.settings.flags & kStartOnTrigger) != 0)
        run_->awaited_trigger = make_sequencer(*target->model, target->setup);
    resume(tracer);
}

void Statistics::resume(Tracer& tracer)
{
    // The counters use the trace memory.
    Target& target = *find_target(tracer, run_->target);
    target.acquisition.reset();
    target.trace.reset();
    set_state(tracer, target, SamplingState::Statistics);
    run_->counting.reset();
    due_ = tracer.now;
}

void Statistics::halt(Tracer& tracer)
{
    due_.reset();
    if (Target* target = run_ ? find_target(tracer, run_->target) : nullptr;
        target && target->state == SamplingState::Statistics)
        set_state(tracer, *target, SamplingState::NotRunning);
}

bool Statistics::find_trigger(Run& run)
{
    std::vector<Phase> phases;
    for (int i = 0; i < kCyclesPerTriggerSearch; ++i) {
        const std::optional<BusCycle> cycle = next_cycle(run.traffic);
        if (!cycle)
            break;
        phases.clear();
        (samples_timing(*run.awaited_trigger) ? run.meter.sampler.levels
                                              : run.meter.sampler.transfers)(*cycle, phases);
        for (const Phase& phase : phases) {
            run.waited += phase.length;
            if (step(*run.awaited_trigger, phase.sample, run.waited).trigger)
                return true;
        }
    }
    return false;
}

void Statistics::wake(Tracer& tracer)
{
    // An acquisition or a reconfiguration takes the target away.
    if (!run_ || find_target(tracer, run_->target)->state != SamplingState::Statistics) {
        due_.reset();
        return;
    }
    due_ = tracer.now + kShortestInterval;
    if (run_->awaited_trigger && !find_trigger(*run_))
        return;
    run_->awaited_trigger.reset();

    if (run_->counting && reporting && backlog(tracer) < kLargestBacklog)
        send(tracer, counters_report(*run_->counting));
    const Reading reading = measure(run_->meter, run_->traffic);
    run_->counting = reading.counters;
    due_ = tracer.now + std::max(std::chrono::round<Time>(reading.length), kShortestInterval);
}

void Statistics::on_injected(Tracer& tracer, const BusCycle& cycle)
{
    constexpr std::size_t kLongestQueue = 1024;
    if (due_ && model_entry(run_->target).bus == model_entry(tracer.board.models.front()).bus &&
        run_->traffic.injected.size() < kLongestQueue)
        run_->traffic.injected.push_back(cycle);
}

} // namespace tracova::sim
