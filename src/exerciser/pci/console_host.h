#pragma once

// The one console of the running program.

#include "exerciser/console/console.h"
#include "platform/toolkit/procedures.h"

namespace tracova {

/// Lives as long as the program.
PciSettings& pci_settings();

/// The PCI exerciser's firmware version; empty until it has been reported.
const std::string& exerciser_version();

/// The console window, or null.
Window* get_drive_window();

/// A console record with the program's link, boxes and settings.
Console make_console(ConsoleRecord& record);

/// Lets `action` work on a console window, and then shows what it has changed. Gives no message for null.
void with_console(Window* window, const std::function<void(const Console&)>& action);

/// The same for a menu command, which reports a window that is no console.
void with_console(const MenuCall& call, const std::function<void(const Console&)>& action);

/// Enters a command that a dialog or menu has built, or beeps when the exerciser is not ready for one.
bool enter_command(const Console& console, std::string_view line);

/// A kind of file that the console works with.
struct ConsoleFileType {
    std::string_view description;
    std::string_view extension;
};

inline constexpr ConsoleFileType kMemoryFiles{"Exerciser Data", "drd"};

/// Runs the Open or Save As dialog.
std::optional<std::string> choose_console_file(std::string_view title, const ConsoleFileType& type,
                                               FileUse use);

// The exerciser's reports. Without a console they are dropped.
void drive_set_promptmode(char prompt, std::optional<std::string_view> arguments);
void drive_status_update(std::string_view text);
void drive_find_and_write_string(std::string_view text, char end);

} // namespace tracova
