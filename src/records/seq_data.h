#pragma once

#include "records/event_record.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace tracova {

constexpr int kSeqEventSlots = 8;
constexpr int kSeqBranches = 64;
constexpr int kSeqPoolBytes = 512;
constexpr int kSeqCounters = 4;
constexpr int kSeqTimers = 3;
constexpr int kSeqStates = 16;

/// The state a program starts in; slot 0 is the tracer's idle state.
constexpr int kSeqFirstState = 1;
/// "None" in a branch link or in `halt_state`.
constexpr std::uint8_t kSeqNone = 0xFF;
/// The `expr` of a branch that has no written condition.
constexpr std::int16_t kSeqNoExpression = -1;

enum class SeqMode : std::int16_t { SingleEvent = 0, Program = 1 };

enum class TriggerPosition : std::uint8_t { Start = 0, Middle = 1, End = 2, Quarter = 3, ThreeQuarters = 4 };
constexpr int kTriggerPositions = 5;

enum class DelayUnit : std::uint8_t { Nanoseconds = 0, Microseconds = 1, Milliseconds = 2 };
constexpr int kDelayUnits = 3;

/// The sampling-mode byte of a program: the `kSampling...` bits.
using SamplingModeFlags = std::uint8_t;
constexpr SamplingModeFlags kSamplingTiming =
    0x01; ///< Clock or transfer details on the two-program PCI models.
constexpr SamplingModeFlags kSamplingDetails = 0x02;
constexpr SamplingModeFlags kSamplingMixed = 0x20;
constexpr SamplingModeFlags kSamplingTimingBoard = 0x40;
constexpr SamplingModeFlags kSamplingClock = 0x80;
/// The bits that tell the kind of sampling.
constexpr SamplingModeFlags kSamplingKindMask = 0x1F;

/// True for timing or clock sampling, as opposed to state, transfer and transfer-details sampling.
constexpr bool is_timing_sampling(SamplingModeFlags sampling)
{
    return (sampling & kSamplingKindMask) == kSamplingTiming;
}

/// A condition over the event slots: bit i is its value when exactly the slots whose bits are set in i match.
using TruthTable = std::array<std::uint16_t, 16>;

/// The table of a condition that always holds.
TruthTable truth_of_anything();

/// The table of the condition "the event in `slot` matches".
TruthTable truth_of_slot(int slot);

/// One token of an event expression. The values 0 to 7 are the event slots.
enum class ExprCode : std::uint8_t { Anything = 8, Nothing, Open, Close, Not, And, Or, End };

/// The tokens of an expression, without the end code.
using Expression = std::vector<ExprCode>;

/// Bits of `SeqBranch::action`.
constexpr std::uint8_t kActionStateMask = 0x0F;
constexpr std::uint8_t kActionImplicit = 0x10; ///< Not written in the program text.
constexpr std::uint8_t kActionTrigger = 0x20;
constexpr std::uint8_t kActionHalt = 0x40;
constexpr std::uint8_t kActionGoto = 0x80;

/// One way out of a state: its condition and what the sequencer does then.
struct SeqBranch {
    std::uint8_t next = 0; ///< The state's next branch, or `kSeqNone`.
    TruthTable truth{};
    std::int16_t expr = 0; ///< Where the condition's tokens start in the pool.
    std::uint8_t action = 0;

    bool operator==(const SeqBranch&) const = default;
};

/// Bits of `SeqState::flags`.
constexpr std::uint8_t kStateNumberMask = 0x0F; ///< The number shown in the program, minus one.
constexpr std::uint8_t kStateStoreFirst = 0x10;
constexpr std::uint8_t kStateNoSampling = 0x20;
constexpr std::uint8_t kStateTiming = 0x40;
constexpr std::uint8_t kStateNoStore = 0x80;

/// Values of `SeqState::kind`. Count and Delay add the index of their counter or timer.
constexpr std::uint8_t kStateKindCount = 0;
constexpr std::uint8_t kStateKindDelay = 4;
constexpr std::uint8_t kStateKindIf = 7;
constexpr std::uint8_t kStateKindEnd = 8;
constexpr std::uint8_t kStateKindHalt = 9;
constexpr std::uint8_t kStateKindIdle = 10;

/// One state of the sequencer.
struct SeqState {
    std::uint8_t flags = 0;
    SeqBranch store; ///< Which samples are stored while in this state.
    std::uint8_t kind = 0;
    std::uint8_t first_branch = 0;
    std::uint8_t last_branch = 0; ///< The closing else, written or implicit.

    bool operator==(const SeqState&) const = default;
};

/// The events that a program's conditions test, 0 for an empty slot.
using EventSlots = std::array<EventId, kSeqEventSlots>;

/// A compiled trigger-sequencer program. The three `last_...` indices are -1 when their table is unused.
struct SeqData {
    SeqMode mode = SeqMode::SingleEvent;
    /// The index of the last statement line; in single-event mode, of the trigger event in its list.
    std::int16_t last_line = 0;
    EventSlots slots{};
    std::uint8_t speed = 0; ///< Timing speed k is the model's rate k + 1.
    TriggerPosition trigger_pos = TriggerPosition::Start;
    SamplingModeFlags sampling = 0;
    int last_branch = 0;
    std::array<SeqBranch, kSeqBranches> branches{};
    int last_pool = 0;
    std::array<std::uint8_t, kSeqPoolBytes> pool{}; ///< `ExprCode`s, two to a byte, high nibble first.
    std::array<std::int32_t, kSeqCounters> counts{};
    std::array<std::int32_t, kSeqTimers> delays{};
    std::array<DelayUnit, kSeqTimers> delay_units{};
    std::uint8_t halt_state = 0;
    int last_state = 0;
    std::array<SeqState, kSeqStates> states{};

    bool operator==(const SeqData&) const = default;
};

/// A `last_...` index as one byte holds it, where all ones is -1.
constexpr int seq_last_index(std::uint8_t byte)
{
    return byte == std::numeric_limits<std::uint8_t>::max() ? -1 : byte;
}

/// A state without lines or branches that stores every sample.
SeqState make_end_state(SamplingModeFlags sampling);

/// Empties a program. Speed, trigger position and an unmixed sampling mode survive unless `reset`.
void InitSeqData(SeqData& seq, bool reset);

/// Empties a program as `InitSeqData` does and builds "trigger on slot 0" in single-event mode.
/// The caller puts the trigger event into slot 0.
void MakeDefaultSeq(SeqData& seq, bool reset);

/// Starts a program over: `MakeDefaultSeq` with all settings reset.
void init_seq_data(SeqData& seq);

/// The active program of a new setup.
SeqData default_seq_data();

/// The other program of a new setup, which samples in clock mode.
SeqData default_other_seq_data();

/// Unpacks the expression that starts at pool byte `expr`; nothing when it does not end inside the pool.
std::optional<Expression> unpack_expression(const SeqData& seq, int expr);

/// True when the counts fit their tables and printing the program stays inside them and ends.
/// Every program from a file or the tracer must pass before it is used.
bool is_sound(const SeqData& seq);

} // namespace tracova
