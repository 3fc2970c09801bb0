/*
 * Builds the exerciser's half of the console dialogue as packets queued in `output`. Every helper
 * ends in `print`, which makes one packet per call; they differ in the mark byte they put before
 * the text or the prompt character. A question asked through `ask` also stores the handler for its
 * answer, and `finish` closes a command by going back to the command prompt.
 */
#include "simulator/exerciser/pci_session.h"

#include <fmt/core.h>

namespace tracova::sim {
namespace {

// The first byte of a packet that is not plain text.
constexpr char kPromptMark = 23;
constexpr char kEchoMark = 24;
constexpr char kLineMark = 25;
constexpr char kTransferMark = 26;
constexpr char kProgressMark = 29;

} // namespace

void PciSession::print(std::string_view text)
{
    ByteWriter out;
    out.c_string(text);
    output.push_back({kConsolePacket, std::move(out.bytes)});
}

void PciSession::print_line(std::string_view text)
{
    print(fmt::format("{}{}\n", kLineMark, text));
}

void PciSession::print_progress(std::string_view text)
{
    print(fmt::format("{}{}\r", kProgressMark, text));
}

void PciSession::echo(std::string_view status)
{
    print(fmt::format("{}{}", kEchoMark, status));
}

void PciSession::ask(std::string_view text, char prompt, std::function<void(std::string_view)> handler)
{
    print(fmt::format("{}{}{}", text, kPromptMark, prompt));
    on_reply = std::move(handler);
}

// Leaves `on_reply` untouched, unlike `ask`, so the handler for the answer has to be set
// separately.
void PciSession::ask_for_transfer(char prompt, const PciArguments& range)
{
    print(fmt::format("{}{}{} {}", kTransferMark, prompt, address_text(range, range.start),
                      address_text(range, range.end)));
}

void PciSession::ask_for_command()
{
    ask("PCI: ", prompt::kCommand, {});
}

void PciSession::finish(std::string_view text)
{
    print_line(text);
    ask_for_command();
}

bool is_quit(std::string_view reply)
{
    return reply == "q" || reply == "Q" || reply == "." || reply == "\x1B";
}

} // namespace tracova::sim
