#pragma once

// The words of the sequencer language, shared by its printer and its compiler.

#include "records/seq_data.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tracova {

/// By `TriggerPosition`.
inline constexpr std::array<std::string_view, kTriggerPositions> kTriggerPositionNames{"START", "MIDDLE",
                                                                                       "END", "25%", "75%"};
/// By `DelayUnit`.
inline constexpr std::array<std::string_view, kDelayUnits> kDelayUnitNames{"ns", "us", "ms"};

/// The most tokens that one expression may have.
inline constexpr std::size_t kMaxExpressionTokens = 127;

/// Where an expression stands, which decides the keywords it may be.
enum class ExpressionUse { Condition, Qualifier };

/// The names that the programs of one setup can use.
struct SeqVocabulary {
    const EventList& events;
    std::span<const std::string> speed_names;
    bool pci_sampling = false; ///< Sampling lines say TRANSFER and CLOCK instead of STATE and TIMING.
    int max_events = kSeqEventSlots;
};

/// True for the token of an event slot.
constexpr bool is_event(ExprCode code)
{
    return code < ExprCode::Anything;
}

/// True for ANYTHING, ALL and NOTHING.
constexpr bool is_keyword(ExprCode code)
{
    return code == ExprCode::Anything || code == ExprCode::Nothing;
}

/// The pool byte that holds two tokens.
constexpr std::uint8_t pack_codes(ExprCode first, ExprCode second)
{
    return static_cast<std::uint8_t>(static_cast<int>(first) << 4 | static_cast<int>(second));
}

/// The pool bytes that an expression takes, its end code included.
constexpr int packed_size(const Expression& tokens)
{
    return static_cast<int>(tokens.size()) / 2 + 1;
}

/// The number of a state as labels and Goto lines show it.
constexpr int state_number(const SeqState& state)
{
    return (state.flags & kStateNumberMask) + 1;
}

} // namespace tracova
