#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tracova {

inline constexpr int kConsoleColumns = 80;
inline constexpr int kConsoleLines = 800;
inline constexpr int kLastConsoleColumn = kConsoleColumns - 1;

/// What the PCI exerciser writes in front of a command line.
inline constexpr std::string_view kCommandPrompt = "PCI: ";
inline constexpr int kCommandColumn = static_cast<int>(kCommandPrompt.size());

/// One line of the console: blank-padded, without a terminator.
using ConsoleLine = std::array<char, kConsoleColumns>;

inline constexpr ConsoleLine kBlankConsoleLine = [] {
    ConsoleLine line{};
    line.fill(' ');
    return line;
}();

/// A place in the console's text. Line 0 is the oldest line kept.
struct ConsolePosition {
    int column = 0;
    int line = 0;

    bool operator==(const ConsolePosition&) const = default;
};

/// A stretch of the console's text that ends just before `to`.
struct ConsoleRange {
    ConsolePosition from;
    ConsolePosition to;

    bool operator==(const ConsoleRange&) const = default;
};

/// What the exerciser is waiting for. The value is its prompt character less '0'.
enum class PromptMode {
    ScriptLineSent = -1,
    Command = 0,
    Page32 = 1,
    Page64 = 2,
    Byte32 = 3,
    Word32 = 4,
    Long32 = 5,
    Byte64 = 6,
    Word64 = 7,
    Long64 = 8,
    NextOrQuit = 9,
    Running = 10,
    LoadLocal = 11,
    LoadPci = 12,
    SaveLocal = 13,
    SavePci = 14,
    ConfigCycleQuestion = 15,
    BurstWriteQuestion = 17,
    BusReset = 41,
    BusResetWithMessage = 42,
};

/// A ring of entered lines. It is empty when `head` equals `tail`, so one slot is always spare.
struct CommandHistory {
    static constexpr int kSlots = 10;

    int head = 0;   ///< The slot the next entry goes to.
    int tail = 0;   ///< The oldest entry.
    int browse = 0; ///< The entry on show; `head` while none is.
    std::vector<ConsoleLine> slots = std::vector<ConsoleLine>(kSlots, kBlankConsoleLine);

    bool operator==(const CommandHistory&) const = default;
};

/// The lines of a script or memory file, and how many of them have been used.
struct LineFeed {
    std::vector<std::string> lines;
    std::size_t next = 0;
};

/// The state of the PCI exerciser's console window.
struct ConsoleRecord {
    // File names are empty when there is none.
    std::string parameter_file;
    std::string record_script;
    std::string run_script;

    std::optional<LineFeed> playing_script;
    std::int32_t loop_count = 2; ///< The passes Run Loop offers.
    std::int32_t loops_left = 0; ///< 1 on the last pass; 0 or less plays until stopped.
    bool pause_pending = false;  ///< The script waits for a key.

    std::optional<LineFeed> memory_load;    ///< The data lines being sent to the exerciser.
    std::optional<std::string> memory_save; ///< The file that the exerciser's output goes to.
    std::uint32_t bytes_left = 0;
    bool save_refused = false; ///< Output is dropped until the exerciser ends the transfer.

    PromptMode prompt_mode = PromptMode::Command;
    bool busy = false;        ///< Something was sent and the next prompt has not come yet.
    bool prompt_lost = false; ///< The link failed while the exerciser was not at its command prompt.
    bool dma_running = false;
    bool occupied = false; ///< The feeder or a prompt's question is under way, and must not be re-entered.
    std::vector<std::string> queued_lines; ///< Commands that wait for the command prompt.
    int command_slot = 1;                  ///< The command whose dialog was opened last.

    CommandHistory command_history;
    CommandHistory reply_history;

    std::vector<ConsoleLine> ring = std::vector<ConsoleLine>(kConsoleLines, kBlankConsoleLine);
    int first_line = 0;     ///< The ring slot of line 0.
    ConsolePosition cursor; ///< Where text goes. Its line is the last one, the input line.
    ConsolePosition caret;  ///< Follows the cursor, except while the user reviews the text.
    int input_start = kCommandColumn;
    std::optional<ConsoleRange> selection; ///< From the anchor to the moving end, in either order.

    ConsolePosition scroll; ///< The first visible column and line.
    int visible_columns = kConsoleColumns;
    int visible_rows = 24;
};

/// The 80 characters of a line, counted from the oldest one kept.
inline std::string_view console_line(const ConsoleRecord& console, int line)
{
    const ConsoleLine& text =
        console.ring[static_cast<std::size_t>((console.first_line + line) % kConsoleLines)];
    return {text.data(), text.size()};
}

/// Whether a command may be entered now: at the command prompt, idle and with no script playing.
inline bool accepts_commands(const ConsoleRecord& console)
{
    return console.prompt_mode == PromptMode::Command && !console.busy && !console.playing_script;
}

} // namespace tracova
