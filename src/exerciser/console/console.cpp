/*
 * Carries out what the user or the feeder wants sent, and keeps the console record in step with
 * it. Input lines, addresses and replies go to the host first and then to record_line, so a
 * recording holds them in the order sent. The busy flag marks the wait for a prompt: it is raised
 * before sending, and only on line, because off line no prompt would come to end the wait.
 */
#include "exerciser/console/console.h"

#include "exerciser/commands/command_line.h"
#include "exerciser/console/history.h"
#include "exerciser/console/text.h"
#include "exerciser/files/script_file.h"
#include "platform/system/text.h"

#include <fmt/core.h>

namespace tracova {
namespace {

constexpr std::string_view kReservedAreaWarning =
    "The first 4Kbyte (Base + 0x1000) of the Target Memory \nWindow is reserved. Writing to this part may "
    "cause the \nprocessor to hang on infinite retry cycles.\n \n";

} // namespace

void greet_exerciser(const Console& console)
{
    console.settings.interrupts = 0;
    console.record.busy = console.host.on_line();
    console.host.send("@", LineEnd::CarriageReturn);
}

void record_line(const Console& console, std::string_view line)
{
    std::string& script = console.record.record_script;
    if (script.empty() || add_to_scriptfile(script, line))
        return;
    // Cleared before the report, so that a line sent while the message is open does not fail on
    // the same script again.
    script.clear();
    console.host.report(Msg::CannotOpenFile);
}

void send_reply(const Console& console, std::string_view reply)
{
    console.host.send(reply, LineEnd::None);
    record_line(console, reply);
}

void send_reply_and_wait(const Console& console, std::string_view reply)
{
    console.record.busy = console.host.on_line();
    send_reply(console, reply);
}

std::string_view next_reply(const ConsoleRecord& record)
{
    // Relies on the order of PromptMode: modes before Byte32 step on with "n", Byte32 and later
    // ones with a carriage return.
    return record.prompt_mode < PromptMode::Byte32 ? "n" : "\r";
}

void send_input(const Console& console)
{
    ConsoleRecord& record = console.record;
    if (record.busy)
        return;
    // The warning below can leave the program idle while it is open; the feeder sees the
    // occupation and sends nothing in between.
    const ConsoleOccupation occupation(record);
    // With the cursor left of the input, the line holds output and nothing that was typed.
    const bool typed = record.cursor.column >= record.input_start;
    // Moving to the end of the text first makes Enter send the whole input, even with the cursor
    // in the middle of it.
    record.cursor.column =
        typed ? end_of_text(record, record.cursor.line, record.input_start) : record.input_start;
    const ConsoleLine& line = input_line(record);
    const std::string input(line.begin() + record.input_start, line.begin() + record.cursor.column);
    // Outside command mode the closing '/' itself completes an address, so no carriage return
    // follows it.
    const bool is_address = record.prompt_mode != PromptMode::Command && input.ends_with('/');

    if (!is_address && !record.playing_script && opens_target_window(input))
        console.host.tell("Warning!", kReservedAreaWarning, "OK");

    drive_history_add(record, input);
    // Set first: the prompt may come while a failed recording is being reported.
    record.busy = console.host.on_line();
    // Off line there is no prompt to wait for, so the next input line is opened here.
    if (!record.busy)
        start_new_line(record);
    console.host.send(input, is_address ? LineEnd::None : LineEnd::CarriageReturn);
    record_line(console, input);
}

bool enter_line(const Console& console, std::string_view line)
{
    if (console.record.busy || console.record.prompt_mode != PromptMode::Command)
        return false;
    replace_input(console.record, line);
    send_input(console);
    return true;
}

void send_address(const Console& console, std::uint64_t address)
{
    const auto size = prompt_address_size(console.record.prompt_mode);
    if (!size || console.record.busy)
        return;
    const std::string text = pci_address_text(address, *size) + '/';
    replace_input(console.record, text);
    send_reply_and_wait(console, text);
}

std::optional<PciAddressSize> prompt_address_size(PromptMode mode)
{
    using enum PromptMode;
    // Both range tests depend on the order of the enumerators from Byte to Long; the page modes
    // are named separately.
    if (mode == Page32 || (mode >= Byte32 && mode <= Long32))
        return PciAddressSize::Bits32;
    if (mode == Page64 || (mode >= Byte64 && mode <= Long64))
        return PciAddressSize::Bits64;
    return std::nullopt;
}

std::string console_title(const ConsoleRecord& record)
{
    std::string title = "PCI Exerciser";
    if (!record.run_script.empty()) {
        title += " - Script : " + display_text(record.run_script);
        // The number includes the pass in progress, so the last of several passes shows (1).
        if (record.playing_script)
            title += fmt::format("({})", record.loops_left);
    }
    if (!record.record_script.empty())
        title += " - Recording : " + display_text(record.record_script);
    return title;
}

} // namespace tracova
