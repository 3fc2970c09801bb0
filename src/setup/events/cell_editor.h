#pragma once

// Typing into a cell of an event table. Between keys the whole state is the cell's text, which holds a mark
// at the caret; every change goes into the event at once, but for a range whose bounds are reversed.

#include "records/event_record.h"
#include "records/messages.h"
#include "records/model_record.h"

#include <optional>
#include <string>
#include <string_view>

namespace tracova {

/// Stands before the character at the caret.
inline constexpr char kCaretMark = '\x01';

/// The control codes of the cell editor. Any other ends the editing.
inline constexpr char kCellLeft = 0x08;
inline constexpr char kCellDown = 0x0B;
inline constexpr char kCellEnter = 0x0D;
inline constexpr char kCellRight = 0x18;
inline constexpr char kCellUp = 0x1C;
inline constexpr char kCellHome = 0x1D;
inline constexpr char kCellEnd = 0x1E;

/// The cell that is typed into.
struct CellPlace {
    const ModelRecord* model = nullptr;
    IndexCode code = kCodeEnd;
    bool in_search_window = false; ///< Searches know neither ranges nor negation.
    bool clock_program = false;    ///< PCI clock samples have no cycle status.
    bool fixed_event = false;      ///< The row of "AnyThing".
};

/// What became of a key.
enum class CellKey { Refused, Taken, Ended };

/// The effect of one key.
struct CellEdit {
    CellKey key = CellKey::Refused;
    Msg message = Msg::None;         ///< For the status line.
    std::optional<std::string> text; ///< What the cell shows from now on.
    bool changed = false;            ///< The event was written.
    bool row_changed = false;        ///< Its cycle status changed too, and with it other cells.
};

/// Whether a character starts typing into a cell.
bool starts_cell_edit(char character);

/// Applies one key to the cell that shows `text`.
CellEdit edit_cell(EventRecord& event, const CellPlace& place, std::string_view text, char key);

} // namespace tracova
