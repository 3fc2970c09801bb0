/*
 * Turns keys into cursor movement, changes to the input line, or replies to the exerciser.
 * Navigation keys first try to move the cursor within the input and otherwise move only the caret,
 * which can wander through earlier output. Other keys go through the editing path, where the
 * prompt mode decides whether a character is typed or sent at once as a reply. The two places meet
 * again when the view follows the cursor after an edit.
 */
#include "exerciser/console/editor.h"

#include "exerciser/console/history.h"
#include "exerciser/console/selection.h"
#include "exerciser/console/text.h"
#include "exerciser/hex_text.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr auto kNowhere = std::string_view::npos;

int word_left(std::string_view line, int column, int limit)
{
    // Only the text before the column counts. In "ab  cd" column 6 leads to 4, the start of "cd",
    // and column 4 leads to 0. If nothing but blanks lies between the limit and the column, the
    // column stays.
    const std::string_view before = line.substr(0, static_cast<std::size_t>(column));
    const auto word_end = before.find_last_not_of(' ');
    if (word_end == kNowhere || static_cast<int>(word_end) < limit)
        return column;
    const auto blank = before.rfind(' ', word_end);
    return std::max(blank == kNowhere ? 0 : static_cast<int>(blank) + 1, limit);
}

int word_right(std::string_view line, int column)
{
    const auto blank = line.find(' ', static_cast<std::size_t>(column));
    if (blank == kNowhere)
        return column;
    // In "ab  cd" column 0 leads to 4. Behind the last word there is no next one, so the result is
    // the first blank after it.
    const auto next_word = line.find_first_not_of(' ', blank);
    return static_cast<int>(next_word == kNowhere ? blank : next_word);
}

void step_sideways(const ConsoleRecord& record, const Event& key, ConsolePosition& place, int limit)
{
    const std::string_view line = console_line(record, place.line);
    if (key.key == Key::Left && place.column > limit)
        place.column = key.ctrl ? word_left(line, place.column, limit) : place.column - 1;
    else if (key.key == Key::Right && place.column < kLastConsoleColumn)
        place.column = key.ctrl ? word_right(line, place.column) : place.column + 1;
}

/// The keys that move the cursor within the input. The caret goes with it.
bool move_cursor(ConsoleRecord& record, const Event& key)
{
    // Arrows act on the input only while the caret is on the cursor's line and Shift is up;
    // otherwise they move the caret through the text.
    const bool editing = !key.shift && record.caret.line == record.cursor.line;
    if (key.key == Key::Home && !key.ctrl)
        record.cursor.column = std::min(record.cursor.column, record.input_start);
    else if (key.key == Key::End)
        record.cursor.column = end_of_text(record, record.cursor.line, record.input_start);
    else if ((key.key == Key::Left || key.key == Key::Right) && editing)
        step_sideways(record, key, record.cursor, record.input_start);
    else if ((key.key == Key::Up || key.key == Key::Down) && editing && !key.ctrl)
        drive_history_recall(record, key.key == Key::Up ? Recall::Older : Recall::Newer);
    else
        return false;
    // Joins the two again, so that a caret left elsewhere by reviewing returns to the input.
    record.caret = record.cursor;
    return true;
}

/// The keys that take the caret away from the cursor, to review the text.
void move_caret(ConsoleRecord& record, const Event& key)
{
    const auto step = [&](int lines) {
        // The caret can't go below the cursor's line, nor above the first line.
        record.caret.line = std::clamp(record.caret.line + lines, 0, record.cursor.line);
    };
    switch (key.key) {
    case Key::Home: record.caret = {0, 0}; break;
    case Key::Up: step(-1); break;
    case Key::Down: step(1); break;
    case Key::PageUp: step(-record.visible_rows); break;
    case Key::PageDown: step(record.visible_rows); break;
    default: step_sideways(record, key, record.caret, 0); break;
    }
}

