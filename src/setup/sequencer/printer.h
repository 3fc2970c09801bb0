#pragma once

// A program exists only in compiled form; its text is printed whenever it is shown or edited.

#include "setup/sequencer/language.h"

#include <optional>
#include <string>
#include <vector>

namespace tracova {

/// What a line of the program says. `Close` is the "}" that ends a statement and is never shown.
enum class LineKind { Sampling, Store, If, Delay, Count, Elsif, Else, Trigger, Goto, Halt, Close };

enum class FieldKind { Sampling, Count, DelayValue, DelayUnit, Condition, Qualifier, Position, GotoTarget };

/// A stretch of characters.
struct TextSpan {
    std::size_t start = 0;
    std::size_t length = 0;

    bool operator==(const TextSpan&) const = default;
};

/// A part of a line that the user can edit.
struct LineField {
    FieldKind kind = FieldKind::Sampling;
    TextSpan span; ///< Within `ProgramLine::text`.
};

/// One line of a program. Only `text` matters to the compiler.
struct ProgramLine {
    LineKind kind = LineKind::Close;
    std::string text; ///< Without indentation and line end.
    int indent = 0;
    int slot = 0;         ///< The state that the line belongs to.
    int state_number = 0; ///< That state's number.
    int ordinal = 0;      ///< Counts the statement lines of the state from 0.
    std::vector<LineField> fields;
    Expression tokens; ///< Of the condition or qualifier, which is always the last field.
};

using ProgramText = std::vector<ProgramLine>;

/// True for the lines that open a block which a "}" closes.
constexpr bool opens_block(LineKind kind)
{
    return kind == LineKind::If || kind == LineKind::Delay || kind == LineKind::Count;
}

/// True for the lines that start a further branch of a block.
constexpr bool continues_block(LineKind kind)
{
    return kind == LineKind::Elsif || kind == LineKind::Else;
}

/// The name of the event in a slot; empty for an empty slot.
std::string_view neGetUsedEventName(ExprCode code, const EventSlots& slots, const EventList& events);

/// The text of one token.
std::string_view print_exp_nibble(ExprCode code, ExpressionUse use, const EventSlots& slots,
                                  const EventList& events);

/// The text of an expression.
std::string PrintEvExpToBuf(std::span<const ExprCode> tokens, ExpressionUse use, const EventSlots& slots,
                            const EventList& events);

/// The lines of a program, which must be `is_sound`.
ProgramText PrintSeqData(const SeqData& seq, const SeqVocabulary& vocabulary);

/// The lines as the compiler reads them.
std::string program_source(const ProgramText& text);

/// The characters that a label takes at the start of every shown line.
inline constexpr std::size_t kLabelWidth = 7;

/// The lines as the user sees them: labelled, without the "}" lines, and with a blank line at the end to
/// insert at. The lines of the state in `marked_slot` start with ">".
std::string get_sequencer_string(const ProgramText& text, std::optional<int> marked_slot = {});

} // namespace tracova
