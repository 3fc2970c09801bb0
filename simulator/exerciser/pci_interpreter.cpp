#include "simulator/exerciser/pci_interpreter.h"

#include "platform/system/text.h"
#include "simulator/exerciser/pci_commands.h"

#include <algorithm>
#include <bit>
#include <utility>

#include <fmt/format.h>

namespace tracova::sim {
namespace {

constexpr std::string_view kInterruptLetters = "abcd";
constexpr std::uint64_t kSmallestWindow = 0x2000;

struct MemoryCommand {
    std::string_view word;
    std::string_view signature;
    void (*run)(PciSession&, const PciArguments&);
    bool local = false;
};

constexpr MemoryCommand kMemoryCommands[] = {
    {"d", "Spzyce", display_memory},    {"m", "Spzc", modify_memory},
    {"w", "Spzyc", write_memory},       {"f", "SEDpzycl", fill_memory},
    {"dma", "SElnc", start_dma},        {"t", "SEdnpzycwl", test_memory},
    {"c", "SEdnpzycl", compare_memory}, {"q", "SEnzycdl", run_cycle_sequence},
    {"x", "SEdnycwl", exercise_bus},    {"l", "SE", load_memory},
    {"s", "SE", save_memory},           {"scan", "", scan_configuration},
    {"dma_abort", "", abort_dma},       {"ld", "Sz", display_memory, true},
    {"lm", "Sz", modify_memory, true},  {"lf", "SEDz", fill_memory, true},
    {"ll", "SE", load_memory, true},    {"ls", "SE", save_memory, true},
};

bool run_memory_command(PciSession& session, const MemoryCommand& command, Words words)
{
    auto arguments = parse_pci_arguments(command.signature, words);
    if (!arguments)
        return false;
    if (command.local)
        arguments->space = PciSpace::Local;

    const bool selects_several =
        arguments->space == PciSpace::Configuration && std::popcount(arguments->start >> 11) > 1;
    if (!selects_several) {
        command.run(session, *arguments);
        return true;
    }
    session.ask("", prompt::kConfigQuestion, [&session, &command, arguments](std::string_view reply) {
        if (reply == "y")
            command.run(session, *arguments);
        else
            session.finish("Command aborted");
    });
    return true;
}

void echo_target(PciSession& session)
{
    const auto& window = session.bus.window;
    session.echo(window ? fmt::format("target 1 {:X} {:X}", window->base, window->size) : "target 0");
}

void echo_options(PciSession& session)
{
    session.echo(fmt::format("opt {}", fmt::join(session.options.values, " ")));
}

void echo_interrupts(PciSession& session)
{
    session.echo(fmt::format("int {}", fmt::join(session.options.interrupts, " ")));
}

bool echo_status(PciSession& session, Words words)
{
    session.echo("Exerciser ver.: 2.04");
    session.echo(session.dma ? "DMA 1" : "DMA 0");
    echo_options(session);
    echo_target(session);
    echo_interrupts(session);
    return words.empty();
}

bool is_switch_off(Words words)
{
    return words.size() == 1 && words[0] == "0";
}

bool set_target(PciSession& session, Words words)
{
    if (is_switch_off(words)) {
        session.bus.window.reset();
    } else {
        if (words.size() < 2 || words.size() > 3 || words[0] != "1")
            return false;
        const auto base = parse_number(words[1]);
        const std::uint64_t size =
            words.size() == 3 ? parse_number(words[2]).value_or(0) : kPciLocalMemorySize;
        if (!base || *base > UINT32_MAX || !std::has_single_bit(size) || size < kSmallestWindow ||
            size > kPciLocalMemorySize)
            return false;
        session.bus.window = {static_cast<std::uint32_t>(*base & ~(size - 1)),
                              static_cast<std::uint32_t>(size)};
    }
    echo_target(session);
    return true;
}

bool set_options(PciSession& session, Words words)
{
    decltype(PciOptions::values) values{};
    if (!is_switch_off(words)) {
        if (words.size() != values.size() + 1 || words[0] != "1")
            return false;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const auto value = parse_number(words[i + 1], 10);
            if (!value || *value > UINT8_MAX)
                return false;
            values[i] = *value;
        }
    }
    session.options.values = values;
    echo_options(session);
    return true;
}

/// Gives the letters of the lines that the words name; none when they hold anything else.
std::string switch_interrupts(PciSession& session, Words words, bool on)
{
    const std::string named = fmt::format("{}", fmt::join(words, ""));
    if (named.find_first_not_of(kInterruptLetters) != std::string::npos)
        return "";
    std::string changed, lines;
    for (const char letter : kInterruptLetters) {
        const bool is_named = named.find(letter) != std::string::npos;
        if (is_named)
            changed += letter;
        if (is_named ? on : session.options.interrupts.find(letter) != std::string::npos)
            lines += letter;
    }
    session.options.interrupts = lines;
    return changed;
}

bool raise_interrupts(PciSession& session, Words words)
{
    const bool understood = !switch_interrupts(session, words, true).empty();
    echo_interrupts(session);
    return understood;
}

bool release_interrupts(PciSession& session, Words words)
{
    const std::string released = switch_interrupts(session, words, false);
    session.echo(fmt::format("intoff {}", fmt::join(released, " ")));
    return !released.empty();
}

struct SettingCommand {
    std::string_view word;
    bool (*run)(PciSession&, Words);
};

constexpr SettingCommand kSettingCommands[] = {
    {"@", echo_status},        {"target", set_target},         {"opt", set_options},
    {"int", raise_interrupts}, {"intoff", release_interrupts},
};

void run_command(PciSession& session, const std::string& line)
{
    auto words = split(line, ' ');
    std::erase(words, "");
    if (words.empty()) {
        session.ask_for_command();
        return;
    }

    const Words arguments = Words(words).subspan(1);
    const auto* memory = std::ranges::find(kMemoryCommands, words[0], &MemoryCommand::word);
    const auto* setting = std::ranges::find(kSettingCommands, words[0], &SettingCommand::word);
    if (memory != std::end(kMemoryCommands) && run_memory_command(session, *memory, arguments))
        return;
    if (setting != std::end(kSettingCommands) && setting->run(session, arguments))
        session.ask_for_command();
    else if (memory != std::end(kMemoryCommands) || setting != std::end(kSettingCommands))
        session.finish("Bad arguments, command aborted");
    else
        session.finish("Unknown command");
}

/// The last line of an upload has no line feed, and at least the two digits of a byte.
bool is_upload_line(std::string_view input)
{
    return input.ends_with('\n') || (input.size() >= 2 && !input.ends_with('\r') && !input.ends_with('/'));
}

} // namespace

void take_console_input(PciSession& session, std::string_view input)
{
    const bool is_data = is_upload_line(input);
    const bool is_line = input.ends_with('\r');
    const auto on_reply = std::exchange(session.on_reply, {});
    if (is_data && !on_reply)
        return; // The rest of an upload that was aborted.

    // The console shows what was typed, and leaves the cursor behind it.
    if (!is_data)
        session.print_line("");
    if (std::exchange(session.job, {}))
        session.finish(session.job_name + " aborted");
    else if (on_reply)
        on_reply(trimmed(input));
    else
        run_command(session, is_line ? to_lower(trimmed(input)) : "");
}

void reset_pci_session(PciSession& session)
{
    session.options = {};
    session.bus.window.reset();
    session.job = session.dma = {};
    session.ask("", prompt::kBusReset, {});
    session.print("PCI: ");
}

} // namespace tracova::sim
