/*
 * Keeps a table of text cells with column widths, row heights and flags, and paints it into its
 * dialog item. Cells count from 1 for callers, while the vectors underneath count from 0, and the
 * list's first cell is the one drawn at the top left. Changes only set the dirty flag; paint_list
 * clears it and draws the cells from the first one on, each through the style's own drawing
 * procedure or the default one. Hit tests and cell rectangles use the same widths, heights and
 * first cell as the painting, so they agree with what is drawn.
 */
#include "platform/system/text.h"
#include "platform/toolkit/qt/window_impl.h"

#include <utility>

namespace tracova {
namespace {

constexpr int kDefaultColumnWidth = 64;
constexpr int kRowPadding = 2;

constexpr Colour kFrameColour = 0x80A0A0A0;
constexpr Colour kRuleColour = 0x80DCDCDC;
constexpr Colour kHeaderColour = 0x80E8E8E8;
constexpr Colour kSelectionColour = 0x802A6FB5;

// Turns a 1-based cell into a pointer, null when outside the table. The pointer is const for a
// const list, and it goes stale as soon as rows or columns are added or deleted.
template <typename ListType>
auto* cell_at(ListType& list, Cell cell)
{
    const bool exists =
        cell.column >= 1 && cell.column <= LST_Columns(list) && cell.row >= 1 && cell.row <= LST_Rows(list);
    return exists ? &list.rows[cell.row - 1].cells[cell.column - 1] : nullptr;
}

// Marks the list dirty only if the value really differs, so setting the same thing again causes no
// repaint.
template <typename Value>
void change(List& list, Value& stored, const Value& value)
{
    if (stored != value) {
        stored = value;
        list.dirty = true;
    }
}

// An after of 0 inserts at the front, and one beyond the end appends. A negative count inserts
// nothing, which LST_Resize counts on.
template <typename Element>
void insert_after(std::vector<Element>& elements, int after, int count, const Element& element)
{
    const auto place = elements.begin() + std::clamp(after, 0, static_cast<int>(elements.size()));
    elements.insert(place, static_cast<std::size_t>(std::max(count, 0)), element);
}

template <typename Element>
void erase_from(std::vector<Element>& elements, int first, int count)
{
    const int size = static_cast<int>(elements.size());
    // A first outside the vector erases nothing, and the count is cut to what is left: of 5
    // elements, first 4 with count 10 removes the 4th and 5th.
    if (first >= 1 && first <= size && count > 0)
        elements.erase(elements.begin() + first - 1,
                       elements.begin() + first - 1 + std::min(count, size - first + 1));
}

/// The room for cells.
Rect inside_of(const List& list)
{
    return list.window ? DLG_GetRect(*list.window, list.item).inset(list.style.frame, list.style.frame)
                       : Rect{};
}

/// The column or row, from `first` on, that holds a pixel offset; `count` + 1 beyond the last.
int index_at(const List& list, int first, int count, int offset, int (*extent)(const List&, int))
{
    int index = first;
    for (; index <= count; ++index) {
        // With columns of 64 pixels, an offset of 129 goes to 65, then 1, then -63, so it lies in
        // the third. A column of width 0 never makes the offset negative and is stepped over. A
        // negative offset ends at first, so callers check the bounds themselves.
        offset -= extent(list, index);
        if (offset < 0)
            break;
    }
    return index;
}

/// The pixels from the start of column or row `first` to that of `index`.
int offset_of(const List& list, int first, int index, int (*extent)(const List&, int))
{
    int offset = 0;
    // Sums the extents between the two whichever comes first; the sign is set on return, negative
    // for an index scrolled off before first.
    for (int i = std::min(first, index); i < std::max(first, index); ++i)
        offset += extent(list, i);
    return index < first ? -offset : offset;
}

Rect intersection(Rect a, Rect b)
{
    return from_qt(to_qt(a) & to_qt(b));
}

void draw_line_of_text(CellPaint& paint, std::string_view line, int top, int margin)
{
    Canvas& canvas = paint.canvas;
    std::string shown(line);
    // The position is taken before the markers are erased. It stays right for the cleaned text,
    // because nothing in front of the first marker is removed.
    const auto caret = shown.find(kCaretMarker);
    std::erase(shown, kCaretMarker);

    const FontInfo font = FONT_GetFontInfo(canvas.font);
    // Never negative, so a line too long for its cell starts at the left margin under every
    // alignment.
    const int spare = std::max(paint.rect.width() - 2 * margin - WX_StringWidth(shown, canvas.font), 0);
    const int left = paint.rect.left + margin +
                     (paint.align == Align::Left    ? 0
                      : paint.align == Align::Right ? spare
                                                    : spare / 2);
    canvas.text({left, top + font.ascent}, shown);
    if (caret != std::string::npos) {
        const int x = left + WX_StringWidth(shown.substr(0, caret), canvas.font);
        canvas.fill({x - 1, top, x, top + font.height - 1}, canvas.colour);
    }
}

void paint_cell(List& list, Cell cell, Rect rect, Rect inside)
{
    // The cell must exist, as the pointer is not tested; paint_list passes only cells within the
    // table.
    const ListCell& stored = *cell_at(list, cell);
    const bool selected = (stored.flags & kCellSelected) != 0;
    Canvas canvas(*list.window);
    canvas.font = list.style.font;
    // A cell at the edge may be only partly in view, and the clip keeps it off the frame and
    // whatever lies beyond.
    canvas.clip = intersection(rect, inside);
    const Colour ground = list.style.header ? kHeaderColour : kWhite;
    const Colour ink = (stored.flags & kCellDisabled) != 0 ? kGrey : kBlack;
    CellPaint paint{*list.window,
                    list.item,
                    cell,
                    rect,
                    canvas,
                    stored.text,
                    stored.flags,
                    selected ? kWhite : ink,
                    selected ? kSelectionColour : ground,
                    list.style.align};
    (list.style.draw ? list.style.draw : LST_DefaultDefinitionProc)(paint);
}

} // namespace

void LST_DefaultDefinitionProc(CellPaint& paint)
{
    const ListStyle& style = LST_Get(paint.window, paint.item).style;
    Canvas& canvas = paint.canvas;
    const Rect rect = paint.rect;
    canvas.fill(rect, paint.background);
    if (style.rules || style.header) {
        canvas.colour = style.header ? kFaceGrey : kRuleColour;
        canvas.line({rect.right, rect.top}, {rect.right, rect.bottom});
        if (style.rules)
            canvas.line({rect.left, rect.bottom}, {rect.right, rect.bottom});
    }
    if (paint.text.empty())
        return;

    // A colour chosen for white paper cannot be read on the selection.
    canvas.colour = paint.background == kSelectionColour ? kWhite : paint.text_colour;
    const auto lines = split(paint.text, '\n');
    const int height = FONT_GetFontInfo(canvas.font).height;
    // Centres the block of lines: two lines of 15 in a cell 40 high start 5 below its top. If the
    // lines are higher than the cell they start at the top, so the first ones stay readable.
    int top = rect.top + std::max((rect.height() - static_cast<int>(lines.size()) * height) / 2, 0);
    for (const std::string_view line : lines) {
        draw_line_of_text(paint, line, top, style.margin);
        top += height;
    }
}

void paint_list(List& list)
{
    // Cleared before the drawing, so that a change made by a drawing procedure marks the list
    // dirty again.
    list.dirty = false;
    const Rect whole = DLG_GetRect(*list.window, list.item);
    const Rect inside = inside_of(list);
    Canvas canvas(*list.window);
    canvas.colour = kFrameColour;
    for (int ring = 0; ring < list.style.frame; ++ring)
        canvas.frame(whole.inset(ring, ring));
    canvas.fill(inside, list.style.header ? kHeaderColour : kWhite);

    int top = inside.top;
    // The loops run until a row or column would start past the inner edge, so the last, partly
    // visible one is drawn too. The list must have a window here.
    for (int row = list.first.row; row <= LST_Rows(list) && top <= inside.bottom; ++row) {
        const int height = LST_RowHeight(list, row);
        int left = inside.left;
        for (int column = list.first.column; column <= LST_Columns(list) && left <= inside.right; ++column) {
            const int width = LST_ColumnWidth(list, column);
            paint_cell(list, {column, row}, Rect::sized(left, top, width, height), inside);
            left += width;
        }
        top += height;
    }
}

List& LST_Get(Window& window, int item)
{
    static List stand_in;
    const Item* found = find_item(window, item);
    return found && found->list ? *found->list : stand_in = List();
}

ListStyle LST_GetStyle(const List& list)
{
    return list.style;
}

void LST_SetStyle(List& list, const ListStyle& style)
{
    list.style = style;
    list.dirty = true;
}

int LST_Columns(const List& list)
{
    return static_cast<int>(list.widths.size());
}

int LST_Rows(const List& list)
{
    return static_cast<int>(list.rows.size());
}

void LST_AddColumns(List& list, int after, int count)
{
    insert_after(list.widths, after, count, kDefaultColumnWidth);
    // Every row must keep as many cells as there are widths, since cell_at checks the column
    // against the widths alone. Equal lengths also make the same arguments clamp to the same
    // place.
    for (ListRow& row : list.rows)
        insert_after(row.cells, after, count, {});
    list.dirty = true;
}

void LST_AddRows(List& list, int after, int count)
{
    insert_after(list.rows, after, count, {.cells = std::vector<ListCell>(list.widths.size())});
    list.dirty = true;
}

void LST_DeleteColumns(List& list, int first, int count)
{
    erase_from(list.widths, first, count);
    for (ListRow& row : list.rows)
        erase_from(row.cells, first, count);
    // The first cell may have pointed at a deleted column; scrolling to it again clamps it into
    // the table.
    LST_ScrollTo(list, list.first);
    list.dirty = true;
}

void LST_DeleteRows(List& list, int first, int count)
{
    erase_from(list.rows, first, count);
    LST_ScrollTo(list, list.first);
    list.dirty = true;
}

void LST_Resize(List& list, int columns, int rows)
{
    // Deleting starts just behind the wanted size and does nothing if the table is not larger.
    // Going from 3 columns to 5, the deletion from 6 on is skipped and 2 are added after the
    // third. Columns are settled before rows are added, so new rows get the final number of cells.
    LST_DeleteRows(list, rows + 1, LST_Rows(list));
    LST_DeleteColumns(list, columns + 1, LST_Columns(list));
    LST_AddColumns(list, LST_Columns(list), columns - LST_Columns(list));
    LST_AddRows(list, LST_Rows(list), rows - LST_Rows(list));
}

int LST_ColumnWidth(const List& list, int column)
{
    return column >= 1 && column <= LST_Columns(list) ? list.widths[column - 1] : 0;
}

void LST_SetColumnWidth(List& list, int column, int width)
{
    if (column >= 1 && column <= LST_Columns(list))
        change(list, list.widths[column - 1], std::max(width, 0));
}

int LST_RowHeight(const List& list, int row)
{
    const int height = row >= 1 && row <= LST_Rows(list) ? list.rows[row - 1].height : 0;
    // A stored height of zero or less means the default, one line of the list's font plus padding.
    // Rows outside the table get it too.
    return height > 0 ? height : FONT_GetFontInfo(list.style.font).height + kRowPadding;
}

void LST_SetRowHeight(List& list, int row, int height)
{
    if (row >= 1 && row <= LST_Rows(list))
        change(list, list.rows[row - 1].height, height);
}

// The reference is to the cell's own string, so it lasts only until that cell is changed or
// removed. A cell outside the table yields a shared empty string.
const std::string& LST_GetText(const List& list, Cell cell)
{
    static const std::string none;
    const ListCell* found = cell_at(list, cell);
    return found ? found->text : none;
}

void LST_SetText(List& list, Cell cell, std::string_view text)
{
    if (ListCell* found = cell_at(list, cell))
        change(list, found->text, std::string(text));
}

std::uint8_t LST_GetFlags(const List& list, Cell cell)
{
    const ListCell* found = cell_at(list, cell);
    return found ? found->flags : 0;
}

void LST_SetFlags(List& list, Cell cell, std::uint8_t flags, std::uint8_t mask)
{
    if (ListCell* found = cell_at(list, cell))
        change(list, found->flags, static_cast<std::uint8_t>((found->flags & ~mask) | (flags & mask)));
}

void LST_TurnOffFlags(List& list, std::uint8_t flags)
{
    for (ListRow& row : list.rows) {
        for (ListCell& cell : row.cells)
            change(list, cell.flags, static_cast<std::uint8_t>(cell.flags & ~flags));
    }
}

std::optional<Cell> LST_FindFlags(const List& list, std::uint8_t flags)
{
    for (int row = 1; row <= LST_Rows(list); ++row) {
        for (int column = 1; column <= LST_Columns(list); ++column) {
            // All the requested bits must be set. The search goes row by row, so the topmost match
            // wins, and then the leftmost.
            if ((LST_GetFlags(list, {column, row}) & flags) == flags)
                return Cell{column, row};
        }
    }
    return std::nullopt;
}

Rect LST_VisibleCells(const List& list)
{
    const Rect inside = inside_of(list);
    const int right =
        index_at(list, list.first.column, LST_Columns(list), inside.width() - 1, LST_ColumnWidth);
    const int bottom = index_at(list, list.first.row, LST_Rows(list), inside.height() - 1, LST_RowHeight);
    return {list.first.column, list.first.row, std::min(right, LST_Columns(list)),
            std::min(bottom, LST_Rows(list))};
}

// Positive numbers move the contents right and down, so the first cell goes back: from row 5, rows
// of -3 lead to row 8.
void LST_Scroll(List& list, int columns, int rows)
{
    LST_ScrollTo(list, {list.first.column - columns, list.first.row - rows});
}

void LST_ScrollTo(List& list, Cell first)
{
    change(list, list.first,
           Cell{std::clamp(first.column, 1, std::max(LST_Columns(list), 1)),
                std::clamp(first.row, 1, std::max(LST_Rows(list), 1))});
}

std::optional<Cell> LST_FindCell(const List& list, Point where)
{
    const Rect inside = inside_of(list);
    const Cell cell{
        index_at(list, list.first.column, LST_Columns(list), where.x - inside.left, LST_ColumnWidth),
        index_at(list, list.first.row, LST_Rows(list), where.y - inside.top, LST_RowHeight)};
    // Both tests are needed: a point left of or above the cells would be taken for the first cell,
    // and one behind the last column or row gives an index outside the table.
    return inside.contains(where) && cell_at(list, cell) ? std::optional(cell) : std::nullopt;
}

// Not clipped to the visible part. With the first column at 3 and widths of 64, column 1 starts
// 128 pixels left of the inner edge.
Rect LST_CellRect(const List& list, Cell cell)
{
    const Rect inside = inside_of(list);
    return Rect::sized(inside.left + offset_of(list, list.first.column, cell.column, LST_ColumnWidth),
                       inside.top + offset_of(list, list.first.row, cell.row, LST_RowHeight),
                       LST_ColumnWidth(list, cell.column), LST_RowHeight(list, cell.row));
}

int LST_TextWidth(const List& list, std::string_view text)
{
    int widest = 0;
    for (const std::string_view line : split(text, '\n')) {
        std::string shown(line);
        // The caret marker takes no room when drawn, so it must not count in the width either.
        // Cell margins are not included.
        std::erase(shown, kCaretMarker);
        widest = std::max(widest, WX_StringWidth(shown, list.style.font));
    }
    return widest;
}

void LST_SetDrawing(List& list, bool on)
{
    list.drawing = on;
}

void LST_Invalidate(List& list)
{
    list.dirty = true;
}

} // namespace tracova
