#pragma once

#include "platform/toolkit/procedures.h"
#include "records/console_record.h"

#include <optional>
#include <string>

namespace tracova {

struct ConsolePrintJob {
    std::string title;
    ConsoleRange range;
};

/// Asks what to print of a console window. Nothing on Cancel, or after the message for an empty title.
std::optional<ConsolePrintJob> ask_console_print(Window& window);

int driveprintdlog_filterproc(Window& dialog, Event& event);

} // namespace tracova
