#include "platform/system/text.h"
#include "simulator/exerciser/pci_commands.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

namespace tracova::sim {
namespace {

constexpr int kUnitsPerSlice = 1024;
constexpr int kSlicesPerProgress = 200;
constexpr std::uint64_t kSavedLineBytes = 32;

/// Goes through a range unit by unit, pass after pass.
struct Sweep {
    PciArguments arguments;
    std::uint64_t address = arguments.start;
    std::uint32_t passes = 0;

    /// False after the last unit of the last pass.
    bool advance()
    {
        if (arguments.end - address >= arguments.bytes) {
            address += arguments.bytes;
            return true;
        }
        address = arguments.start;
        return ++passes != arguments.count || arguments.count == 0;
    }

    std::uint64_t local_address() const { return arguments.local_address + (address - arguments.start); }
};

struct Accesses {
    bool write = false;
    bool read = false;
    bool check = false; ///< What is read must be the command's data.
};

std::uint64_t expected_value(PciSession& session, const Sweep& sweep)
{
    const PciArguments& arguments = sweep.arguments;
    if (arguments.pattern)
        return pattern_value(*arguments.pattern, sweep.address, arguments.bytes);
    if (arguments.from_local)
        return session.bus.read(PciSpace::Local, sweep.local_address(), arguments.bytes);
    return cut_to(arguments.bytes, arguments.value);
}

/// What went wrong at the sweep's address, if anything did.
std::optional<std::string> access_unit(PciSession& session, const Sweep& sweep, Accesses accesses)
{
    const PciArguments& arguments = sweep.arguments;
    const std::uint64_t expected = expected_value(session, sweep);
    if (accesses.write && !session.bus.write(arguments.space, sweep.address, arguments.bytes, expected))
        return "target abort";
    const std::uint64_t found =
        accesses.read ? session.bus.read(arguments.space, sweep.address, arguments.bytes) : expected;
    if (!accesses.check || found == expected)
        return std::nullopt;
    return fmt::format("read {0:0{2}X}, expected {1:0{2}X}", found, expected, 2 * arguments.bytes);
}

void start_sweep(PciSession& session, std::string_view name, const PciArguments& arguments, Accesses accesses)
{
    session.job_name = name;
    session.job = [&session, accesses, sweep = Sweep{arguments}, slices = 0]() mutable {
        for (int unit = 0; unit < kUnitsPerSlice; ++unit) {
            if (const auto fault = access_unit(session, sweep, accesses)) {
                session.finish(fmt::format("{} failed at {}: {}", session.job_name,
                                           address_text(sweep.arguments, sweep.address), *fault));
                return false;
            }
            if (!sweep.advance()) {
                session.finish(session.job_name + " completed");
                return false;
            }
        }
        if (slices == 0)
            session.ask("", prompt::kRunning, {});
        if (slices++ % kSlicesPerProgress == 0)
            session.print_progress(fmt::format("Pass {}; press Escape to stop", sweep.passes + 1));
        return true;
    };
}

void await_data(PciSession& session, const PciArguments& rest);

/// Anything but pairs of digits ends the load, an empty line too: the console waits for a prompt after it.
void take_data(PciSession& session, PciArguments rest, std::string_view line)
{
    const bool has_text = !line.empty();
    for (; line.size() >= 2; line.remove_prefix(2)) {
        const auto byte = parse_number(line.substr(0, 2));
        if (!byte || !session.bus.write(rest.space, rest.start, 1, *byte))
            break;
        if (rest.start++ == rest.end) {
            session.finish("Load completed");
            return;
        }
    }
    if (has_text && line.empty())
        await_data(session, rest);
    else
        session.finish("Load aborted");
}

void await_data(PciSession& session, const PciArguments& rest)
{
    session.on_reply = [&session, rest](std::string_view line) { take_data(session, rest, line); };
}

} // namespace

void fill_memory(PciSession& session, const PciArguments& arguments)
{
    start_sweep(session, "Fill", arguments, {.write = true});
}

void test_memory(PciSession& session, const PciArguments& arguments)
{
    start_sweep(session, "Test", arguments, {.write = true, .read = true, .check = true});
}

void compare_memory(PciSession& session, const PciArguments& arguments)
{
    start_sweep(session, "Compare", arguments, {.read = true, .check = true});
}

void run_cycle_sequence(PciSession& session, const PciArguments& arguments)
{
    start_sweep(session, "Cycle sequence", arguments, {.write = arguments.writes, .read = !arguments.writes});
}

void exercise_bus(PciSession& session, const PciArguments& arguments)
{
    start_sweep(session, "Exercise", arguments, {.write = true, .read = true, .check = true});
}

void load_memory(PciSession& session, const PciArguments& arguments)
{
    session.ask_for_transfer(arguments.space == PciSpace::Local ? prompt::kLoadLocal : prompt::kLoadPci,
                             arguments);
    await_data(session, arguments);
}

void save_memory(PciSession& session, const PciArguments& arguments)
{
    session.ask_for_transfer(arguments.space == PciSpace::Local ? prompt::kSaveLocal : prompt::kSavePci,
                             arguments);
    session.job_name = "Save";
    session.job = [&session, rest = arguments]() mutable {
        const std::uint64_t beyond = rest.end - rest.start;
        std::string line;
        for (std::uint64_t offset = 0; offset <= std::min(beyond, kSavedLineBytes - 1); ++offset)
            line += fmt::format("{:02X}", session.bus.read(rest.space, rest.start + offset, 1));
        session.print_line(line);
        rest.start += kSavedLineBytes;
        if (beyond < kSavedLineBytes)
            session.finish("Save completed");
        return beyond >= kSavedLineBytes;
    };
}

void start_dma(PciSession& session, const PciArguments& arguments)
{
    if (session.dma) {
        session.finish("A transfer is already running");
        return;
    }
    session.dma = [&session, sweep = Sweep{arguments}]() mutable {
        PciBus& bus = session.bus;
        const unsigned bytes = sweep.arguments.bytes;
        for (int unit = 0; unit < kUnitsPerSlice; ++unit) {
            const std::uint64_t pci = sweep.address, local = sweep.local_address();
            const bool moved =
                sweep.arguments.writes
                    ? bus.write(PciSpace::Memory, pci, bytes, bus.read(PciSpace::Local, local, bytes))
                    : bus.write(PciSpace::Local, local, bytes, bus.read(PciSpace::Memory, pci, bytes));
            if (!moved || !sweep.advance()) {
                session.echo("DMA 0");
                return false;
            }
        }
        return true;
    };
    session.echo("DMA 1");
    session.ask_for_command();
}

void abort_dma(PciSession& session, const PciArguments&)
{
    const bool running = std::exchange(session.dma, {}) != nullptr;
    session.echo("DMA 0");
    session.finish(running ? "DMA aborted" : "No transfer is running");
}

} // namespace tracova::sim
