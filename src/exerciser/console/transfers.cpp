#include "exerciser/console/transfers.h"

#include "exerciser/files/text_file.h"
#include "exerciser/hex_text.h"
#include "platform/system/files.h"
#include "platform/system/text.h"

#include <fmt/core.h>

namespace tracova {
namespace {

constexpr std::string_view kEndOfData = ".";

std::optional<std::string> memory_file_name(const Console& console, MemoryKind kind, FileUse use)
{
    std::optional<LineFeed>& script = console.record.playing_script;
    auto name = script && script->next < script->lines.size()
                    ? script->lines[script->next++]
                    : console.host.choose_memory_file(memory_dialog_title(kind, use), use);
    if (name)
        record_line(console, *name);
    return name;
}

void report_cannot_open(const ConsoleHost& host, const std::string& name, std::string_view advice)
{
    host.tell("Error", fmt::format("Cannot open file:\n{}{}", display_text(name), advice), "Continue");
}

bool ends_transfer(std::string_view text)
{
    return contains(text, "completed") || contains(text, "aborted");
}

} // namespace

std::string_view memory_dialog_title(MemoryKind kind, FileUse use)
{
    if (use == FileUse::Open)
        return kind == MemoryKind::Pci ? "Load PCI Memory" : "Load Local Memory";
    return kind == MemoryKind::Pci ? "Save PCI Memory as" : "Save Local Memory as";
}

void report_unknown_format(const ConsoleHost& host)
{
    host.tell("Error", "Unknown file format.\nSelect continue to exit load memory.", "Continue");
}

void begin_memory_load(ConsoleRecord& record, MemoryFile file, const MemoryRange& range)
{
    record.memory_load = LineFeed{std::move(file.data)};
    record.bytes_left = byte_count(range);
}

bool begin_memory_save(ConsoleRecord& record, const std::string& path, std::string_view header,
                       const MemoryRange& range)
{
    if (!replace_file(path, header))
        return false;
    record.memory_save = path;
    record.bytes_left = byte_count(range);
    return true;
}

void answer_load_prompt(const Console& console, MemoryKind kind, const MemoryRange& range)
{
    const PromptMode asked = console.record.prompt_mode;
    const auto name = memory_file_name(console, kind, FileUse::Open);
    const auto contents = name ? read_file(*name) : std::nullopt;
    if (name && !contents)
        report_cannot_open(console.host, *name, "\n\nSelect continue to exit load memory.");
    if (console.record.prompt_mode != asked)
        return;

    if (!contents) {
        console.host.send(kQuitReply, LineEnd::None);
    } else if (auto file = parse_memory_file(*contents)) {
        begin_memory_load(console.record, std::move(*file), range);
    } else {
        console.host.send(kEndOfData, LineEnd::None);
        report_unknown_format(console.host);
    }
}

void answer_save_prompt(const Console& console, MemoryKind kind, const MemoryRange& range)
{
    const PromptMode asked = console.record.prompt_mode;
    const auto name = memory_file_name(console, kind, FileUse::Create);
    if (console.record.prompt_mode != asked)
        return;
    if (name && begin_memory_save(console.record, *name, memory_file_header(kind, range), range))
        return;

    console.record.save_refused = true;
    console.host.send(kQuitReply, LineEnd::None);
    if (name)
        report_cannot_open(console.host, *name, "\n\nSelect continue to exit save memory.");
}

void upload_next_line(const Console& console)
{
    ConsoleRecord& record = console.record;
    LineFeed& data = *record.memory_load;
    if (record.bytes_left == 0 || data.next == data.lines.size()) {
        const bool file_was_short = record.bytes_left != 0;
        record.memory_load.reset();
        if (file_was_short)
            console.host.send(kEndOfData, LineEnd::None);
        return;
    }

    std::string line = data.lines[data.next++];
    if (line.size() / 2 < record.bytes_left) {
        record.bytes_left -= static_cast<std::uint32_t>(line.size() / 2);
        line += '\n';
    } else {
        line.resize(std::size_t{2} * std::exchange(record.bytes_left, 0));
        record.memory_load.reset();
    }
    console.host.send(line, LineEnd::None);
}

bool capture_output(const Console& console, std::string_view text)
{
    ConsoleRecord& record = console.record;
    if (record.save_refused && !ends_transfer(text))
        return true;
    record.save_refused = false;
    if (!record.memory_save || text.empty() || contains(text, "PCI:") || ends_transfer(text))
        return false;

    if (!append_to_file(*record.memory_save, std::string(text) + '\n')) {
        record.memory_save.reset();
        record.save_refused = true;
        console.host.send(kQuitReply, LineEnd::None);
        console.host.report(Msg::CannotOpenFile);
        return true;
    }
    // From 0 the count wraps around, so a save without one lasts until the prompt changes.
    const auto bytes = static_cast<std::uint32_t>(text.size() / 2);
    if (record.bytes_left != 0 && bytes >= record.bytes_left)
        record.memory_save.reset();
    else
        record.bytes_left -= bytes;
    return true;
}

} // namespace tracova
