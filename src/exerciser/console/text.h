#pragma once

// The console's text: writing into it, and keeping the view on it.

#include "records/console_record.h"

#include <string_view>

namespace tracova {

/// What `drive_write_string` does with the columns behind the text.
enum class RestOfLine { Keep, Blank };

/// The line on which output and typing go.
ConsoleLine& input_line(ConsoleRecord& console);

/// The column just after the last character that Enter would send, and at least `leftmost`.
int end_of_text(const ConsoleRecord& console, int line, int leftmost);

/// Overwrites the input line from the cursor, as far as the line goes, and moves the cursor on.
/// The first backspace of the text erases the character before it.
void drive_write_string(ConsoleRecord& console, std::string_view text, RestOfLine rest);

/// Starts a new input line. A full ring loses its oldest line.
void start_new_line(ConsoleRecord& console);

/// Puts a text in place of whatever the user has typed.
void replace_input(ConsoleRecord& console, std::string_view text);

/// Opens `count` blank columns at the cursor, if the line has that many left.
void drive_insert_space(ConsoleRecord& console, int count);

/// Takes `count` characters out at the cursor and closes the gap.
void delete_characters(ConsoleRecord& console, int count);

/// Drops every line but the input line.
void clear_console(ConsoleRecord& console);

/// The furthest the view can be scrolled.
ConsolePosition scroll_limit(const ConsoleRecord& console);

/// Scrolls the view, as far as it goes.
void scroll_view_to(ConsoleRecord& console, ConsolePosition first_visible);

/// Scrolls no more than it takes to show the caret.
void reveal_caret(ConsoleRecord& console);

/// Brings the caret back to the cursor, and into view.
void follow_cursor(ConsoleRecord& console);

/// Gives the view a new size and scrolls it to the cursor.
void resize_view(ConsoleRecord& console, int columns, int rows);

} // namespace tracova
