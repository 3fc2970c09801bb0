#include "exerciser/console/reports.h"

#include "exerciser/console/text.h"
#include "exerciser/console/transfers.h"

namespace tracova {
namespace {

/// Where the exerciser expects the new value behind a 64-bit address and the old one.
constexpr int kWideValueColumn = 28;

constexpr std::string_view kConfigCycleWarning = "When generating Configuration cycles \ntype 0, it is not "
                                                 "recommended that more \nthan one of the address "
                                                 "bits A[31:11] is set \nto '1'. In most PCI systems doing "
                                                 "this will \nresult in system crash, and in worst "
                                                 "case \nhardware failure!";

bool is_transfer(PromptMode mode)
{
    return mode >= PromptMode::LoadLocal && mode <= PromptMode::SavePci;
}

int input_start_of(const ConsoleRecord& record)
{
    using enum PromptMode;
    const PromptMode mode = record.prompt_mode;
    if (mode == Command || mode == BusReset || mode == BusResetWithMessage)
        return kCommandColumn;
    if (mode >= Byte32 && mode <= Long32)
        return record.cursor.column;
    if (mode >= Byte64 && mode <= Long64)
        return kWideValueColumn;
    if ((mode >= Page32 && mode <= ConfigCycleQuestion) || mode == BurstWriteQuestion)
        return 0;
    return record.input_start;
}

void answer_question(const Console& console, std::string_view title, std::string_view text,
                     std::string_view yes)
{
    const PromptMode asked = console.record.prompt_mode;
    const bool agreed = console.host.ask(title, text, yes, "Cancel");
    if (console.record.prompt_mode == asked)
        console.host.send(agreed ? "y" : "n", LineEnd::None);
}

void answer_transfer(const Console& console, std::string_view arguments)
{
    using enum PromptMode;
    const ConsoleRecord& record = console.record;
    const auto range = parse_prompt_range(arguments);
    if (!range)
        return;
    const PromptMode mode = record.prompt_mode;
    const MemoryKind kind = mode == LoadLocal || mode == SaveLocal ? MemoryKind::Local : MemoryKind::Pci;
    if (mode <= LoadPci && !record.memory_load)
        answer_load_prompt(console, kind, *range);
    else if (mode >= SaveLocal && !record.memory_save)
        answer_save_prompt(console, kind, *range);
}

void show_bus_reset(const Console& console)
{
    abandon_work(console.record);
    receive_text(console, "", '\n');
    if (console.record.prompt_mode == PromptMode::BusResetWithMessage)
        receive_text(console, "PCI bus reset occurred", '\n');
}

} // namespace

void receive_prompt(const Console& console, char prompt, std::string_view arguments)
{
    ConsoleRecord& record = console.record;
    const auto mode = static_cast<PromptMode>(static_cast<unsigned char>(prompt) - '0');
    record.prompt_mode = mode;
    record.prompt_lost = false;
    record.input_start = input_start_of(record);
    record.busy = mode == PromptMode::Running && record.playing_script;
    if (!is_transfer(mode)) {
        record.memory_load.reset();
        record.memory_save.reset();
    }

    // The next prompt may arrive while a box is open, so nothing is changed after one.
    const ConsoleOccupation occupation(record);
    if (is_transfer(mode))
        answer_transfer(console, arguments);
    else if (mode == PromptMode::ConfigCycleQuestion)
        answer_question(console, "Warning", kConfigCycleWarning, "Continue");
    else if (mode == PromptMode::BurstWriteQuestion)
        answer_question(console, "Burst Write", "Burst the data in to memory now?", "OK");
    else if (mode == PromptMode::BusReset || mode == PromptMode::BusResetWithMessage)
        show_bus_reset(console);
}

void receive_text(const Console& console, std::string_view text, char end)
{
    ConsoleRecord& record = console.record;
    if (capture_output(console, text))
        return;
    if (end == '\r')
        record.cursor.column = 0;
    drive_write_string(record, text, RestOfLine::Blank);
    if (end == '\r') {
        record.cursor.column = 0;
        follow_cursor(record);
    } else if (end == '\n') {
        start_new_line(record);
    }
}

void abandon_work(ConsoleRecord& record)
{
    record.playing_script.reset();
    record.memory_load.reset();
    record.memory_save.reset();
    record.queued_lines.clear();
    record.busy = record.pause_pending = record.save_refused = record.dma_running = false;
}

PromptControls prompt_controls(const ConsoleRecord& record)
{
    const PromptMode mode = record.prompt_mode;
    if (mode == PromptMode::NextOrQuit)
        return {.next = true, .quit = true};
    if (is_transfer(mode))
        return {.quit = true};
    if (mode > PromptMode::Command && mode < PromptMode::BusReset && !record.playing_script)
        return {.address = !record.busy, .previous_and_same = true, .next = true, .quit = true};
    return {.next = record.pause_pending};
}

} // namespace tracova
