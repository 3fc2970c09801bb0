/*
 * Runs a setup's sequencer program over samples. make_sequencer copies the program and readies its
 * event slots; step then takes the samples in order of time, because delays and the duration
 * filter measure from times kept in the Sequencer. A step turns the sample into a set of matching
 * slots, looks that up in truth tables to decide on storing and branching, and moves the state
 * last. On the way it brings `steady_until` forward to when the outcome could change.
 */
#include "simulator/acquisition/sequencer.h"

#include <utility>

namespace tracova::sim {

namespace {

using namespace std::chrono_literals;

constexpr std::uint16_t kDurationBits = 0x7FFF;
constexpr BusTime kForEver = BusTime::max();

bool holds(const Branch& branch, unsigned matching)
{
    // The 16 words hold one bit for each of the 256 combinations of 8 slots: matching 0x25 is bit
    // 5 of word 2.
    return (branch.truth[matching / 16] >> matching % 16 & 1) != 0;
}

BusTime delay_of(const Sequence& program, std::size_t timer)
{
    constexpr std::array<BusTime, 3> kUnits{1ns, 1us, 1ms};
    const std::size_t unit = std::min<std::size_t>(program.delay_units[timer], kUnits.size() - 1);
    return program.delays[timer] * kUnits[unit];
}

bool pass_filter(DurationFilter& filter, bool match, BusTime now, Verdict& verdict)
{
    // A pattern's length is known only when it ends, so a `less` filter passes on the first sample
    // after it. With a limit of 100 ns and a start at 1000, an end at 1060 passes; the other kind
    // of filter passes from 1100 on.
    if (!match) {
        const std::optional<BusTime> since = std::exchange(filter.matching_since, std::nullopt);
        // The start time has just been cleared, so the same sample again could get another
        // verdict.
        if (since)
            verdict.steady_until = now;
        return filter.less && since && now - *since < filter.limit;
    }
    filter.matching_since = filter.matching_since.value_or(now);
    const BusTime limit_at = *filter.matching_since + filter.limit;
    if (now < limit_at)
        verdict.steady_until = limit_at;
    return !filter.less && now >= limit_at;
}

/// The index into the truth tables: bit k is set when slot k matches.
unsigned matching_slots(Sequencer& sequencer, const Sample& sample, BusTime now, Verdict& verdict)
{
    unsigned matching = 0;
    for (std::size_t slot = 0; slot < kEventSlots; ++slot) {
        bool match = sequencer.slots[slot] && matches(*sequencer.slots[slot], sample);
        if (slot == 0 && sequencer.filter.limit > BusTime{})
            match = pass_filter(sequencer.filter, match, now, verdict);
        matching |= unsigned{match} << slot;
    }
    return matching;
}

const Branch* first_that_holds(const Sequence& program, const State& state, unsigned matching)
{
    std::size_t index = state.first_branch;
    // A damaged chain could be a ring.
    for (std::size_t left = program.branches.size(); left > 0 && index < program.branches.size(); --left) {
        if (holds(program.branches[index], matching))
            return &program.branches[index];
        // kNone ends the chain because it is no valid index.
        index = program.branches[index].next;
    }
    return nullptr;
}

const Branch* branch_taken(Sequencer& sequencer, const State& state, unsigned matching, BusTime now,
                           Verdict& verdict)
{
    const Sequence& program = sequencer.program;
    if (state.kind > kind::kIf)
        return nullptr;
    if (state.kind >= kind::kFirstDelay && state.kind < kind::kIf) {
        const BusTime over_at = sequencer.entered_at + delay_of(program, state.kind - kind::kFirstDelay);
        if (now < over_at) {
            verdict.steady_until = std::min(verdict.steady_until, over_at);
            return nullptr;
        }
    }
    const Branch* branch = first_that_holds(program, state, matching);
    // An implicit branch means staying in the state, so the occurrences and the delay are not
    // reset.
    if (!branch || branch->implicit)
        return nullptr;
    verdict.steady_until = now;
    const bool counts = state.kind < kind::kFirstDelay && branch == &program.branches[state.first_branch];
    // With a count of 3 the first two matches stay in the state and the third takes the branch;
    // counts of 0 and 1 both take it at once.
    return counts && ++sequencer.occurrences < program.counts[state.kind] ? nullptr : branch;
}

} // namespace

Sequencer make_sequencer(const ModelRecord& model, const Setup& setup)
{
    const Program& program = setup.active();
    Sequencer sequencer{program.sequence};
    // Positions start at 1, so 0 or one past the list leaves the slot empty, and an empty slot
    // does not match.
    for (std::size_t slot = 0; slot < kEventSlots; ++slot)
        if (const std::size_t position = program.sequence.slots[slot];
            position >= 1 && position <= program.events.size())
            sequencer.slots[slot] = make_comparator(model, program.events[position - 1]);
    if (model.reltime.empty())
        sequencer.filter = {std::chrono::nanoseconds(setup.duration_filter & kDurationBits),
                            setup.duration_less};
    return sequencer;
}

Verdict step(Sequencer& sequencer, const Sample& sample, BusTime now)
{
    Verdict verdict{.store = true, .steady_until = kForEver};
    if (sequencer.state >= sequencer.program.states.size())
        return verdict;
    const State& state = sequencer.program.states[sequencer.state];
    const unsigned matching = matching_slots(sequencer, sample, now, verdict);
    // The state in which the sample arrives decides on storing it, even when the sample takes a
    // branch out of that state.
    verdict.store = holds(state.store, matching);
    verdict.halt = state.kind == kind::kHalt;
    if (const Branch* branch = branch_taken(sequencer, state, matching, now, verdict)) {
        verdict.trigger = branch->trigger;
        verdict.halt = branch->halt;
        sequencer.state = branch->target;
        sequencer.occurrences = 0;
        sequencer.entered_at = now;
    }
    return verdict;
}

bool samples_timing(const Sequencer& sequencer)
{
    const Sequence& program = sequencer.program;
    if ((program.sampling & kSampleMixed) == 0)
        return (program.sampling & kSampleTiming) != 0;
    // Goes back from the present state to the nearest one with a sampling of its own; slot 0 is
    // not asked.
    for (std::size_t slot = std::min<std::size_t>(sequencer.state + 1u, program.states.size()); slot-- > 1;)
        if (!program.states[slot].inherits_sampling)
            return program.states[slot].timing;
    return false;
}

} // namespace tracova::sim
