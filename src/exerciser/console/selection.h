#pragma once

// Selecting the console's text, and what the clipboard commands do with it.

#include "records/console_record.h"

#include <optional>
#include <string>
#include <string_view>

namespace tracova {

/// The selection with its earlier end first.
std::optional<ConsoleRange> ordered_selection(const ConsoleRecord& console);

/// Whether the selection lies wholly within the input, where it can be cut or typed over.
bool can_cut(const ConsoleRecord& console);

/// Whether a text can go into the input now. One with a line end would send itself.
bool can_paste(const ConsoleRecord& console, std::string_view text);

/// Gives the selected text, its lines joined by line feeds, and ends the selection.
std::optional<std::string> copy_selection(ConsoleRecord& console);

/// Takes a selection within the input out of the line and gives its text.
std::optional<std::string> cut_selection(ConsoleRecord& console);

/// Writes a text at the cursor.
void paste_text(ConsoleRecord& console, std::string_view text, bool insert_mode);

void select_all(ConsoleRecord& console);

/// A click: ends the selection and puts the caret on the nearest place in the text.
void place_caret(ConsoleRecord& console, ConsolePosition place);

/// A double click: selects the command being typed, or else the word at the place.
void select_word(ConsoleRecord& console, ConsolePosition place);

/// A drag: selects from the last click to the place, scrolling one step when it lies outside the view.
void drag_selection(ConsoleRecord& console, ConsolePosition place);

} // namespace tracova
