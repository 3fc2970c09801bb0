#pragma once

// A list item is a table of cells that the toolkit only stores and paints: it has no selection or key
// handling of its own. Columns and rows count from 1. Writing a cell that does not exist does nothing, and
// reading one gives zero. Changes are painted on the next pass of the event loop.

#include "platform/toolkit/canvas.h"

#include <optional>
#include <string>
#include <string_view>

namespace tracova {

class List;

struct Cell {
    int column = 0;
    int row = 0;

    bool operator==(const Cell&) const = default;
};

constexpr std::uint8_t kCellSelected = 0x01;
constexpr std::uint8_t kCellDisabled = 0x02;

/// Stands in a cell's text where a caret is to be drawn. It takes no room and reads back unchanged.
constexpr char kCaretMarker = '\x01';

enum class Align { Left, Centre, Right };

/// One cell being painted. The canvas is clipped to it, and the colours suit its flags.
struct CellPaint {
    Window& window;
    int item;
    Cell cell;
    Rect rect;
    Canvas& canvas;
    /// "\n" starts a second line.
    std::string_view text;
    std::uint8_t flags;
    Colour text_colour;
    Colour background;
    Align align;
};

using CellProc = void (*)(CellPaint& paint);

/// Fills the cell and draws its text. A cell procedure changes what it wants and then calls this.
void LST_DefaultDefinitionProc(CellPaint& paint);

struct ListStyle {
    /// The width of the frame around the cells.
    int frame = 1;
    /// The blank between a cell's edge and its text.
    int margin = 4;
    /// Lines between the cells.
    bool rules = false;
    /// Cells are painted as column headings.
    bool header = false;
    Align align = Align::Left;
    Font font;
    CellProc draw = nullptr;
};

/// The list behind an item; an empty stand-in when the item is no list.
List& LST_Get(Window& window, int item);

ListStyle LST_GetStyle(const List& list);
void LST_SetStyle(List& list, const ListStyle& style);

int LST_Columns(const List& list);
int LST_Rows(const List& list);

/// Inserts empty columns or rows behind the given one; 0 is the front.
void LST_AddColumns(List& list, int after, int count = 1);
void LST_AddRows(List& list, int after, int count = 1);
void LST_DeleteColumns(List& list, int first, int count = 1);
void LST_DeleteRows(List& list, int first, int count = 1);

/// Adds or deletes columns and rows at the end.
void LST_Resize(List& list, int columns, int rows);

int LST_ColumnWidth(const List& list, int column);
void LST_SetColumnWidth(List& list, int column, int width);

/// A row is one line of the list's font high until it is set. Rows that do not exist give that height.
int LST_RowHeight(const List& list, int row);
void LST_SetRowHeight(List& list, int row, int height);

/// Valid until the list next changes.
const std::string& LST_GetText(const List& list, Cell cell);
void LST_SetText(List& list, Cell cell, std::string_view text);

std::uint8_t LST_GetFlags(const List& list, Cell cell);

/// Gives the flags under `mask` the values they have in `flags`.
void LST_SetFlags(List& list, Cell cell, std::uint8_t flags, std::uint8_t mask = 0xFF);

/// Clears flags in every cell.
void LST_TurnOffFlags(List& list, std::uint8_t flags);

/// The first cell, row by row, that has all of the flags.
std::optional<Cell> LST_FindFlags(const List& list, std::uint8_t flags);

/// The columns (left, right) and rows (top, bottom) that are at least partly visible.
Rect LST_VisibleCells(const List& list);

/// Moves the cells under the view: negative numbers bring higher columns or rows into it. The first
/// visible cell stays one that exists.
void LST_Scroll(List& list, int columns, int rows);

/// Makes a cell the first visible one.
void LST_ScrollTo(List& list, Cell first);

/// The cell at a point of the window.
std::optional<Cell> LST_FindCell(const List& list, Point where);

/// Where a cell lies in the window, also when it is scrolled out of view.
Rect LST_CellRect(const List& list, Cell cell);

/// The pixels that a text needs in the list's font: its widest line, without the caret marker.
int LST_TextWidth(const List& list, std::string_view text);

/// Holds painting back, so that a half-built list is not shown by an event loop that runs meanwhile.
void LST_SetDrawing(List& list, bool on);

/// Has the list painted again, for a cell procedure whose inputs have changed.
void LST_Invalidate(List& list);

} // namespace tracova
