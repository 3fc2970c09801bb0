/*
 * Carries out the sequencer editor's commands on a setup's program. The program is printed as text
 * for each command except undo; cursor moves are checked against that text, and edits produce a
 * new program that replaces the old one, with the earlier program and cursor kept for a single
 * undo. After a replacement the values derived from the program are refreshed. The cursor counts
 * statement lines without the "}" lines, and two functions convert between it and a character
 * position in the shown text.
 */
#include "setup/sequencer/editor.h"

#include "setup/sequencer/edits.h"

#include <algorithm>

namespace tracova {

namespace {

/// A line without fields shows the cursor on its label.
constexpr std::size_t kSelectedLabelWidth = 5;

int count_fields(const ProgramText& text, int statement_line)
{
    const std::size_t index = text_line_of(text, statement_line);
    // The cursor may stand behind the last statement, where there is no line to look at and so no
    // field.
    return index < text.size() ? static_cast<int>(text[index].fields.size()) : 0;
}

std::size_t shown_text_start(const ProgramLine& line)
{
    return kLabelWidth + line.indent;
}

std::size_t shown_length(const ProgramLine& line)
{
    // A "}" line is not shown and takes no characters. The extra 1 is the line's end, so a text of
    // 10 characters at indent 2 takes kLabelWidth + 13.
    return line.kind == LineKind::Close ? 0 : shown_text_start(line) + line.text.size() + 1;
}

/// Updates what the setup derives from its program.
void settle(SetupRecord& setup, const SeqTarget& target)
{
    // Has to come before printing, because the vocabulary passes `max_events` on to the printer.
    setup.max_events = setup.seq.sampling & kSamplingTiming ? kTimingEventSlots : target.max_seq_events;
    if (setup.seq.mode == SeqMode::Program)
        setup.seq.last_line =
            count_statement_lines(PrintSeqData(setup.seq, vocabulary_of(setup, target))) - 1;
}

Msg go_to_line(SeqCursor& cursor, int line, int end_line)
{
    if (line < 0)
        return Msg::AtFirstLine;
    if (line > end_line)
        return Msg::AtLastLine;
    cursor = {line, 0};
    return Msg::None;
}

Msg go_to_field(SeqCursor& cursor, int field, const ProgramText& text)
{
    if (field < 0 || field >= count_fields(text, cursor.line))
        return Msg::SeqNotPossible;
    cursor.field = field;
    return Msg::None;
}

Msg move_cursor(SeqCursor& cursor, SeqCommand command, const ProgramText& text)
{
    // This is one past the last statement: with 5 statement lines the cursor may go from 0 to 5.
    const int end_line = count_statement_lines(text);
    switch (command) {
    case SeqCommand::PreviousField: return go_to_field(cursor, cursor.field - 1, text);
    case SeqCommand::NextField: return go_to_field(cursor, cursor.field + 1, text);
    case SeqCommand::NextLine: return go_to_line(cursor, cursor.line + 1, end_line);
    case SeqCommand::PreviousLine: return go_to_line(cursor, cursor.line - 1, end_line);
    // The cursor returns to the first field even if it was on the first line already, but that
    // case still reports AtFirstLine.
    case SeqCommand::Home: return std::exchange(cursor, {}).line == 0 ? Msg::AtFirstLine : Msg::None;
    case SeqCommand::End:
        return cursor.line == end_line ? Msg::AtLastLine : go_to_line(cursor, end_line, end_line);
    default: return Msg::SeqNotPossible;
    }
}

Msg undo(SeqEditor& editor, SetupRecord& setup, const SeqTarget& target)
{
    // An event that only the earlier program names may have been cut since.
    const auto exists = [&](EventId id) { return id == kNoEvent || event_by_id(setup.events, id); };
    if (!editor.undo || !std::ranges::all_of(editor.undo->seq.slots, exists))
        return Msg::SeqNothingToUndo;
    // Swapping makes the undone program the next one to restore, so a second undo brings the
    // change back.
    std::swap(setup.seq, editor.undo->seq);
    std::swap(editor.cursor, editor.undo->cursor);
    setup.modified = true;
    settle(setup, target);
    return Msg::None;
}

Msg change(SeqEditor& editor, SeqCommand command, SetupRecord& setup, const SeqEditContext& context)
{
    const Result<SeqData> changed = command == SeqCommand::Edit     ? edit_field(context)
                                    : command == SeqCommand::Insert ? insert_statement(context)
                                                                    : delete_statement(context);
    if (command == SeqCommand::Delete)
        setup.modified = true;
    if (!changed)
        return changed.error();
    const ProgramText text = PrintSeqData(*changed, context.vocabulary);
    // An edit that leaves the text the same doesn't count as a change, so it neither marks the
    // setup nor overwrites the stored undo.
    if (command == SeqCommand::Edit && program_source(text) == program_source(context.text))
        return Msg::None;

    editor.undo = {setup.seq, editor.cursor};
    setup.seq = *changed;
    setup.modified = true;
    settle(setup, context.target);
    if (setup.seq.mode == SeqMode::SingleEvent)
        editor = {};
    else if (command != SeqCommand::Edit)
        editor.cursor = {std::min(editor.cursor.line, count_statement_lines(text)), 0};
    return Msg::None;
}

} // namespace

std::vector<std::string> BuildFreqStrings(const ModelRecord& model)
{
    std::vector<std::string> names;
    // Starts at 1 so that position 0 of the list is speed 0, which is the numbering
    // `timing_rate_name` uses.
    for (std::size_t rate = 1; rate < model.rates.size(); ++rate)
        names.push_back(model.rates[rate].name);
    return names;
}

SeqVocabulary vocabulary_of(const SetupRecord& setup, const SeqTarget& target)
{
    return {setup.events, target.speed_names, target.pci_sampling, setup.max_events};
}

bool init_sequencer_progr(SeqEditor& editor, SetupRecord& setup, const SeqTarget& target,
                          const SeqPrompts& prompts)
{
    editor = {};
    SeqData& seq = setup.seq;
    if (seq.mode == SeqMode::SingleEvent) {
        if (!prompts.confirm("Warning", "Editing the Sequencer implies\nleaving Single Event mode.", "Ok",
                             "Cancel"))
            return false;
        seq.mode = SeqMode::Program;
        // If the single event was the setup's first one and has the name kAnyThing, the program is
        // made to trigger on anything instead of naming that event.
        if (!setup.events.empty() && seq.slots[0] == setup.events[0].id && setup.events[0].name == kAnyThing)
            trigger_on_anything(seq);
    }
    settle(setup, target);
    return true;
}

Msg process_seq_input(SeqEditor& editor, SeqCommand command, SetupRecord& setup, const SeqTarget& target,
                      const SeqPrompts& prompts)
{
    // Undo swaps in a stored program and needs no printed text, so it is handled before the
    // context is built.
    if (command == SeqCommand::Undo)
        return undo(editor, setup, target);
    const SeqVocabulary vocabulary = vocabulary_of(setup, target);
    const SeqEditContext context{
        setup, target, prompts, vocabulary, PrintSeqData(setup.seq, vocabulary), editor.cursor};
    if (command == SeqCommand::Edit || command == SeqCommand::Insert || command == SeqCommand::Delete)
        return change(editor, command, setup, context);
    return move_cursor(editor.cursor, command, context.text);
}

TextSpan get_current_cursor(const ProgramText& text, SeqCursor cursor)
{
    const std::size_t index = text_line_of(text, cursor.line);
    std::size_t line_start = 0;
    for (const ProgramLine& line : std::span(text).first(index))
        line_start += shown_length(line);
    // Also covers the position behind the last line, where `index` equals the size of the text and
    // must not be used to read a line.
    if (cursor.field >= count_fields(text, cursor.line))
        return {line_start, kSelectedLabelWidth};
    const TextSpan field = text[index].fields[cursor.field].span;
    return {line_start + shown_text_start(text[index]) + field.start, field.length};
}

// Goes through the lines, taking each one's shown length off `character` until the rest falls
// inside a line. A position beyond the text gives the end line.
SeqCursor cursor_at(const ProgramText& text, std::size_t character)
{
    SeqCursor cursor;
    for (const ProgramLine& line : text) {
        if (character < shown_length(line)) {
            const auto ends_before = [&](const LineField& field) {
                // The position right behind a field still belongs to it: a field from 10 with
                // length 4 is left only at 15, and then only if another field follows.
                return shown_text_start(line) + field.span.start + field.span.length < character;
            };
            while (cursor.field + 1 < std::ssize(line.fields) && ends_before(line.fields[cursor.field]))
                ++cursor.field;
            break;
        }
        character -= shown_length(line);
        cursor.line += line.kind != LineKind::Close;
    }
    return cursor;
}

int count_statement_lines(const ProgramText& text)
{
    return static_cast<int>(std::ssize(text) - std::ranges::count(text, LineKind::Close, &ProgramLine::kind));
}

} // namespace tracova
