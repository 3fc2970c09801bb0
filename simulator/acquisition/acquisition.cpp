/*
 * Runs an acquisition in short stretches. `acquire` takes cycles from the traffic, the sampler
 * splits each into phases, and the sequencer judges the samples, its verdict deciding what goes
 * into the trace memory and where the trigger falls. State sampling takes one sample for each
 * phase; timing samples at multiples of the period and skips ahead while the verdict holds. A run
 * comes from `start_acquisition` and is continued when `due` says so, until it halts or its memory
 * has no room.
 */
#include "simulator/acquisition/acquisition.h"

namespace tracova::sim {

namespace {

using namespace std::chrono_literals;

/// Few enough that the link is served between two stretches without a noticeable delay.
constexpr int kCyclesPerStretch = 2048;
/// After this many cycles without result the run slows down, so that a trigger that never comes costs little.
constexpr std::uint64_t kEagerCycles = 1 << 20;
// One stretch of 2,048 cycles every 20 ms comes to about 100,000 cycles a second.
constexpr Time kPatientPause = 20ms;

Verdict take_sample(Acquisition& run, const Sample& sample, BusTime at, bool clocked)
{
    const Verdict verdict = step(run.sequencer, sample, at);
    // A trigger counts once. Its sample is stored even if the verdict does not ask for it, and
    // before the trigger is marked.
    const bool triggers = verdict.trigger && !run.memory.since_trigger;
    if (verdict.store || triggers)
        store(run.memory, sample, at, clocked);
    if (triggers)
        mark_trigger(run.memory);
    run.halted = verdict.halt;
    return verdict;
}

void sample_transfers(Acquisition& run, const BusCycle& cycle)
{
    run.sampler.transfers(cycle, run.phases);
    for (const Phase& phase : run.phases) {
        // A sample bears the time at which its phase ends. Time moves on through the remaining
        // phases even when the run has finished.
        run.now += phase.length;
        if (!is_finished(run))
            take_sample(run, phase.sample, run.now, false);
    }
}

/// Stores a sample `count` more times, skipping those that would only be overwritten.
void store_repeats(Acquisition& run, const Sample& sample, BusTime first_at, std::int64_t count)
{
    // With a depth of 8,192 and room for more, 10,000 repeats leave 1,808 skipped.
    // `last_stored_at` moves on by 1,808 periods as if they had been stored, and the loop stores
    // the last 8,192.
    count = static_cast<std::int64_t>(std::min(static_cast<std::size_t>(count), room(run.memory)));
    const std::int64_t skipped =
        std::max<std::int64_t>(count - static_cast<std::int64_t>(run.memory.depth), 0);
    run.memory.last_stored_at += skipped * run.period;
    for (std::int64_t i = skipped; i < count; ++i)
        store(run.memory, sample, first_at + i * run.period, true);
}

void sample_steady_levels(Acquisition& run, const Sample& sample, BusTime end)
{
    // Counts the ticks strictly before a time, rounding up: with a period of 10, time 25 gives 3
    // (ticks 0, 10, 20) and time 20 gives 2. Adjoining spans thus neither share nor lose a tick.
    const auto ticks_before = [&](BusTime time) { return (time + run.period - BusTime{1}) / run.period; };
    const std::int64_t last = ticks_before(end);
    for (std::int64_t tick = ticks_before(run.now); tick < last && !is_finished(run);) {
        const Verdict verdict = take_sample(run, sample, tick++ * run.period, true);
        // With a period of 10, a sample at 0 and a verdict steady until 55, the five ticks from 10
        // to 50 need no new verdict, and 60 is judged next.
        const std::int64_t repeats = ticks_before(std::min(end, verdict.steady_until)) - tick;
        if (repeats <= 0)
            continue;
        if (verdict.store)
            store_repeats(run, sample, tick * run.period, repeats);
        tick += repeats;
    }
    run.now = end;
}

void sample_levels(Acquisition& run, const BusCycle& cycle)
{
    run.sampler.levels(cycle, run.phases);
    for (const Phase& phase : run.phases)
        sample_steady_levels(run, phase.sample, run.now + phase.length);
}

// Without a value here, `acquire` asks the sequencer at each cycle whether to sample by time.
std::optional<bool> fixed_timing(const Target& target)
{
    if (is_pci_state_model(target.id))
        return target.setup.clock_program;
    return samples_only_timing(target) ? std::optional(true) : std::nullopt;
}

} // namespace

Acquisition start_acquisition(const Board& board, const Target& target, Traffic traffic, std::size_t depth)
{
    const Setup& setup = target.setup;
    const Sequence& sequence = setup.active().sequence;
    return {.setup = setup,
            .traffic = std::move(traffic),
            .sampler = make_sampler(board, target, setup),
            .sequencer = make_sequencer(*target.model, setup),
            .memory = make_trace_memory(depth, sequence.trigger_position),
            .period = sample_period(board, target, sequence.speed),
            .fixed_timing = fixed_timing(target)};
}

void acquire(Acquisition& run, Time now)
{
    const std::size_t room_before = room(run.memory);
    for (int i = 0; i < kCyclesPerStretch && !is_finished(run); ++i, ++run.cycles) {
        const std::optional<BusCycle> cycle = next_cycle(run.traffic);
        // A quiet bus leaves the run without a due time, and this attempt is not counted as a
        // cycle.
        if (!cycle) {
            run.due.reset();
            return;
        }
        run.phases.clear();
        if (run.fixed_timing ? *run.fixed_timing : samples_timing(run.sequencer))
            sample_levels(run, *cycle);
        else
            sample_transfers(run, *cycle);
    }
    // Stays eager if this stretch used up room, or for the first 1,048,576 cycles plus the
    // memory's depth.
    const bool eager = room(run.memory) < room_before || run.cycles < kEagerCycles + run.memory.depth;
    run.due = eager ? now : now + kPatientPause;
}

bool is_finished(const Acquisition& run)
{
    return run.halted || room(run.memory) == 0;
}

} // namespace tracova::sim
