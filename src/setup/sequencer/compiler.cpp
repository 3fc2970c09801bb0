// A recursive-descent compiler for the text that the printer writes:
//
//     state   = header [statement actions {Elsif actions} [Else actions] "}"]
//     header  = a Sampling line and a Store line in either order; optional after the first state
//     actions = Halt | [Trigger] (Goto | state)
//
// Every line is told by its first word, so nothing is ever parsed twice.

#include "setup/sequencer/compiler.h"

#include "setup/sequencer/expression.h"

#include <algorithm>

namespace tracova {

namespace {

constexpr int kLastSlot = kSeqStates - 1;
// Both flags together mean that neither header line was read. A new state starts with them set,
// and each header line clears its own.
constexpr std::uint8_t kNoHeader = kStateNoSampling | kStateNoStore;

struct SamplingName {
    std::string_view name;
    SamplingModeFlags flags;
};

// The order of "TRANSFER" and "TRANSFER DETAILS" doesn't matter, because a name only matches
// together with the " mode" that follows it.
constexpr SamplingName kSamplingNames[] = {
    {"STATE", 0},
    {"TRANSFER", 0},
    {"TRANSFER DETAILS", kSamplingTiming | kSamplingDetails},
    {"CLOCK", kSamplingTiming | kSamplingClock},
};

/// A branch that is always taken and that the text does not show.
SeqBranch implicit_branch(int slot)
{
    // The action holds the state's own slot, so taking this branch stays in the same state.
    return {kSeqNone, truth_of_anything(), kSeqNoExpression,
            static_cast<std::uint8_t>(kActionImplicit | slot)};
}

/// The idle or the halt state, which store nothing.
SeqState silent_state(std::uint8_t kind)
{
    SeqState state = make_end_state(0);
    state.kind = kind;
    state.store.truth = {};
    return state;
}

bool has_no_lines(const SeqState& state)
{
    return state.kind == kStateKindEnd && (state.flags & kNoHeader) == kNoHeader;
}

// Reads the text once and fills `seq` as it goes. Slots, branches and pool entries are handed out
// in reading order by counters that only grow, apart from the last slot, which can be given back.
// A false or empty result means the whole compilation is abandoned, so nothing is undone on
// failure.
struct Compiler {
    Scanner in;
    SeqData seq;
    const SeqVocabulary& vocabulary;
    int last_slot = 0;
    int states_numbered = 0;
    bool last_slot_shared = false; ///< Branches lead to an end state without lines in the last slot.
    bool sampling_seen = false;
    bool trigger_seen = false;

    bool starts_line(std::string_view word)
    {
        in.skip_space();
        return in.accept(word);
    }

    SeqBranch* take_branch()
    {
        // `last_branch` is the index of the last one taken, -1 at first, so the array is full when
        // the next index equals its size.
        if (seq.last_branch + 1 == kSeqBranches)
            return nullptr;
        SeqBranch& branch = seq.branches[++seq.last_branch];
        branch = {kSeqNone, truth_of_anything(), kSeqNoExpression, 0};
        return &branch;
    }

    bool expression(SeqBranch& owner, ExpressionUse use)
    {
        auto compiled = compile_expression(in, use, seq.slots, vocabulary);
        if (!compiled || seq.last_pool + packed_size(compiled->tokens) >= kSeqPoolBytes)
            return false;
        owner.truth = compiled->truth;
        owner.expr = static_cast<std::int16_t>(seq.last_pool + 1);
        Expression& codes = compiled->tokens;
        // Two codes share a pool entry, so the list is padded with End until every pair is
        // complete.
        codes.resize(2 * packed_size(codes), ExprCode::End);
        for (std::size_t index = 0; index < codes.size(); index += 2)
            seq.pool[++seq.last_pool] = pack_codes(codes[index], codes[index + 1]);
        return true;
    }

    std::optional<SamplingModeFlags> sampling_name()
    {
        for (const auto& [name, flags] : kSamplingNames) {
            if (in.accept(name, " mode\n"))
                return flags;
        }
        const auto speed = in.one_of(vocabulary.speed_names, " TIMING mode\n");
        if (!speed)
            return std::nullopt;
        seq.speed = *speed;
        return kSamplingTiming;
    }

