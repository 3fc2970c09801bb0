/*
 * Builds empty and default sequencer programs and decides whether a program can be followed
 * without leaving its tables or looping for ever. States, branches and expression tokens lie in
 * fixed arrays and refer to one another by index. Defaults are made in layers: `InitSeqData` turns
 * the states into end states, then `MakeDefaultSeq` overlays one If state. `is_sound` checks the
 * table sizes first and then sends a `SoundnessWalk` through the states from `kSeqFirstState`.
 */
#include "records/seq_data.h"

namespace tracova {

namespace {

constexpr std::int16_t kDefaultLastLine = 3;
constexpr std::int32_t kInitialDelay = 40;

/// States that several branches share are printed once per branch, so a small record can describe
/// a text of billions of lines. No compiled program comes near this many.
constexpr int kMaxPrintedBranches = 16 * kSeqBranches;

/// The pool byte of an expression that is a single token.
constexpr std::uint8_t packed_alone(ExprCode code)
{
    return static_cast<std::uint8_t>(static_cast<int>(code) << 4 | static_cast<int>(ExprCode::End));
}

/// Follows a program the way the printer does.
struct SoundnessWalk {
    const SeqData& seq;
    int branches_left = kMaxPrintedBranches;

    // A goto merely names its target, so the walk stops there and programs may loop through gotos.
    // Without one the target state is nested and must be sound itself.
    bool actions(const SeqBranch& branch, int depth)
    {
        if ((branch.action & kActionTrigger) && static_cast<int>(seq.trigger_pos) >= kTriggerPositions)
            return false;
        return (branch.action & kActionGoto) || state(branch.action & kActionStateMask, depth + 1);
    }

    bool chain(const SeqState& owner, int depth)
    {
        int index = owner.first_branch;
        do {
            // The budget is shared by the whole walk, and it also ends a chain whose links circle
            // without reaching `last_branch`.
            if (index >= kSeqBranches || --branches_left < 0)
                return false;
            const SeqBranch& branch = seq.branches[index];
            if (!unpack_expression(seq, branch.expr) || !actions(branch, depth))
                return false;
            index = branch.next;
        } while (index != owner.last_branch);
        if (index >= kSeqBranches)
            return false;
        // An implicit else is not followed. In the default program it leads back to state 1
        // without a goto, and following it would nest until the depth limit failed the program.
        return (seq.branches[index].action & kActionImplicit) || actions(seq.branches[index], depth);
    }

