/*
 * Stores entered lines in two rings, one for commands and one for replies, chosen by the current
 * prompt mode. Entries run from tail up to, but not including, head; equal values mean an empty
 * ring. Adding a line resets the browse position to head, from which recalling moves through the
 * entries and copies them into the input.
 */
#include "exerciser/console/history.h"

#include "exerciser/console/text.h"
#include "platform/system/text.h"

#include <algorithm>

namespace tracova {
namespace {

int after(int slot)
{
    return (slot + 1) % CommandHistory::kSlots;
}

int before(int slot)
{
    // Adding kSlots first keeps the value from going negative: slot 0 leads to the last slot.
    return (slot + CommandHistory::kSlots - 1) % CommandHistory::kSlots;
}

CommandHistory& current_history(ConsoleRecord& console)
{
    return console.prompt_mode == PromptMode::Command ? console.command_history : console.reply_history;
}

ConsoleLine& entry(CommandHistory& history, int slot)
{
    return history.slots[static_cast<std::size_t>(slot)];
}

std::string_view entry_text(CommandHistory& history, int slot)
{
    return {entry(history, slot).data(), kConsoleColumns};
}

/// The oldest entry that begins with the input. Were it the newest, a line that repeats the start of two
/// entries would be stored nowhere.
std::optional<int> oldest_match(CommandHistory& history, std::string_view input)
{
    for (int slot = history.tail; slot != history.head; slot = after(slot)) {
        if (entry_text(history, slot).starts_with(input))
            return slot;
    }
    return std::nullopt;
}

void remove_entry(CommandHistory& history, int slot)
{
    // Later entries move down by one to close the gap. With entries in slots 0 to 3, removing 1
    // sets head to 3 and copies 2 to 1 and 3 to 2.
    history.head = before(history.head);
    for (; slot != history.head; slot = after(slot))
        entry(history, slot) = entry(history, after(slot));
}

void append_entry(CommandHistory& history, std::string_view input)
{
    // Blanked first, or a shorter line would keep the end of the entry that used the slot before.
    entry(history, history.head) = kBlankConsoleLine;
    input.copy(entry(history, history.head).data(), kConsoleColumns);
    history.head = after(history.head);
    // One slot stays free to tell full from empty, so a full ring gives up its oldest entry.
    if (history.head == history.tail)
        history.tail = after(history.tail);
}

} // namespace

void drive_history_add(ConsoleRecord& console, std::string_view input)
{
    CommandHistory& history = current_history(console);
    const auto match = oldest_match(history, input);
    // Blank input is not stored, and neither is a line that the newest entry already begins with.
    if (!trimmed(input).empty() && match != before(history.head)) {
        if (match)
            remove_entry(history, *match);
        append_entry(history, input);
    }
    history.browse = history.head;
}

void drive_history_recall(ConsoleRecord& console, Recall direction)
{
    CommandHistory& history = current_history(console);
    if (history.head == history.tail)
        return;
    // Browsing stops at both ends: with tail 0 and head 3, Older goes 2, 1, 0 and stays there.
    if (direction == Recall::Older && history.browse != history.tail)
        history.browse = before(history.browse);
    else if (direction == Recall::Newer && history.browse != history.head)
        history.browse = after(history.browse);

    const std::string_view text = history.browse == history.head ? "" : entry_text(history, history.browse);
    // Entries are padded to the full width, so trailing blanks are cut; for blank text the search
    // gives npos, and adding 1 makes the length 0.
    replace_input(console, text.substr(0, text.find_last_not_of(' ') + 1));
}

} // namespace tracova
