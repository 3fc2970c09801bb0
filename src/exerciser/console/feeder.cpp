/*
 * Feeds the exerciser whenever the program is idle, from three sources in order of precedence: a
 * memory load, queued command lines, then the playing script. Each step runs only if the prompt
 * mode and the busy flag show that the exerciser can take it, so lines go out one prompt at a
 * time, except for a load, which keeps the link supplied. Losing the link drops the waits and
 * remembers whether a prompt was lost; nothing more is fed until console_link_back has asked for a
 * new one.
 */
#include "exerciser/console/feeder.h"

#include "exerciser/console/reports.h"
#include "exerciser/console/text.h"
#include "exerciser/console/transfers.h"
#include "exerciser/files/script_file.h"
#include "exerciser/hex_text.h"
#include "platform/system/files.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr std::string_view kPauseText = "Press any key to continue... ";

std::optional<LineFeed> open_script(const std::string& path)
{
    const auto contents = read_file(path);
    auto lines = contents ? parse_script(*contents) : std::nullopt;
    if (!lines)
        return std::nullopt;
    return LineFeed{std::move(*lines)};
}

bool script_may_go_on(const ConsoleRecord& record)
{
    const bool takes_lines =
        record.prompt_mode >= PromptMode::Command && record.prompt_mode < PromptMode::NextOrQuit;
    return record.playing_script && takes_lines && !record.busy && !record.pause_pending &&
           !record.memory_save;
}

std::optional<std::string> next_script_line(LineFeed& script)
{
    while (script.next < script.lines.size()) {
        // The position moves on before the line is looked at, so comment lines starting with '#'
        // are passed over once and not met again in this pass.
        const std::string& line = script.lines[script.next++];
        if (!line.starts_with('#'))
            return line.substr(0, kLastConsoleColumn);
    }
    return std::nullopt;
}

void finish_pass(ConsoleRecord& record)
{
    // With 3 passes the count goes 3, 2, 1 and then playing stops. At 0 or below it is never
    // lowered, so the script repeats until stopped.
    if (record.loops_left == 1) {
        record.playing_script.reset();
        return;
    }
    if (record.loops_left > 1)
        --record.loops_left;
    // The file is read anew for each pass, so changes to it take effect then; if it can't be
    // opened, playing ends.
    record.playing_script = open_script(record.run_script);
}

bool is_reply_key(std::string_view line)
{
    // "q" and "." lie outside the range from '0' to 'f' and go out as bare replies. "a" lies
    // inside and is sent as input, with a carriage return.
    return line.size() == 1 && (line[0] < '0' || line[0] > 'f');
}

void play_line(const Console& console, const std::string& line)
{
    ConsoleRecord& record = console.record;
    // The word may stand anywhere in the line. The line is recorded but not sent, so a recorded
    // script pauses at the same place.
    if (contains(line, "pause")) {
        record.pause_pending = true;
        drive_write_string(record, kPauseText, RestOfLine::Blank);
        record_line(console, line);
        return;
    }

    if (record.prompt_mode != PromptMode::Command && is_reply_key(line)) {
        send_reply_and_wait(console, line);
    } else {
        replace_input(record, line);
        send_input(console);
    }
    // Must follow the sending, which still needs the old mode to recognise an address and to
    // choose the history.
    if (record.busy)
        record.prompt_mode = PromptMode::ScriptLineSent;
}

bool feed_script(const Console& console)
{
    if (!script_may_go_on(console.record))
        return false;
    if (const auto line = next_script_line(*console.record.playing_script))
        play_line(console, *line);
    else
        finish_pass(console.record);
    return true;
}

bool feed_queued_line(const Console& console)
{
    ConsoleRecord& record = console.record;
    // Checked before the line is taken out, because enter_line refuses it at other prompts and it
    // would then be lost.
    if (record.queued_lines.empty() || !accepts_commands(record))
        return false;
    const std::string line = record.queued_lines.front();
    record.queued_lines.erase(record.queued_lines.begin());
    return enter_line(console, line);
}