    bool state(int slot, int depth)
    {
        const SeqState& current = seq.states[slot];
        // A path through 16 states has used up the table, so a seventeenth would have to be a
        // repeat and the nesting would have no end.
        if (depth >= kSeqStates)
            return false;
        if (!(current.flags & kStateNoStore) && !unpack_expression(seq, current.store.expr))
            return false;
        if (current.kind >= kStateKindEnd)
            return true;
        const bool is_delay = current.kind >= kStateKindDelay && current.kind < kStateKindIf;
        if (is_delay && static_cast<int>(seq.delay_units[current.kind - kStateKindDelay]) >= kDelayUnits)
            return false;
        return chain(current, depth);
    }
};

bool fits(int last_index, int table_size)
{
    return last_index >= -1 && last_index < table_size;
}

} // namespace

TruthTable truth_of_anything()
{
    TruthTable table;
    table.fill(0xFFFF);
    return table;
}

TruthTable truth_of_slot(int slot)
{
    // Slots 0 to 3 alternate within a word; slots 4 to 7 pick whole words by a bit of the word
    // number. Slot 5 tests bit 1, which fills words 2, 3, 6, 7, 10, 11, 14 and 15.
    constexpr std::array<std::uint16_t, 4> kWithinWord{0xAAAA, 0xCCCC, 0xF0F0, 0xFF00};
    TruthTable table{};
    for (std::size_t word = 0; word < table.size(); ++word) {
        if (slot < std::ssize(kWithinWord))
            table[word] = kWithinWord[slot];
        else if (word >> (slot - kWithinWord.size()) & 1)
            table[word] = 0xFFFF;
    }
    return table;
}

SeqState make_end_state(SamplingModeFlags sampling)
{
    SeqState state;
    state.flags = kStateNoSampling | kStateNoStore;
    if (sampling & kSamplingTiming)
        state.flags |= kStateTiming;
    state.store = {kSeqNone, truth_of_anything(), kSeqNoExpression, kActionImplicit};
    state.kind = kStateKindEnd;
    state.first_branch = kSeqNone;
    state.last_branch = kSeqNone;
    return state;
}

void InitSeqData(SeqData& seq, bool reset)
{
    seq.mode = SeqMode::SingleEvent;
    seq.last_line = kDefaultLastLine;
    seq.last_branch = -1;
    seq.last_pool = -1;
    seq.last_state = -1;
    seq.halt_state = kSeqNone;
    if (reset) {
        seq.trigger_pos = TriggerPosition::Start;
        seq.speed = 0;
    }
    if (reset || (seq.sampling & kSamplingMixed))
        seq.sampling = 0;
    seq.slots = {};
    seq.counts = {};
    seq.delays.fill(kInitialDelay);
    seq.delay_units.fill(DelayUnit::Nanoseconds);
    // Must follow the choice of the sampling mode, which decides whether the end states carry
    // `kStateTiming`.
    seq.states.fill(make_end_state(seq.sampling));
    seq.states[0].kind = kStateKindIdle;
}

void MakeDefaultSeq(SeqData& seq, bool reset)
{
    constexpr int kEndState = kSeqFirstState + 1;
    InitSeqData(seq, reset);
    seq.last_branch = 1;
    seq.last_pool = 1;
    seq.last_state = kEndState;
    seq.pool[0] = packed_alone(ExprCode::Anything);
    seq.pool[1] = packed_alone(ExprCode{0});
    seq.branches[0] = {1, truth_of_slot(0), 1, kActionTrigger | kEndState};
    seq.branches[1] = {kSeqNone, truth_of_anything(), kSeqNoExpression, kActionImplicit | kSeqFirstState};

    SeqState& first = seq.states[kSeqFirstState];
    // Drops the no-sampling and no-store bits of the end state but keeps the timing bit.
    first.flags &= kStateTiming;
    first.store.expr = 0;
    first.store.action = 0;
    first.kind = kStateKindIf;
    first.first_branch = 0;
    first.last_branch = 1;
}

void init_seq_data(SeqData& seq)
{
    MakeDefaultSeq(seq, true);
}

SeqData default_seq_data()
{
    SeqData seq;
    init_seq_data(seq);
    return seq;
}

SeqData default_other_seq_data()
{
    SeqData seq = default_seq_data();
    seq.last_line = 0;
    seq.sampling = kSamplingTiming;
    // The states were built with sampling 0, so the timing bit has to be added here.
    seq.states[kSeqFirstState].flags |= kStateTiming;
    return seq;
}

// The bytes 0x0D 0x1F read as slot 0, And, slot 1, end. `kSeqNoExpression` yields nothing at once,
// because the loop needs an index of at least 0.
std::optional<Expression> unpack_expression(const SeqData& seq, int expr)
{
    Expression tokens;
    for (int index = expr; index >= 0 && index < kSeqPoolBytes; ++index) {
        for (const int nibble : {seq.pool[index] >> 4, seq.pool[index] & 0x0F}) {
            const auto code = static_cast<ExprCode>(nibble);
            if (code == ExprCode::End)
                return tokens;
            tokens.push_back(code);
        }
    }
    return std::nullopt;
}

bool is_sound(const SeqData& seq)
{
    return fits(seq.last_branch, kSeqBranches) && fits(seq.last_pool, kSeqPoolBytes) &&
           fits(seq.last_state, kSeqStates) && SoundnessWalk{seq}.state(kSeqFirstState, 0);
}

} // namespace tracova
