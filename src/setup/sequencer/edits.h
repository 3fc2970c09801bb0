#pragma once

// The commands of the sequencer editor that change a program. Each gives the new program, or why not.

#include "records/result.h"
#include "setup/sequencer/editor.h"

namespace tracova {

/// The Sampling and Store lines of the first state, which always open the program.
inline constexpr int kHeaderLines = 2;

/// Timing mode has comparators for this many event slots only.
inline constexpr int kTimingEventSlots = 4;

/// What a command starts from.
struct SeqEditContext {
    const SetupRecord& setup;
    const SeqTarget& target;
    const SeqPrompts& prompts;
    SeqVocabulary vocabulary;
    ProgramText text;
    SeqCursor cursor;
};

/// The index in `text` of a statement line; the size of `text` for the line after the last.
std::size_t text_line_of(const ProgramText& text, int statement_line);

/// Compiles an edited text of the context's program; `Msg::SeqNotPossible` when that fails.
Result<SeqData> compile_edit(const SeqEditContext& context, const ProgramText& text);

/// True for the program of a PCI state analyzer that samples on every clock.
bool samples_pci_clocks(const SeqEditContext& context);

/// True when the setup runs the CLOCK program or a 64-bit bus, which know only one way to sample.
bool excludes_transfer_details(const SetupRecord& setup);

/// Makes the If line of a default program test ANYTHING instead of slot 0.
void trigger_on_anything(SeqData& seq);

/// Offers the statements that fit before the cursor line and inserts the chosen one.
Result<SeqData> insert_statement(const SeqEditContext& context);

/// Offers the ways to delete the cursor line or to start over, and carries out the chosen one.
Result<SeqData> delete_statement(const SeqEditContext& context);

/// Edits the field under the cursor.
Result<SeqData> edit_field(const SeqEditContext& context);

/// Edits the condition or Store qualifier of a text line, token by token.
Result<SeqData> edit_expression(const SeqEditContext& context, std::size_t text_line);

} // namespace tracova
