/*
 * Finds out from the truth tables of a sequencer program whether it leaves samples out. The three
 * queries share program_states, which limits the view to the states in use, and drops_samples,
 * which judges one state.
 */
#include "tracedata/store_qualifiers.h"

#include "records/tracer_config.h"

#include <algorithm>
#include <span>

namespace tracova {
namespace {

/// Bit of the tracer's option value.
constexpr std::uint16_t kRunsAt66MHz = 0x1;
/// One word of a truth table covers this many events.
constexpr int kEventsPerWord = 4;

// A last state of 3 gives three states from the first on; 0 or a negative number gives none.
std::span<const SeqState> program_states(const SeqData& seq)
{
    return std::span(seq.states).subspan(kSeqFirstState, std::clamp(seq.last_state, 0, kSeqStates - 1));
}

bool drops_samples(const SeqState& state, int max_events)
{
    // A word has 16 bits, one for each combination of four events, and every further event doubles
    // the table: 6 events take 1 << 2 = 4 words. A word other than 0xFFFF has a combination that
    // is not stored. States flagged as storing nothing are not counted.
    const int words = 1 << (std::clamp(max_events, kEventsPerWord, kSeqEventSlots) - kEventsPerWord);
    return !(state.flags & kStateNoStore) && std::ranges::any_of(std::span(state.store.truth).first(words),
                                                                 [](auto word) { return word != 0xFFFF; });
}

} // namespace

bool isStoreQ(const SetupRecord& setup)
{
    return std::ranges::any_of(program_states(setup.seq),
                               [&](const SeqState& state) { return drops_samples(state, setup.max_events); });
}

bool AsynchStoreQ(const SetupRecord& setup)
{
    // A state flagged as having no sampling mode of its own keeps that of the state before it, so
    // the states must be visited in order.
    bool timing = false;
    for (const SeqState& state : program_states(setup.seq)) {
        if (!(state.flags & kStateNoSampling))
            timing = (state.flags & kStateTiming) != 0;
        if (timing && drops_samples(state, setup.max_events))
            return true;
    }
    return false;
}

bool isStoreQ66MHz(const SetupRecord& setup)
{
    return (get_piggy().value & kRunsAt66MHz) != 0 && isStoreQ(setup);
}

} // namespace tracova
