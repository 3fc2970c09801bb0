#include "simulator/firmware/terminal.h"

#include <utility>

#include <fmt/core.h>

namespace tracova::sim {

namespace {

constexpr std::size_t kLongestLine = 80;
constexpr std::uint8_t kControlC = 0x03;
constexpr std::string_view kPrompt = "TRACER> ";

void print(Tracer& tracer, std::string_view text)
{
    send(tracer, {type::kText, Bytes(text.begin(), text.end())});
}

void print_version(Tracer& tracer)
{
    const Board& board = tracer.board;
    print(tracer,
          fmt::format("{}, firmware {}, serial number {}, revision {}{}\r\n", product_name(board),
                      board.firmware_version, board.serial_number, board.pcb_revision, board.eco_level));
}

void print_status(Tracer& tracer)
{
    constexpr std::array<std::string_view, 8> kStates{"absent",        "not running", "waiting for trigger",
                                                      "trigger found", "halted",      "trace completed",
                                                      "statistics",    "counting"};
    for (const Target& target : tracer.targets)
        if (target.configured)
            print(tracer, fmt::format("{}: {}\r\n", model_entry(target.id).name,
                                      kStates.at(static_cast<std::size_t>(target.state))));
}

void execute(Tracer& tracer, const std::string& line)
{
    if (line == "version")
        print_version(tracer);
    else if (line == "status")
        print_status(tracer);
    else if (!line.empty())
        print(tracer, "Commands: status, version\r\n");
}

} // namespace

void type_on_terminal(Tracer& tracer, ByteReader& keys)
{
    std::string& line = tracer.firmware.terminal_line;
    for (const std::uint8_t key : keys.take_rest()) {
        if (key == '\r' || key == kControlC) {
            const std::string entered = std::exchange(line, {});
            print(tracer, "\r\n");
            if (key == '\r')
                execute(tracer, entered);
            print(tracer, kPrompt);
        } else if (key == '\b' && !line.empty()) {
            line.pop_back();
            print(tracer, "\b");
        } else if (key >= ' ' && key <= '~' && line.size() < kLongestLine) {
            line.push_back(static_cast<char>(key));
            print(tracer, line.substr(line.size() - 1));
        }
    }
}

} // namespace tracova::sim
