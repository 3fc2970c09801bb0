#pragma once

// What the console window shows, all of which follows from its record.

#include "platform/toolkit/procedures.h"
#include "records/console_record.h"

namespace tracova {

/// The items of the console window.
namespace console_item {
enum : int { VerticalBar = 1, HorizontalBar, Text, AddressLabel, Address, Previous, Same, Next, Quit };
}

/// How the caret looks. It is the same in every console opened in turn.
struct ConsoleCaret {
    bool lit = true;
    bool insert_mode = true;
};

ConsoleCaret& console_caret();

/// The record of an open console window; null for any other.
ConsoleRecord* console_of(Window* window);

/// Brings the text, the bars, the buttons, the title and the menu bar up to date.
void refresh_console(Window& window);

/// Names the scripts in use in the window's title.
void set_exerciser_title(Window& window);

/// The place in the text at a point of the window. It may lie outside the text.
ConsolePosition console_position_at(const ConsoleRecord& record, Point where);

void drive_resizeproc(Window& window);
void drive_drawproc(Window& window);

} // namespace tracova