    bool sampling_line(SeqState& state)
    {
        const auto flags = sampling_name();
        if (!flags)
            return false;
        state.flags &= ~kStateNoSampling;
        if (*flags & kSamplingTiming)
            state.flags |= kStateTiming;
        // Records that the Store line came before the Sampling line, which shows in its flag being
        // cleared already.
        if (!(state.flags & kStateNoStore))
            state.flags |= kStateStoreFirst;

        // The first Sampling line sets the mode. A later one matters only if it disagrees about
        // timing: STATE followed by a timing line gives mixed plus timing, while CLOCK followed by
        // TRANSFER DETAILS stays CLOCK.
        if (!sampling_seen)
            seq.sampling = *flags;
        else if ((seq.sampling ^ *flags) & kSamplingTiming)
            seq.sampling |= kSamplingMixed | *flags;
        sampling_seen = true;
        return true;
    }

    bool store_line(SeqState& state)
    {
        state.flags &= ~kStateNoStore;
        state.store.action &= ~kActionImplicit;
        return expression(state.store, ExpressionUse::Qualifier) && in.accept(")\n");
    }

    bool header(SeqState& state)
    {
        for (;;) {
            // Each line is accepted once, because reading it clears the flag tested here. A
            // repeated line stays unread and makes a caller fail, as it expects something else
            // there.
            if ((state.flags & kStateNoSampling) && starts_line("Sampling in ")) {
                if (!sampling_line(state))
                    return false;
            } else if ((state.flags & kStateNoStore) && starts_line("Store (")) {
                if (!store_line(state))
                    return false;
            } else {
                return true;
            }
        }
    }

    /// Reads a number into the first free counter or timer and gives its index.
    std::optional<int> load_first_free(std::span<std::int32_t> values)
    {
        const auto number = in.number();
        // Zero marks a free entry, so both arrays must be cleared before compiling. The second
        // Count line of a text therefore gets index 1, and the kind kStateKindCount + 1.
        const auto free = std::ranges::find(values, 0);
        if (!number || free == values.end())
            return std::nullopt;
        *free = *number;
        return static_cast<int>(free - values.begin());
    }

    /// Reads an If, Count or Delay line up to its condition and gives the state's kind.
    std::optional<int> statement_start()
    {
        if (starts_line("If ("))
            return kStateKindIf;
        if (starts_line("Count ")) {
            const auto counter = load_first_free(seq.counts);
            if (!counter || !in.accept(" occurences of ("))
                return std::nullopt;
            return kStateKindCount + *counter;
        }
        if (starts_line("Delay ")) {
            const auto timer = load_first_free(seq.delays);
            const auto unit = in.accept(" ") ? in.one_of(kDelayUnitNames, " then if (") : std::nullopt;
            if (!timer || !unit)
                return std::nullopt;
            seq.delay_units[*timer] = static_cast<DelayUnit>(*unit);
            return kStateKindDelay + *timer;
        }
        // No statement is not an error: the state is an end state, and the text is left for the
        // caller.
        return kStateKindEnd;
    }

    // Links the branches of a statement through `next`, since nested statements take entries in
    // between. If the first branch is entry 0 and holds an If with two branches, those take 1 and
    // 2, and the outer Else becomes 3, with entry 0 pointing to it. The entry for Else is taken
    // even when the text has none.
    bool branches(SeqState& state, int slot)
    {
        SeqBranch* branch = take_branch();
        state.first_branch = static_cast<std::uint8_t>(seq.last_branch);
        do {
            if (!branch || !expression(*branch, ExpressionUse::Condition) || !in.accept(") then\n") ||
                !actions(*branch))
                return false;
            branch->next = static_cast<std::uint8_t>(seq.last_branch + 1);
            branch = take_branch();
        } while (starts_line("Elsif ("));
        if (!branch)
            return false;

        // Must be noted before the Else actions are read, as these may take further branches.
        state.last_branch = static_cast<std::uint8_t>(seq.last_branch);
        if (!starts_line("Else\n"))
            *branch = implicit_branch(slot);
        else if (!actions(*branch))
            return false;
        return starts_line("}\n");
    }

    /// Reads a state into the next slot and gives that slot.
    std::optional<int> new_state()
    {
        if (last_slot == kLastSlot)
            return std::nullopt;
        // The slot is claimed before the contents are read, so a state comes before all states
        // nested in it.
        const int slot = ++last_slot;
        SeqState& state = seq.states[slot];
        state = make_end_state(0);
        state.flags |= states_numbered++;
        state.store = implicit_branch(slot);

        const auto kind = header(state) ? statement_start() : std::nullopt;
        if (!kind)
            return std::nullopt;
        state.kind = static_cast<std::uint8_t>(*kind);
        if (has_no_lines(state)) {
            // A state without lines gives its number back, so the next state with lines gets it.
            // Nothing can be nested in such a state, so no number was handed out in between.
            --states_numbered;
            if (slot == kLastSlot) {
                // Giving the last slot back lets later branches end there too. From then on it may
                // hold only an end state without lines; a state with lines or a new halt state is
                // refused.
                --last_slot;
                last_slot_shared = true;
            }
            return slot;
        }
        if (slot == kLastSlot && last_slot_shared)
            return std::nullopt;
        return state.kind == kStateKindEnd || branches(state, slot) ? std::optional(slot) : std::nullopt;
    }

