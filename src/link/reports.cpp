/*
 * Passes what the tracer sends unasked to the hooks of the link, and keeps in `TracerActivity`
 * what must outlast a single packet. The packet type chooses the hook, and console packets are
 * split further by their first byte. A packet that is no report is refused, which lets the waiting
 * code treat it as an answer or drop it.
 */
#include "link/reports.h"

#include "link/exerciser_commands.h"
#include "link/link.h"
#include "link/link_events.h"
#include "link/tracer_status.h"
#include "link/wire/watchdog.h"

#include <utility>

namespace tracova {
namespace {

/// The first byte of a console report. Any other begins a plain text.
enum ConsoleReport : char {
    kPrompt = 23,
    kStatusEcho = 24,
    kLine = 25,
    kPromptWithArguments = 26,
    kReturnedLine = 29
};

/// From this prompt on the exerciser has left its command loop, and its text is not for the user.
constexpr std::uint8_t kFirstForeignPrompt = 'Y';

TracerActivity& activity()
{
    return the_link().tracer;
}

std::string_view up_to_nul(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

std::string_view without_line_feed(std::string_view text)
{
    return text.ends_with('\n') ? text.substr(0, text.size() - 1) : text;
}

void plain_console_text(std::string_view text)
{
    std::optional<char> prompt;
    // A prompt may ride at the end of a text, as the byte 23 and its character: "ok", 23, 'A'
    // gives the text "ok" and the prompt 'A'. It also ends the wait for a reply, so the text
    // before it is still shown.
    if (text.size() >= 2 && text[text.size() - 2] == kPrompt) {
        prompt = text.back();
        text.remove_suffix(2);
        activity().console_wait_reply = false;
    }
    // During the wait texts are swallowed. One that holds "PCI: " before its first NUL, and does
    // not begin with a line feed, is answered with "@".
    if (activity().console_wait_reply) {
        if (!text.starts_with('\n') && up_to_nul(text).find("PCI: ") != std::string_view::npos)
            // An answer that the link cannot take is lost with the link, which the pump reports.
            ignore(pgxr_put_cmd("@", true));
        return;
    }
    // The last character goes separately, so "ok\n" arrives as "ok" with '\n'. The prompt must
    // follow the text that came before it.
    link_events().console_text(up_to_nul(without_line_feed(text)), text.empty() ? '\0' : text.back());
    if (prompt)
        link_events().console_prompt(*prompt, std::nullopt);
}

void console_report(std::string_view report)
{
    if (report.empty())
        return;
    if (report.ends_with('\0'))
        report.remove_suffix(1);
    const std::string_view rest = report.empty() ? report : report.substr(1);
    const char prompt = rest.empty() ? '\0' : rest.front();
    const LinkEvents& events = link_events();
    switch (report.empty() ? '\0' : report.front()) {
    case kPrompt:
        // A prompt report can start the wait but not end it; that takes a prompt at the end of a
        // plain text. The cast makes characters from 128 up count as foreign even where `char` is
        // signed.
        activity().console_wait_reply =
            activity().console_wait_reply || static_cast<std::uint8_t>(prompt) >= kFirstForeignPrompt;
        return events.console_prompt(prompt, std::nullopt);
    case kStatusEcho: return events.console_status(up_to_nul(rest));
    case kLine: return events.console_text(up_to_nul(without_line_feed(rest)), '\n');
    case kPromptWithArguments:
        return events.console_prompt(prompt, up_to_nul(rest.empty() ? rest : rest.substr(1)));
    // The last byte is cut off. With no bytes after the first, `size() - 1` wraps to the largest
    // value and `substr` still gives an empty text.
    case kReturnedLine: return events.console_text(up_to_nul(rest.substr(0, rest.size() - 1)), '\r');
    default: return plain_console_text(report);
    }
}

void sampling_status_report(ByteView states)
{
    // A report that does not cover every bus kind is dropped whole, and the stored states stay.
    if (states.size() < kBusKindCount)
        return;
    set_status_info(states);
    link_events().sampling_status();
}

/// From an outage until the next connection, an error report ends a reply of the work that the outage gave
/// up, and nobody waits for it.
bool ends_given_up_work()
{
    return the_link().connection.outages_handled != outage_count();
}

} // namespace

bool dispatch_packet(const Packet& packet)
{
    const LinkEvents& events = link_events();
    const ByteView data = packet.data;
    const std::uint8_t first = ByteReader(data).u8();
    switch (packet.type) {
    case TracerCommand::Alarm: events.tracer_alarm(); break;
    case TracerCommand::TuningLost: activity().tuning_lost = true; break;
    case TracerCommand::SamplingStatus: sampling_status_report(data); break;
    case TracerCommand::TerminalText: events.terminal_text(data); break;
    case TracerCommand::Error:
        if (!ends_given_up_work())
            link_events().tracer_error(tracer_error(first));
        break;
    case TracerCommand::Statistics: events.stat_data(data); break;
    case TracerCommand::SeqState: events.seq_state(data); break;
    case TracerCommand::FilterProgress: link_events().filter_progress(first); break;
    case TracerCommand::ViolationData: events.violation_data(data); break;
    case TracerCommand::TempVolt: events.vgxr_statusinfo(data); break;
    case TracerCommand::Console: console_report(text_of(data)); break;
    case TracerCommand::BoardStatus:
        if (!data.empty()) {
            // The hook gets the new and the former state: after a good report, a first byte of 0
            // gives (false, true).
            const bool was_ok = std::exchange(activity().board_temp_ok, first != 0);
            events.board_status(first != 0, was_ok);
        }
        break;
    default: return false;
    }
    return true;
}

bool take_tuning_lost()
{
    // Reading clears the mark, so one report is told once.
    return std::exchange(activity().tuning_lost, false);
}

} // namespace tracova
