/*
 * Derives all that the console window shows from its ConsoleRecord and paints it. After a change
 * to the record, refresh_console sets the controls, lays out the button bar and then the text with
 * its scroll bars, and invalidates the window; drive_drawproc paints from the item rectangles that
 * this layout left behind. The layout also writes back to the record, because the number of
 * visible rows and columns follows from the window's size. Drawing and hit testing share the same
 * cell geometry, and the caret's look is kept in one static object instead of the record.
 */
#include "exerciser/pci/console_view.h"

#include "exerciser/console/reports.h"
#include "exerciser/console/selection.h"
#include "exerciser/console/text.h"
#include "exerciser/form.h"
#include "exerciser/hex_text.h"
#include "platform/toolkit/canvas.h"
#include "shell/documents.h"

#include <algorithm>
#include <utility>

namespace tracova {
namespace {

using namespace console_item;

constexpr int kFewestRows = 4;
// Blank pixels left of column 0. place_text, cells and console_position_at all count with it and
// must agree, or clicks would land beside the drawn characters.
constexpr int kTextMargin = 2;
constexpr int kGap = 4;
constexpr Colour kButtonBarColour = 0x80EFEFEF;

/// Kept in `WindowHub::flags`: the menu bar was last built for a console that takes no commands.
constexpr std::uint16_t kMenusGreyed = 1;

// The Quit button's natural height stands for the whole row, with one gap above it and one below.
int button_bar_height(const Window& window)
{
    return DLG_NaturalSize(window, Quit).height + 2 * kGap;
}

// Rectangles include their last row and column, hence the + 1: with a client bottom of 299 and a
// bar height of 28, the top is 272, and rows 272 to 299 make 28.
Rect button_bar(const Window& window)
{
    Rect bar = WND_ClientRect(window);
    bar.top = bar.bottom + 1 - button_bar_height(window);
    return bar;
}

void place_buttons(Window& window)
{
    const Rect bar = button_bar(window).inset(kGap, kGap);
    int left = bar.left;
    // The order of this list is the order on the screen, from left to right.
    for (const int item : {AddressLabel, Address, Previous, Same, Next, Quit}) {
        const int width = DLG_NaturalSize(window, item).width;
        DLG_SetRect(window, item, Rect::sized(left, bar.top, width, bar.height()));
        left += width + kGap;
    }
}

// `limit` is the furthest scroll position, so a limit of 0 means that everything fits and the bar
// is hidden.
void place_scroll_bar(Window& window, int item, Rect rect, int limit, int page, int value)
{
    DLG_SetVisible(window, item, limit > 0);
    DLG_SetRect(window, item, rect);
    SCRLBR_SetRange(window, item, {0, limit, page});
    SCRLBR_SetValue(window, item, value);
}

// Fits the text area above the button bar, takes off room for scroll bars, and tells the record
// when its visible size has changed.
void place_text(Window& window, ConsoleRecord& record)
{
    const FontInfo font = FONT_GetFontInfo();
    Rect text = WND_ClientRect(window);
    text.bottom -= button_bar_height(window);
    // Reads `text` by reference, so each call measures the width as it is by then, also after the
    // vertical bar has been taken off.
    const auto columns = [&] { return (text.width() - kTextMargin) / font.char_width; };

    // Each bar takes room that may call for the other.
    const int height_below_bar = text.height() - kScrollBarThickness;
    const bool narrow = columns() < kConsoleColumns;
    if (record.cursor.line >= (narrow ? height_below_bar : text.height()) / font.height)
        text.right -= kScrollBarThickness;
    // Measured again, because the vertical bar may just have made the text too narrow. The reverse
    // needs no second look, as that bar is then already there.
    if (columns() < kConsoleColumns)
        text.bottom -= kScrollBarThickness;

    const int rows = text.height() / font.height;
    // Must come before the scroll limit and the bars' values are taken from the record, which
    // would otherwise describe the old size.
    if (columns() != record.visible_columns || rows != record.visible_rows)
        resize_view(record, columns(), rows);

    const ConsolePosition limit = scroll_limit(record);
    DLG_SetRect(window, Text, text);
    place_scroll_bar(window, VerticalBar,
                     Rect::sized(text.right + 1, text.top, kScrollBarThickness, text.height()), limit.line,
                     record.visible_rows, record.scroll.line);
    place_scroll_bar(window, HorizontalBar,
                     Rect::sized(text.left, text.bottom + 1, text.width(), kScrollBarThickness), limit.column,
                     record.visible_columns, record.scroll.column);
}

void show_controls(Window& window, const ConsoleRecord& record)
{
    // A prompt that takes an address decides how many digits the box shows. Its present value is
    // kept and written anew in that width; text that is no hex number becomes 0. At other prompts
    // the box stays as it is.
    if (const auto size = prompt_address_size(record.prompt_mode)) {
        const int digits = address_digits(*size);
        show_hex_digits(window, Address, digits, parse_hex(DLG_GetText(window, Address)).value_or(0));
        DLG_SetWidth(window, Address, digits + 1);
    }

    const PromptControls controls = prompt_controls(record);
    const std::pair<int, bool> states[] = {{AddressLabel, controls.address},
                                           {Address, controls.address},
                                           {Previous, controls.previous_and_same},
                                           {Same, controls.previous_and_same},
                                           {Next, controls.next},
                                           {Quit, controls.quit}};
    for (const auto& [item, enabled] : states) {
        // The focus moves to the text before its item is disabled, so that the keyboard is not
        // left with a dead control.
        if (!enabled && DLG_GetFocus(window) == item)
            DLG_SetFocus(window, Text);
        DLG_SetEnabled(window, item, enabled);
    }
}

/// The cells of a line from one column up to another.
Rect cells(const ConsoleRecord& record, int line, int from, int to)
{
    const FontInfo font = FONT_GetFontInfo();
    // With the view scrolled to column 10 and characters 8 pixels wide, columns 12 to 15 start at
    // 2 + 2 * 8 = 18 and are 24 wide. Columns scrolled out on the left get negative places, which
    // the clip of drive_drawproc cuts off.
    return Rect::sized(kTextMargin + (from - record.scroll.column) * font.char_width,
                       (line - record.scroll.line) * font.height, (to - from) * font.char_width, font.height);
}

/// The first selected column of a line and the one behind the last; equal when none is selected.
std::pair<int, int> selected_columns(const ConsoleRecord& record, int line)
{
    const auto range = ordered_selection(record);
    if (!range || line < range->from.line || line > range->to.line)
        return {0, 0};
    const bool to_the_end = line < range->to.line || range->to.column == kLastConsoleColumn;
    return {line == range->from.line ? range->from.column : 0,
            to_the_end ? kConsoleColumns : range->to.column};
}

void draw_line(Canvas& canvas, const ConsoleRecord& record, int line)
{
    const auto draw = [&](int from, int to, Colour colour) {
        const Rect place = cells(record, line, from, to);
        canvas.colour = colour;
        canvas.text({place.left, place.top + FONT_GetFontInfo().ascent},
                    console_line(record, line)
                        .substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
    };
    // The whole line is drawn in black first; the selected part is then filled over and drawn
    // again in white.
    draw(0, kConsoleColumns, kBlack);
    if (const auto [from, to] = selected_columns(record, line); from < to) {
        canvas.fill(cells(record, line, from, to), kDarkBlue);
        draw(from, to, kWhite);
    }
}

// Inverts what is already painted, so it must run after the text. In insert mode the caret is the
// two lowest pixel rows of the cell, in overtype mode the whole cell.
void draw_caret(Canvas& canvas, const ConsoleRecord& record)
{
    Rect cell = cells(record, record.caret.line, record.caret.column, record.caret.column + 1);
    if (console_caret().insert_mode)
        cell.top = cell.bottom - 1;
    canvas.invert(cell);
}

// Rounds down for a positive divisor, where plain division would round towards zero: -1 by 8 gives
// (-1 - 8 + 1) / 8 = -1, not 0. Without it, points just outside the text would count as its first
// column or row.
int floor_divide(int value, int divisor)
{
    return (value < 0 ? value - divisor + 1 : value) / divisor;
}

} // namespace

ConsoleCaret& console_caret()
{
    static ConsoleCaret caret;
    return caret;
}

// The hub owns the record, so the pointer must not be kept beyond the life of the window.
ConsoleRecord* console_of(Window* window)
{
    const WindowHub* hub = hub_of(window);
    return hub ? hub->console.get() : nullptr;
}

void refresh_console(Window& window)
{
    ConsoleRecord* record = console_of(&window);
    if (!record)
        return;
    show_controls(window, *record);
    place_buttons(window);
    place_text(window, *record);
    set_exerciser_title(window);
    WND_Invalidate(window);

    WindowHub* hub = hub_of(window);
    const std::uint16_t menus = accepts_commands(*record) ? 0 : kMenusGreyed;
    // The flag is updated even for a window in the background, but the menu bar is rebuilt just
    // for the front one. A background console gets its menu bar from drive_activateproc when it
    // comes forward.
    if (std::exchange(hub->flags, menus) != menus && WND_Front() == &window)
        menubar_adjust(&window, hub);
}

void set_exerciser_title(Window& window)
{
    const ConsoleRecord* record = console_of(&window);
    if (record && WND_GetTitle(window) != console_title(*record))
        WND_SetTitle(window, console_title(*record));
}

// The reverse of `cells`. With the view at column 10, a point at x = 0 lies in the margin and
// gives column 9.
ConsolePosition console_position_at(const ConsoleRecord& record, Point where)
{
    const FontInfo font = FONT_GetFontInfo();
    return {record.scroll.column + floor_divide(where.x - kTextMargin, font.char_width),
            record.scroll.line + floor_divide(where.y, font.height)};
}

// The least height leaves four rows of text with the horizontal bar and the button bar below them.
void drive_resizeproc(Window& window)
{
    const int text_height = kFewestRows * FONT_GetFontInfo().height + kScrollBarThickness;
    WND_SetMinimumSize(window, {4 * kScrollBarThickness, text_height + button_bar_height(window)});
    refresh_console(window);
}

void drive_drawproc(Window& window)
{
    const ConsoleRecord* record = console_of(&window);
    if (!record)
        return;
    Canvas canvas(window);
    const Rect text = DLG_GetRect(window, Text);
    const Rect bar = button_bar(window);
    canvas.fill(WND_ClientRect(window), kButtonBarColour);
    canvas.erase(text);
    canvas.colour = kGrey;
    canvas.line({bar.left, bar.top}, {bar.right, bar.top});

    canvas.clip = text;
    // One line more than fits in full, so that a partly visible row at the bottom is drawn too;
    // the clip trims it. Nothing beyond the cursor's line is drawn.
    const int last_line = std::min(record->scroll.line + record->visible_rows, record->cursor.line);
    for (int line = record->scroll.line; line <= last_line; ++line)
        draw_line(canvas, *record, line);
    if (console_caret().lit && DLG_GetFocus(window) != Address)
        draw_caret(canvas, *record);
}

} // namespace tracova