    bool halt_line(SeqBranch& branch)
    {
        // All Halt lines lead to one halt state, made at the first of them. It takes a slot but no
        // number.
        if (seq.halt_state == kSeqNone) {
            if (last_slot == kLastSlot || last_slot_shared)
                return false;
            seq.halt_state = static_cast<std::uint8_t>(++last_slot);
            seq.states[seq.halt_state] = silent_state(kStateKindHalt);
        }
        branch.action = kActionHalt | seq.halt_state;
        return true;
    }

    bool trigger_line(SeqBranch& branch)
    {
        const auto index = in.one_of(kTriggerPositionNames, " of trace\n");
        // A program has a single trigger position, so all Trigger lines must name the same one.
        if (!index || (trigger_seen && static_cast<TriggerPosition>(*index) != seq.trigger_pos))
            return false;
        seq.trigger_pos = static_cast<TriggerPosition>(*index);
        trigger_seen = true;
        branch.action |= kActionTrigger;
        return true;
    }

    /// The target may not have been read yet, so the branch holds its number until `resolve_goto`.
    bool goto_line(SeqBranch& branch)
    {
        const auto number = in.number();
        if (!number || *number < 1 || *number > kSeqStates || !in.accept("\n"))
            return false;
        branch.action |= kActionGoto | (*number - 1);
        return true;
    }

    bool actions(SeqBranch& branch)
    {
        if (starts_line("Halt\n"))
            return halt_line(branch);
        if (starts_line("Trigger at ") && !trigger_line(branch))
            return false;
        if (starts_line("Goto "))
            return goto_line(branch);
        // With neither Halt nor Goto, a state follows. If the branch stops right here, as before
        // Elsif, that is an end state without lines.
        const auto slot = new_state();
        branch.action |= slot.value_or(0);
        return slot.has_value();
    }

    // Turns the number in a Goto into a slot. The two differ once a Halt has taken a slot: with
    // the first state in slot 1 and the halt state in slot 2, the next state is number 2 but sits
    // in slot 3. Halt states and states without lines are skipped, as they have no number of their
    // own.
    bool resolve_goto(SeqBranch& branch) const
    {
        const int number = (branch.action & kActionStateMask) + 1;
        for (int slot = kSeqFirstState; slot <= last_slot; ++slot) {
            const SeqState& state = seq.states[slot];
            if (state_number(state) == number && state.kind != kStateKindHalt && !has_no_lines(state)) {
                branch.action = static_cast<std::uint8_t>((branch.action & ~kActionStateMask) | slot);
                return true;
            }
        }
        return false;
    }

    void clear()
    {
        seq.slots = {};
        // Both counters are raised before an entry is written, so -1 makes the first entry 0.
        seq.last_branch = -1;
        seq.last_pool = -1;
        seq.counts = {};
        seq.delays = {};
        seq.trigger_pos = TriggerPosition::Start;
        seq.halt_state = kSeqNone;
        seq.states[0] = silent_state(kStateKindIdle);
    }

    bool program()
    {
        clear();
        // The first state needs both header lines, so an empty text is refused here as well.
        if (!new_state() || (seq.states[kSeqFirstState].flags & kNoHeader))
            return false;
        in.skip_space();
        if (!in.rest.empty())
            return false;

        // The tracer expects one spare state after the last one in use.
        seq.last_state = std::min(last_slot + 1, kLastSlot);
        // The spare is written only into an unused slot. When the last slot is shared it already
        // holds the end state that branches lead to, which serves as the spare.
        if (last_slot < kLastSlot && !last_slot_shared)
            seq.states[seq.last_state] = make_end_state(seq.sampling);
        // Gotos wait until all states are read, because they may point forward. One that names a
        // number no state has fails the compilation.
        return std::ranges::all_of(
            std::span(seq.branches).first(seq.last_branch + 1),
            [this](SeqBranch& branch) { return !(branch.action & kActionGoto) || resolve_goto(branch); });
    }
};

} // namespace

std::optional<SeqData> SeqSyntaxCheckAndCompile(std::string_view source, const SeqData& base,
                                                const SeqVocabulary& vocabulary)
{
    // Works on a copy of `base`, so a failed compilation leaves the caller's program as it was.
    Compiler compiler{Scanner{source}, base, vocabulary};
    if (!compiler.program())
        return std::nullopt;
    return compiler.seq;
}

} // namespace tracova