/// Stays just ahead of the link: lines queued beyond that would still go out after the exerciser gave up.
void feed_memory(const Console& console)
{
    const ConsoleRecord& record = console.record;
    // Asked again before each line, since an upload may finish the load or the prompt may change.
    const auto loading = [&] {
        return record.memory_load &&
               (record.prompt_mode == PromptMode::LoadLocal || record.prompt_mode == PromptMode::LoadPci);
    };
    while (loading() && console.host.wants_more())
        upload_next_line(console);
}

/// A modify prompt would take a command for a value, so none is offered until the exerciser has shown
/// where it is. An Enter makes it do so: one that is still in the command shows its place, and one that
/// was reset meanwhile its command prompt.
void resume_without_prompt(const Console& console)
{
    ConsoleRecord& record = console.record;
    record.prompt_lost = false;
    record.prompt_mode = PromptMode::Running;
    record.input_start = 0;
    // With the input starting at column 0, text already on the line would be sent as input; a
    // fresh line leaves just the Enter.
    if (end_of_text(record, record.cursor.line, 0) > 0)
        start_new_line(record);
    send_input(console);
}

} // namespace

void console_link_lost(ConsoleRecord& record)
{
    // Read before the mode is set back to Command below, which would hide that a command was
    // interrupted.
    const bool in_command = record.busy || record.prompt_mode != PromptMode::Command;
    const bool was_waiting = in_command || record.pause_pending;
    // Once set it stays set: while off line this runs again on each idle call, and by then the
    // mode is already Command.
    record.prompt_lost = record.prompt_lost || in_command;
    abandon_work(record);
    record.prompt_mode = PromptMode::Command;
    record.input_start = kCommandColumn;
    if (was_waiting)
        start_new_line(record);
}

bool drive_idle_feeder(const Console& console)
{
    ConsoleRecord& record = console.record;
    if (!console.host.on_line()) {
        // Has to be read before console_link_lost clears the waits, or the result would always say
        // that nothing was done.
        const bool had_work = !accepts_commands(record) || !record.queued_lines.empty();
        console_link_lost(record);
        return had_work;
    }
    // Until the tracer's status is loaded: the first question of a connection drops the answers before it.
    if (record.prompt_lost || record.occupied)
        return false;
    const ConsoleOccupation occupation(record);
    feed_memory(console);
    // At most one queued line or script step goes out per call, and neither while a memory load is
    // unfinished.
    return !record.memory_load && (feed_queued_line(console) || feed_script(console));
}

void console_link_back(const Console& console)
{
    if (console.record.prompt_lost)
        resume_without_prompt(console);
}

bool can_start_script(const ConsoleRecord& record)
{
    return !record.run_script.empty() && !record.playing_script;
}

void start_script(const Console& console, std::int32_t passes)
{
    ConsoleRecord& record = console.record;
    record.loops_left = passes;
    record.playing_script = open_script(record.run_script);
    if (!record.playing_script)
        console.host.tell("Error", "Cannot open script file. ", "Continue");
}

void stop_script(ConsoleRecord& record)
{
    // Without a playing script the busy flag is left alone, as it may belong to a command typed by
    // hand.
    if (!record.playing_script)
        return;
    record.playing_script.reset();
    record.busy = false;
    if (record.pause_pending)
        end_pause(record);
}

void await_bus_reset(const Console& console)
{
    ConsoleRecord& record = console.record;
    stop_script(record);
    record.memory_load.reset();
    record.queued_lines.clear();
    // Set last, because stop_script clears the flag; from here on only the prompt after the reset
    // should free the console.
    record.busy = console.host.on_line();
}

void end_pause(ConsoleRecord& record)
{
    // Output may have moved the cursor since the text was written.
    const int start =
        std::max(record.cursor.column - static_cast<int>(kPauseText.size()), record.input_start);
    record.pause_pending = false;
    record.selection.reset();
    record.cursor.column = start;
    drive_write_string(record, std::string(kPauseText.size(), ' '), RestOfLine::Keep);
    record.cursor.column = start;
    follow_cursor(record);
}

} // namespace tracova
