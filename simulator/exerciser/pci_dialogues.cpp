#include "platform/system/text.h"
#include "simulator/exerciser/pci_commands.h"

#include <algorithm>

#include <fmt/core.h>

namespace tracova::sim {
namespace {

constexpr std::uint64_t kLineBytes = 16;
/// A longer display prompts first, or the console would be busy and could not stop it.
constexpr std::uint64_t kLongestUnstoppable = 0x1000;
constexpr std::size_t kLineWidth = 79;
constexpr std::size_t kWideValueColumn = 28;

/// Where a reply asks to go from an address; nothing when it is not a step.
std::optional<std::uint64_t> destination(const PciArguments& arguments, std::string_view reply,
                                         std::uint64_t stride)
{
    std::optional<std::uint64_t> address;
    const std::string key = to_lower(reply);
    if (key.empty() || key == "n")
        address = arguments.start + stride;
    else if (key == "p")
        address = arguments.start - stride;
    else if (key == "s")
        address = arguments.start;
    else if (key.ends_with('/'))
        address = parse_number(trimmed(reply.substr(0, reply.size() - 1)));
    return address && !arguments.wide ? cut_to(4, *address) : address;
}

std::string value_text(const PciArguments& arguments, std::uint64_t value)
{
    return fmt::format("{:0{}X}", value, 2 * arguments.bytes);
}

std::string display_line(PciSession& session, const PciArguments& arguments, std::uint64_t address,
                         std::uint64_t bytes)
{
    std::string line = address_text(arguments, address) + ':';
    std::string characters;
    for (std::uint64_t offset = 0; offset < bytes; offset += arguments.bytes) {
        std::uint64_t value = session.bus.read(arguments.space, address + offset, arguments.bytes);
        line += ' ' + value_text(arguments, value);
        for (unsigned byte = 0; byte < arguments.bytes; ++byte, value >>= 8) {
            const auto character = static_cast<char>(value);
            characters += character >= ' ' && character <= '~' ? character : '.';
        }
    }
    line.append((kLineBytes - characters.size()) / arguments.bytes * (2 * arguments.bytes + 1), ' ');
    return line.size() + 2 + kLineBytes <= kLineWidth ? line + "  " + characters : line;
}

void ask_for_page(PciSession& session, const PciArguments& arguments)
{
    const auto mode = static_cast<char>(prompt::kPage + arguments.wide);
    session.ask("", mode, [&session, arguments](std::string_view reply) {
        const std::uint64_t span = arguments.end - arguments.start;
        const auto address = destination(arguments, reply, span + 1);
        if (is_quit(reply)) {
            session.ask_for_command();
        } else if (address) {
            PciArguments page = arguments;
            page.start = *address;
            page.end = *address + span;
            display_memory(session, page);
        } else {
            session.print_line("n next, p previous, s same, address/ go to, q quit");
            ask_for_page(session, arguments);
        }
    });
}

/// A run of the commands that take one value after another.
struct ValueEntry {
    PciArguments arguments;
    bool reads = false;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> burst = {}; ///< Addresses and values held back.
};

void finish_entry(PciSession& session, const ValueEntry& entry)
{
    if (entry.burst.empty()) {
        session.ask_for_command();
        return;
    }
    session.ask("", prompt::kBurstQuestion, [&session, entry](std::string_view reply) {
        if (reply != "y") {
            session.finish("Burst write aborted");
            return;
        }
        for (const auto& [address, value] : entry.burst)
            session.bus.write(entry.arguments.space, address, entry.arguments.bytes, value);
        session.finish("Burst write completed");
    });
}

void ask_for_value(PciSession& session, ValueEntry entry);

void take_value(PciSession& session, ValueEntry entry, std::string_view reply)
{
    PciArguments& arguments = entry.arguments;
    if (is_quit(reply)) {
        finish_entry(session, entry);
        return;
    }
    if (const auto value = parse_number(reply); value && *value == cut_to(arguments.bytes, *value)) {
        if (arguments.burst)
            entry.burst.emplace_back(arguments.start, *value);
        else
            session.bus.write(arguments.space, arguments.start, arguments.bytes, *value);
        reply = "n";
    }
    const auto address = destination(arguments, reply, arguments.bytes);
    if (!address)
        session.print_line("Bad value");
    arguments.start = address.value_or(arguments.start);
    ask_for_value(session, std::move(entry));
}

void ask_for_value(PciSession& session, ValueEntry entry)
{
    PciArguments& arguments = entry.arguments;
    arguments.bytes = std::min(arguments.bytes, 4U); // The console has no prompt for more.
    std::string text = address_text(arguments, arguments.start) + ": ";
    if (entry.reads)
        text +=
            value_text(arguments, session.bus.read(arguments.space, arguments.start, arguments.bytes)) + "  ";
    if (arguments.wide)
        text.resize(kWideValueColumn, ' ');
    const auto mode = static_cast<char>((arguments.wide ? prompt::kWideValue : prompt::kValue) +
                                        static_cast<int>(arguments.bytes / 2));
    session.ask(text, mode, [&session, entry](std::string_view reply) { take_value(session, entry, reply); });
}

void scan_from(PciSession& session, int first_idsel)
{
    constexpr int kLastIdsel = 31;
    for (int idsel = first_idsel; idsel <= kLastIdsel; ++idsel) {
        const std::uint64_t header = std::uint64_t{1} << idsel;
        const std::uint64_t ids = session.bus.read(PciSpace::Configuration, header, 4);
        if (ids == 0)
            continue;
        session.print_line(fmt::format("IDSEL AD{}: vendor {:04X}, device {:04X}, class {:06X}", idsel,
                                       cut_to(2, ids), ids >> 16,
                                       session.bus.read(PciSpace::Configuration, header + 9, 3)));
        session.ask("Next device?", prompt::kMore, [&session, idsel](std::string_view reply) {
            if (is_quit(reply))
                session.ask_for_command();
            else
                scan_from(session, idsel + 1);
        });
        return;
    }
    session.finish("Scan completed");
}

} // namespace

void display_memory(PciSession& session, const PciArguments& arguments)
{
    if (arguments.end - arguments.start >= kLongestUnstoppable)
        session.ask("", prompt::kRunning, {});
    session.job_name = "Display";
    session.job = [&session, arguments, address = arguments.start]() mutable {
        const std::uint64_t beyond = arguments.end - address;
        session.print_line(display_line(session, arguments, address, std::min(beyond, kLineBytes - 1) + 1));
        address += kLineBytes;
        if (beyond >= kLineBytes)
            return true;
        ask_for_page(session, arguments);
        return false;
    };
}

void modify_memory(PciSession& session, const PciArguments& arguments)
{
    ask_for_value(session, {arguments, true});
}

void write_memory(PciSession& session, const PciArguments& arguments)
{
    ask_for_value(session, {arguments, false});
}

void scan_configuration(PciSession& session, const PciArguments&)
{
    constexpr int kFirstIdsel = 11;
    scan_from(session, kFirstIdsel);
}

} // namespace tracova::sim
