#pragma once

// The structured editor of sequencer programs. The compiled program is the master copy: every change is
// made in its printed text, and takes effect only when that text compiles.

#include "records/model_record.h"
#include "records/setup_record.h"
#include "setup/sequencer/prompts.h"

#include <optional>
#include <string>
#include <vector>

namespace tracova {

/// What the model and the tracer allow a program.
struct SeqTarget {
    int max_seq_events = kSeqEventSlots;
    std::vector<std::string> speed_names;
    bool pci_sampling = false;   ///< The model has a TRANSFER and a CLOCK program.
    bool fixed_sampling = false; ///< The tracer cannot change its sampling mode.
    int clock_period = 0;        ///< In picoseconds, at least 1000.
};

/// The names of a model's timing speeds.
std::vector<std::string> BuildFreqStrings(const ModelRecord& model);

/// The names that the active program of a setup can use.
SeqVocabulary vocabulary_of(const SetupRecord& setup, const SeqTarget& target);

struct SeqCursor {
    /// Counts the shown lines from 0; the one after the last statement is the place to append at.
    int line = 0;
    int field = 0;

    bool operator==(const SeqCursor&) const = default;
};

/// What the editor remembers between commands.
struct SeqEditor {
    struct Undo {
        SeqData seq;
        SeqCursor cursor;
    };

    SeqCursor cursor;
    std::optional<Undo> undo;
};

enum class SeqCommand {
    PreviousField,
    NextField,
    PreviousLine,
    NextLine,
    Home,
    End,
    Edit,
    Insert,
    Delete,
    Undo,
};

/// Starts the editor afresh on a setup, which leaves single-event mode. False when the user keeps that mode.
bool init_sequencer_progr(SeqEditor& editor, SetupRecord& setup, const SeqTarget& target,
                          const SeqPrompts& prompts);

/// Carries out one command. A command that fails leaves the program as it was.
Msg process_seq_input(SeqEditor& editor, SeqCommand command, SetupRecord& setup, const SeqTarget& target,
                      const SeqPrompts& prompts);

/// Where the cursor's field lies in the text of `get_sequencer_string`.
TextSpan get_current_cursor(const ProgramText& text, SeqCursor cursor);

/// The field that a click on this character of the text of `get_sequencer_string` means.
SeqCursor cursor_at(const ProgramText& text, std::size_t character);

/// The number of lines of a program without its "}" lines.
int count_statement_lines(const ProgramText& text);

} // namespace tracova
