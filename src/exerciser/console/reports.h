#pragma once

// How the console takes what the exerciser sends.

#include "exerciser/console/console.h"

namespace tracova {

/// A prompt: the exerciser waits. `arguments` is the address range of a load or save, else empty.
void receive_prompt(const Console& console, char prompt, std::string_view arguments);

/// Output. After a line feed as `end` a new line starts; with a carriage return the text replaces the
/// line and will itself be replaced.
void receive_text(const Console& console, std::string_view text, char end);

/// Ends everything that waits for the exerciser, which has been reset or can no longer be reached.
void abandon_work(ConsoleRecord& record);

/// Which of the controls below the text can be used.
struct PromptControls {
    bool address = false;
    bool previous_and_same = false;
    bool next = false;
    bool quit = false;
};

PromptControls prompt_controls(const ConsoleRecord& record);

} // namespace tracova
