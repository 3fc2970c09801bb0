#pragma once

// The console of the PCI exerciser without its window: what is sent, and when.

#include "exerciser/commands/pci_settings.h"
#include "records/console_record.h"
#include "records/messages.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tracova {

enum class LineEnd { None, CarriageReturn };
enum class FileUse { Open, Create };

/// What a console needs of the link and of the user.
struct ConsoleHost {
    std::function<bool()> on_line;
    /// Whether the link has sent nearly all that it was given.
    std::function<bool()> wants_more;
    std::function<void(std::string_view text, LineEnd end)> send;

    std::function<void(Msg)> report;
    std::function<void(std::string_view title, std::string_view text, std::string_view button)> tell;
    /// True for the first button.
    std::function<bool(std::string_view title, std::string_view text, std::string_view yes,
                       std::string_view no)>
        ask;
    std::function<std::optional<std::string>(std::string_view title, FileUse use)> choose_memory_file;
};

/// A console at work. While its host asks the user or waits for the link, reports go on arriving.
struct Console {
    ConsoleRecord& record;
    PciSettings& settings;
    const ConsoleHost& host;
};

/// Keeps the feeder out of a console for as long as it lives.
class ConsoleOccupation {
public:
    explicit ConsoleOccupation(ConsoleRecord& record)
        : record_(record), before_(std::exchange(record.occupied, true))
    {
    }
    ~ConsoleOccupation() { record_.occupied = before_; }
    ConsoleOccupation(const ConsoleOccupation&) = delete;
    ConsoleOccupation& operator=(const ConsoleOccupation&) = delete;

private:
    ConsoleRecord& record_;
    bool before_;
};

inline constexpr std::string_view kEscapeReply = "\x1B";
inline constexpr std::string_view kQuitReply = "q";

/// Asks the exerciser for its status echoes and a first prompt.
void greet_exerciser(const Console& console);

/// Appends a line to the script being recorded, if any. A failure is reported and ends the recording.
void record_line(const Console& console, std::string_view line);

/// Sends a reply to a prompt, without carriage return, and records it.
void send_reply(const Console& console, std::string_view reply);

/// Sends a reply and takes no more input until the next prompt.
void send_reply_and_wait(const Console& console, std::string_view reply);

/// The key that steps forward in the current prompt mode.
std::string_view next_reply(const ConsoleRecord& record);

/// Sends the input line, as Enter does. Nothing happens while the console is busy.
void send_input(const Console& console);

/// Sends a command as if it had been typed in place of the current input. Does nothing, and gives false,
/// when the exerciser is not waiting for a command.
bool enter_line(const Console& console, std::string_view line);

/// Makes the exerciser go on at another address.
void send_address(const Console& console, std::uint64_t address);

/// The width of the addresses that a prompt mode takes; nothing for a mode that takes none.
std::optional<PciAddressSize> prompt_address_size(PromptMode mode);

/// The window title, which names the scripts in use.
std::string console_title(const ConsoleRecord& record);

} // namespace tracova
