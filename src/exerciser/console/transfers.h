#pragma once

// Moving memory between the exerciser and a file.

#include "exerciser/console/console.h"
#include "exerciser/files/memory_file.h"

namespace tracova {

/// The title of the file dialog for a load (`FileUse::Open`) or a save.
std::string_view memory_dialog_title(MemoryKind kind, FileUse use);

/// Tells the user that a file is not a memory file.
void report_unknown_format(const ConsoleHost& host);

/// Makes a file's data ready to be sent when the exerciser asks for it.
void begin_memory_load(ConsoleRecord& record, MemoryFile file, const MemoryRange& range);

/// Creates a file with the given header and directs the exerciser's output into it.
[[nodiscard]] bool begin_memory_save(ConsoleRecord& record, const std::string& path, std::string_view header,
                                     const MemoryRange& range);

/// The exerciser asks for data and no file is ready: takes its name from the script or the user.
void answer_load_prompt(const Console& console, MemoryKind kind, const MemoryRange& range);

/// The exerciser offers data and no file is ready: takes its name from the script or the user.
void answer_save_prompt(const Console& console, MemoryKind kind, const MemoryRange& range);

/// Sends the next line of the file being loaded.
void upload_next_line(const Console& console);

/// Writes a text of the exerciser to the file being saved, or drops it after a refused save.
/// Gives false for a text that is to be shown.
bool capture_output(const Console& console, std::string_view text);

} // namespace tracova
