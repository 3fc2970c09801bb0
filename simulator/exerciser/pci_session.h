#pragma once

// The state of the PCI exerciser's command interpreter, and its half of the dialogue with the console.

#include "simulator/exerciser/pci_arguments.h"
#include "simulator/wire/packet.h"

#include <functional>
#include <vector>

namespace tracova::sim {

constexpr std::uint8_t kConsolePacket = 0xD4;

/// The characters that tell the console what the exerciser is waiting for.
namespace prompt {
constexpr char kCommand = '0';
constexpr char kPage = '1';      ///< The next one is for 64-bit addresses.
constexpr char kValue = '3';     ///< A byte; the next two are for 2 and 4 bytes.
constexpr char kWideValue = '6'; ///< The same behind a 64-bit address.
constexpr char kMore = '9';
constexpr char kRunning = ':';
constexpr char kLoadLocal = ';';
constexpr char kLoadPci = '<';
constexpr char kSaveLocal = '=';
constexpr char kSavePci = '>';
constexpr char kConfigQuestion = '?';
constexpr char kBurstQuestion = 'A';
constexpr char kBusReset = 'Z';
} // namespace prompt

/// Does a slice of some long work and tells whether there is more.
using Work = std::function<bool()>;

/// What a reset brings back.
struct PciOptions {
    std::array<std::uint64_t, 6> values{}; ///< In the order of the "opt" command.
    std::string interrupts;                ///< The letters of the lines that are on.
};

struct PciSession {
    PciBus bus;
    PciOptions options;

    /// Takes the next input, without its carriage return. Empty at the command prompt.
    std::function<void(std::string_view)> on_reply;
    Work job;             ///< The running command. Any input aborts it.
    std::string job_name; ///< For the message that ends it.
    Work dma;             ///< Goes on behind the command prompt.

    std::vector<Packet> output;

    void print_line(std::string_view text);
    /// A line that the next output overwrites.
    void print_progress(std::string_view text);
    /// Text that leaves the cursor behind it.
    void print(std::string_view text);
    void echo(std::string_view status);

    /// Prompts, after a text if there is one.
    void ask(std::string_view text, char prompt, std::function<void(std::string_view)> handler);
    void ask_for_transfer(char prompt, const PciArguments& range);
    void ask_for_command();

    /// Ends a command with a line and the command prompt.
    void finish(std::string_view text);
};

/// Whether a reply leaves a prompt.
bool is_quit(std::string_view reply);

} // namespace tracova::sim
