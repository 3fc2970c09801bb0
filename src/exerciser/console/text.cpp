#include "exerciser/console/text.h"

#include <algorithm>
#include <string>

namespace tracova {

ConsoleLine& input_line(ConsoleRecord& console)
{
    return console.ring[static_cast<std::size_t>((console.first_line + console.cursor.line) % kConsoleLines)];
}

int end_of_text(const ConsoleRecord& console, int line, int leftmost)
{
    const auto last = console_line(console, line).substr(0, kLastConsoleColumn).find_last_not_of(' ');
    return std::max(last == std::string_view::npos ? 0 : static_cast<int>(last) + 1, leftmost);
}

void drive_write_string(ConsoleRecord& console, std::string_view text, RestOfLine rest)
{
    int& column = console.cursor.column;
    std::string shown(text);
    if (const auto backspace = shown.find('\b'); backspace == 0) {
        shown.erase(0, 1);
        column = std::max(column - 1, 0);
    } else if (backspace != std::string::npos) {
        shown.erase(backspace - 1, 2);
    }

    ConsoleLine& line = input_line(console);
    const int count = static_cast<int>(std::min<std::ptrdiff_t>(std::ssize(shown), kConsoleColumns - column));
    const auto behind = std::copy_n(shown.begin(), count, line.begin() + column);
    if (rest == RestOfLine::Blank)
        std::fill(behind, line.end(), ' ');
    column = std::min(column + count, kLastConsoleColumn);
    follow_cursor(console);
}

void start_new_line(ConsoleRecord& console)
{
    if (console.cursor.line == kConsoleLines - 1)
        console.first_line = (console.first_line + 1) % kConsoleLines;
    else
        ++console.cursor.line;
    input_line(console) = kBlankConsoleLine;
    console.cursor.column = 0;
    console.selection.reset();
    follow_cursor(console);
}

void replace_input(ConsoleRecord& console, std::string_view text)
{
    console.cursor.column = console.input_start;
    console.selection.reset();
    drive_write_string(console, text, RestOfLine::Blank);
}

void drive_insert_space(ConsoleRecord& console, int count)
{
    if (count >= kConsoleColumns - console.cursor.column)
        return;
    ConsoleLine& line = input_line(console);
    const auto cursor = line.begin() + console.cursor.column;
    std::fill(cursor, std::shift_right(cursor, line.end(), count), ' ');
}

void delete_characters(ConsoleRecord& console, int count)
{
    ConsoleLine& line = input_line(console);
    std::fill(std::shift_left(line.begin() + console.cursor.column, line.end(), count), line.end(), ' ');
}

void clear_console(ConsoleRecord& console)
{
    const ConsoleLine input = input_line(console);
    std::ranges::fill(console.ring, kBlankConsoleLine);
    console.ring.front() = input;
    console.first_line = console.cursor.line = console.caret.line = console.scroll.line = 0;
    console.selection.reset();
}

ConsolePosition scroll_limit(const ConsoleRecord& console)
{
    return {std::max(kConsoleColumns - console.visible_columns, 0),
            std::max(console.cursor.line + 1 - console.visible_rows, 0)};
}

void scroll_view_to(ConsoleRecord& console, ConsolePosition first_visible)
{
    const ConsolePosition limit = scroll_limit(console);
    console.scroll = {std::clamp(first_visible.column, 0, limit.column),
                      std::clamp(first_visible.line, 0, limit.line)};
}

void reveal_caret(ConsoleRecord& console)
{
    const auto [column, line] = console.caret;
    scroll_view_to(console, {std::clamp(console.scroll.column, column + 1 - console.visible_columns, column),
                             std::clamp(console.scroll.line, line + 1 - console.visible_rows, line)});
}

void follow_cursor(ConsoleRecord& console)
{
    console.caret = console.cursor;
    reveal_caret(console);
}

void resize_view(ConsoleRecord& console, int columns, int rows)
{
    console.visible_columns = std::max(columns, 1);
    console.visible_rows = std::max(rows, 1);
    scroll_view_to(console, {console.cursor.column + 1 - console.visible_columns, console.cursor.line});
}

} // namespace tracova
