#pragma once

// The lines entered before. Commands and the replies to prompts each have a history of their own.

#include "records/console_record.h"

#include <string_view>

namespace tracova {

enum class Recall { Older, Newer };

/// Keeps a line that was entered. It replaces an earlier entry that begins with it.
void drive_history_add(ConsoleRecord& console, std::string_view input);

/// Puts the next entry in the given direction into the input; past the newest, the input is blank.
void drive_history_recall(ConsoleRecord& console, Recall direction);

} // namespace tracova