void navigate(ConsoleRecord& record, const Event& key)
{
    // Taken before anything moves: a running selection keeps its starting point, and a new one
    // starts where the caret was.
    const ConsolePosition anchor = record.selection ? record.selection->from : record.caret;
    if (!move_cursor(record, key))
        move_caret(record, key);
    reveal_caret(record);
    record.selection = key.shift ? std::optional(ConsoleRange{anchor, record.caret}) : std::nullopt;
}

void type_character(const Console& console, char character, bool insert_mode)
{
    ConsoleRecord& record = console.record;
    cut_selection(record);
    // Before the first prompt the cursor is left of the input, and what was typed there would not be sent.
    const int column = record.cursor.column = std::max(record.cursor.column, record.input_start);
    if (insert_mode)
        drive_insert_space(record, 1);
    drive_write_string(record, {&character, 1}, RestOfLine::Keep);

    // A '/' completes an address at a prompt. With the input starting at column 10 and "1f" typed,
    // it lands in column 12, and columns 10 to 12 give "1f/". Text to the right of it is not sent.
    if (character == '/' && record.prompt_mode > PromptMode::Command) {
        const ConsoleLine& line = input_line(record);
        const std::string address(line.begin() + record.input_start, line.begin() + column + 1);
        drive_history_add(record, address);
        send_reply_and_wait(console, address);
    }
}

std::string reply_of(const ConsoleRecord& record, char character)
{
    switch (character) {
    case '<': return "p";
    case '=': return "s";
    case '>':
    case 'n': return std::string(next_reply(record));
    // An empty result means that the character is no reply and nothing is sent.
    default: return contains("pqsNPQS.", {&character, 1}) ? std::string{character} : "";
    }
}

void character_key(const Console& console, char character, bool insert_mode)
{
    ConsoleRecord& record = console.record;
    const PromptMode mode = record.prompt_mode;
    const bool part_of_number = drive_is_hexdigit(character) || character == '/';
    // At prompts before NextOrQuit, digits and '/' build a value or an address, so they are typed
    // and wait; a command line takes every character this way.
    if (mode == PromptMode::Command || (part_of_number && mode < PromptMode::NextOrQuit)) {
        type_character(console, character, insert_mode);
        return;
    }

    // Once a value has been started, a reply key is ignored rather than sent into the middle of
    // it.
    const bool nothing_typed = record.input_start == 0 || record.cursor.column == record.input_start;
    const std::string reply = reply_of(record, character);
    if (mode > PromptMode::Command && nothing_typed && !reply.empty()) {
        // Answering by hand ends a running memory load, whose next lines would no longer fit the
        // prompt.
        record.memory_load.reset();
        send_reply(console, reply);
    }
}

void edit(const Console& console, const Event& key, bool insert_mode)
{
    ConsoleRecord& record = console.record;
    // Delete and Backspace stand before the busy test, so input can still be removed during a
    // wait, while typing and sending cannot happen.
    if (key.key == Key::Delete) {
        delete_characters(record, 1);
    } else if (key.key == Key::Backspace && record.cursor.column > record.input_start) {
        --record.cursor.column;
        delete_characters(record, 1);
    } else if (record.busy) {
        return;
    } else if (key.key == Key::Return) {
        send_input(console);
    } else if (key.key == Key::Escape && record.prompt_mode == PromptMode::Command) {
        // At the command prompt Escape only clears the input; elsewhere it is sent to the
        // exerciser and a new prompt is awaited.
        replace_input(record, "");
    } else if (key.key == Key::Escape) {
        record.memory_load.reset();
        send_reply_and_wait(console, kEscapeReply);
    } else if (key.character >= ' ' && key.character <= 'z' && !key.ctrl) {
        character_key(console, key.character, insert_mode);
    }
}

} // namespace

void console_key(const Console& console, const Event& key, bool insert_mode)
{
    // Depends on the navigation keys standing together in Key, from PageUp to Down.
    if (key.key >= Key::PageUp && key.key <= Key::Down) {
        navigate(console.record, key);
        return;
    }
    edit(console, key, insert_mode);
    // Dropped only after the edit, because typing a character first cuts the selected text.
    console.record.selection.reset();
    follow_cursor(console.record);
}

} // namespace tracova
