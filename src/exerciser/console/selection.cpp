#include "exerciser/console/selection.h"

#include "exerciser/console/text.h"

#include <algorithm>
#include <utility>

namespace tracova {
namespace {

ConsolePosition nearest_place(const ConsoleRecord& console, ConsolePosition place)
{
    return {std::clamp(place.column, 0, kLastConsoleColumn), std::clamp(place.line, 0, console.cursor.line)};
}

/// -1 before the view, 1 behind it, else 0.
int side_of_view(int place, int first_visible, int visible)
{
    return (place >= first_visible + visible) - (place < first_visible);
}

void select_columns(ConsoleRecord& console, int from, int to)
{
    console.caret.column = to;
    console.selection = ConsoleRange{{from, console.caret.line}, console.caret};
}

} // namespace

std::optional<ConsoleRange> ordered_selection(const ConsoleRecord& console)
{
    std::optional<ConsoleRange> range = console.selection;
    if (range &&
        std::pair(range->to.line, range->to.column) < std::pair(range->from.line, range->from.column))
        std::swap(range->from, range->to);
    return range;
}

bool can_cut(const ConsoleRecord& console)
{
    const auto range = ordered_selection(console);
    return range && range->from.line == console.cursor.line && range->from.column >= console.input_start;
}

bool can_paste(const ConsoleRecord& console, std::string_view text)
{
    return !console.busy && !text.empty() && text.find_first_of("\r\n") == std::string_view::npos;
}

std::optional<std::string> copy_selection(ConsoleRecord& console)
{
    const auto range = ordered_selection(console);
    if (!range)
        return std::nullopt;
    std::string text;
    for (int line = range->from.line; line < range->to.line; ++line)
        text.append(console_line(console, line)).push_back('\n');
    text += console_line(console, range->to.line).substr(0, static_cast<std::size_t>(range->to.column));
    console.selection.reset();
    return text.substr(static_cast<std::size_t>(range->from.column));
}

std::optional<std::string> cut_selection(ConsoleRecord& console)
{
    if (!can_cut(console))
        return std::nullopt;
    const ConsoleRange range = *ordered_selection(console);
    auto text = copy_selection(console);
    console.cursor = range.from;
    delete_characters(console, range.to.column - range.from.column);
    follow_cursor(console);
    return text;
}

void paste_text(ConsoleRecord& console, std::string_view text, bool insert_mode)
{
    if (!can_paste(console, text))
        return;
    std::string printable(text.substr(0, kConsoleColumns));
    std::ranges::replace_if(
        printable, [](unsigned char byte) { return byte < ' '; }, ' ');

    console.cursor.column = std::max(console.cursor.column, console.input_start);
    if (!console.selection && insert_mode)
        drive_insert_space(console, static_cast<int>(printable.size()));
    console.selection.reset();
    drive_write_string(console, printable, RestOfLine::Keep);
}

void select_all(ConsoleRecord& console)
{
    const int line = console.cursor.line;
    console.selection = ConsoleRange{{0, 0}, {end_of_text(console, line, 0), line}};
}

void place_caret(ConsoleRecord& console, ConsolePosition place)
{
    console.selection.reset();
    console.caret = nearest_place(console, place);
}

void select_word(ConsoleRecord& console, ConsolePosition place)
{
    place_caret(console, place);
    const std::string_view text = console_line(console, console.caret.line);
    const bool on_input_line = console.caret.line == console.cursor.line;
    if (on_input_line && text.starts_with(kCommandPrompt)) {
        if (const int end = end_of_text(console, console.caret.line, 0); end > kCommandColumn)
            select_columns(console, kCommandColumn, end);
        return;
    }

    const auto column = static_cast<std::size_t>(console.caret.column);
    if (text[column] == ' ')
        return;
    const auto blank_before = text.rfind(' ', column);
    select_columns(console, blank_before == std::string_view::npos ? 0 : static_cast<int>(blank_before) + 1,
                   static_cast<int>(std::min<std::size_t>(text.find(' ', column), kLastConsoleColumn)));
    if (on_input_line)
        console.cursor = console.caret;
}

void drag_selection(ConsoleRecord& console, ConsolePosition place)
{
    const ConsolePosition scroll = console.scroll;
    scroll_view_to(console,
                   {scroll.column + side_of_view(place.column, scroll.column, console.visible_columns),
                    scroll.line + side_of_view(place.line, scroll.line, console.visible_rows)});

    const ConsolePosition anchor = console.selection ? console.selection->from : console.caret;
    ConsolePosition end = nearest_place(console, place);
    // Dragging down the left margin selects whole lines.
    if (place.column < 0 && end.line > anchor.line)
        end = {kLastConsoleColumn, end.line - 1};
    if (end == console.caret)
        return;
    console.caret = end;
    console.selection = ConsoleRange{anchor, end};
}

} // namespace tracova
