#include "exerciser/pci/console_host.h"

#include "exerciser/commands/status_echo.h"
#include "exerciser/console/reports.h"
#include "exerciser/pci/console_view.h"
#include "exerciser/pci/status_line.h"
#include "link/exerciser_commands.h"
#include "link/requests.h"
#include "link/wire/queues.h"
#include "shell/dialogs/boxes.h"
#include "shell/dialogs/file_request.h"
#include "shell/documents.h"
#include "shell/messages.h"

#include <fmt/core.h>

namespace tracova {
namespace {

/// Enough to keep the line busy from one idle event to the next.
constexpr std::size_t kPacketsAhead = 4;

void send_to_exerciser(std::string_view text, LineEnd end)
{
    // A console that was closed under a question has left the exerciser at its command prompt.
    if (get_drive_window())
        show_failure_on_line(pgxr_put_cmd(text, end == LineEnd::CarriageReturn));
}

const ConsoleHost& console_host()
{
    using Text = std::string_view;
    static const ConsoleHost host = {
        .on_line = tracer_reachable,
        .wants_more = [] { return tracer_reachable() && packets_waiting_for_output() < kPacketsAhead; },
        .send = send_to_exerciser,
        .report = [](Msg message) { show_msg(message, MessageKind::Box); },
        .tell = [](Text title, Text text,
                   Text button) { dlog_singlebutton(title, text, button, BoxIcon::Warning); },
        .ask =
            [](Text title, Text text, Text yes, Text no) {
                return dlog_duobutton(title, text, yes, no, BoxIcon::Warning) == Answer::First;
            },
        .choose_memory_file = [](Text title,
                                 FileUse use) { return choose_console_file(title, kMemoryFiles, use); },
    };
    return host;
}

} // namespace

PciSettings& pci_settings()
{
    static PciSettings settings;
    return settings;
}

const std::string& exerciser_version()
{
    return pci_settings().version;
}

Window* get_drive_window()
{
    return find_window(WindowKind::Console);
}

Console make_console(ConsoleRecord& record)
{
    return {record, pci_settings(), console_host()};
}

void with_console(Window* window, const std::function<void(const Console&)>& action)
{
    if (ConsoleRecord* record = console_of(window)) {
        action(make_console(*record));
        refresh_console(*window);
    }
}

void with_console(const MenuCall& call, const std::function<void(const Console&)>& action)
{
    if (!show_failure(hub_of_kind(call.window, {WindowKind::Console}).error(), MessageKind::Box))
        with_console(call.window, action);
}

bool enter_command(const Console& console, std::string_view line)
{
    const bool entered = !console.record.playing_script && enter_line(console, line);
    if (!entered)
        WX_Beep();
    return entered;
}

std::optional<std::string> choose_console_file(std::string_view title, const ConsoleFileType& type,
                                               FileUse use)
{
    FileRequest request;
    request.title = title;
    request.filters = {
        {fmt::format("{} (*.{})", type.description, type.extension), fmt::format("*.{}", type.extension)}};
    if (use == FileUse::Create) {
        request.mode = FileMode::SaveAs;
        request.default_extension = type.extension;
    }
    return fileopendlog_create(request) ? std::optional(request.file_name) : std::nullopt;
}

void drive_set_promptmode(char prompt, std::optional<std::string_view> arguments)
{
    with_console(get_drive_window(), [&](const Console& console) {
        const bool dma_was_running = console.record.dma_running;
        receive_prompt(console, prompt, arguments.value_or(""));
        if (dma_was_running != console.record.dma_running)
            update_statusline_drive(console.record);
    });
    EVNT_Wake(); // The feeder may have the next line ready.
}

void drive_status_update(std::string_view text)
{
    with_console(get_drive_window(), [&](const Console& console) {
        apply_status_echo(text, console.settings, console.record.dma_running);
        update_statusline_drive(console.record);
    });
}

void drive_find_and_write_string(std::string_view text, char end)
{
    with_console(get_drive_window(), [&](const Console& console) { receive_text(console, text, end); });
}

} // namespace tracova
