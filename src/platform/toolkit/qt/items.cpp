/*
 * Implements the item side of dialogs on Qt widgets: an item is looked up by its number in a
 * window, and reads or changes go to the widget that stands for it. The order of the window's
 * items matters, since it decides which item a point hits and where a new grid item is placed.
 * Text lives in two places: text fields are read back from their widgets, while other kinds answer
 * from the text stored in the item. Lists and areas are drawn by the program, so moving, showing
 * or hiding one also marks the window dirty. Adding an item first removes any that has the same
 * number.
 */
#include "platform/system/program_faults.h"
#include "platform/system/qt_text.h"
#include "platform/toolkit/qt/toolkit.h"
#include "platform/toolkit/qt/widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <fmt/core.h>

namespace tracova {
namespace {

/// What a field needs beside its text: the frame and the caret, or the arrow.
constexpr int kEditPadding = 16;
constexpr int kChoicePadding = 36;

// The program paints these kinds itself, so a change of place or visibility has to set the
// window's dirty flag as well as change the widget.
bool is_drawn_by_program(const Item& item)
{
    return item.kind == ItemKind::List || item.kind == ItemKind::Area;
}

QTextCursor cursor_over(const QPlainTextEdit& view, TextRange range)
{
    // The character count includes the closing paragraph mark, so the last valid position is one
    // less. With the text abc the count is 4 and last is 3, and a range of 2 to 99 selects just
    // the c. An empty document gives 0.
    const int last = view.document()->characterCount() - 1;
    QTextCursor cursor(view.document());
    cursor.setPosition(std::clamp(range.start, 0, last));
    // The first call set both anchor and caret; keeping the anchor here is what turns the move
    // into a selection.
    cursor.setPosition(std::clamp(range.end, 0, last), QTextCursor::KeepAnchor);
    return cursor;
}

void set_view_text(QPlainTextEdit& view, const QString& text)
{
    // A text that is printed anew after each edit must not jump back to its top.
    const int top = view.verticalScrollBar()->value();
    // Setting equal text again would still reset the caret, the selection and the undo history.
    if (view.toPlainText() != text)
        view.setPlainText(text);
    // The scroll bar limits the value to its new range, so a text that became shorter ends up at
    // its last position.
    view.verticalScrollBar()->setValue(top);
}

// Puts the text on the widget only; DLG_SetText stores it in the item. The static casts rely on
// the kind and the widget's class agreeing. For a picture the text is what BM_Load takes, and if
// loading fails the former image stays.
void show_text(Item& item, std::string_view text)
{
    QWidget* widget = item.widget;
    switch (item.kind) {
    case ItemKind::Label: static_cast<QLabel*>(widget)->setText(label_to_qt(text)); break;
    case ItemKind::Button:
    case ItemKind::Check:
    case ItemKind::Radio: static_cast<QAbstractButton*>(widget)->setText(label_to_qt(text)); break;
    case ItemKind::Edit: static_cast<QLineEdit*>(widget)->setText(to_qt(text)); break;
    case ItemKind::Choice: static_cast<QComboBox*>(widget)->setItemText(0, to_qt(text)); break;
    case ItemKind::TextView: set_view_text(*static_cast<QPlainTextEdit*>(widget), to_qt(text)); break;
    case ItemKind::Group: static_cast<QGroupBox*>(widget)->setTitle(label_to_qt(text)); break;
    case ItemKind::Picture:
        if (const Bitmap picture = BM_Load(text))
            static_cast<QLabel*>(widget)->setPixmap(QPixmap::fromImage(picture.data->image));
        break;
    default: break;
    }
}

// Only ever raises the minimum width, so repeated calls settle on the widest request.
void widen(QWidget& widget, int width)
{
    widget.setMinimumWidth(std::max(widget.minimumWidth(), width));
}

Item& replace_item(Window& window, int number, const ItemSpec& spec)
{
    // Must come first, as two items with one number would make lookups find the older. It does
    // nothing when the number is free.
    DLG_RemoveItem(window, number);
    return make_item(window, number, spec);
}

} // namespace

QString label_to_qt(std::string_view text)
{
    // Literal ampersands are doubled before the marker becomes a single one. In the other order
    // the mnemonic's own ampersand would be doubled too, and Qt would show it instead of
    // underlining a letter.
    return to_qt(text).replace('&', "&&").replace(kMnemonicMarker, '&');
}

Item* find_item(const Window& window, int number)
{
    const auto found = std::ranges::find(window.items, number, &Item::number);
    return found == window.items.end() ? nullptr : found->get();
}

// For callers that name an item the dialog ought to have: a missing one is reported as a program
// fault. The result can still be null, so callers test it; find_item is the silent form.
Item* required_item(const Window& window, int number)
{
    Item* found = find_item(window, number);
    if (!found)
        program_fault(fmt::format("dialog {} has no item {}", static_cast<int>(window.id), number));
    return found;
}

bool DLG_HasItem(const Window& window, int item)
{
    return find_item(window, item) != nullptr;
}

int DLG_FindItem(const Window& window, Point where)
{
    // Backwards, as a group comes before the items in it.
    for (auto item = window.items.rbegin(); item != window.items.rend(); ++item) {
        const int number = (*item)->number;
        // Zero is the answer for no hit, so items numbered zero or below are passed over. The
        // cheap test of the number also comes before the two lookups.
        if (number > 0 && DLG_IsVisible(window, number) && DLG_GetRect(window, number).contains(where))
            return number;
    }
    return 0;
}

std::string DLG_GetText(const Window& window, int item)
{
    // The user may have typed since the last DLG_SetText, so the two text widgets are asked
    // directly. Other kinds return the stored text, which still has its mnemonic markers and not
    // Qt's ampersands.
    if (const auto* field = item_widget<QLineEdit>(window, item))
        return from_qt(field->text());
    if (const auto* view = item_widget<QPlainTextEdit>(window, item))
        return from_qt(view->toPlainText());
    const Item* found = required_item(window, item);
    return found ? found->text : "";
}

void DLG_SetText(Window& window, int item, std::string_view text)
{
    if (Item* found = required_item(window, item)) {
        show_text(*found, text);
        found->text = std::string(text);
        // New text makes an earlier caret position meaningless; DLG_SetSelection sets the flag
        // again for a line field.
        found->caret_placed = false;
    }
}

bool DLG_IsChecked(const Window& window, int item)
{
    const auto* button = item_widget<QAbstractButton>(window, item);
    return button && button->isChecked();
}

void DLG_SetChecked(Window& window, int item, bool checked)
{
    auto* button = item_widget<QAbstractButton>(window, item);
    if (!button)
        return;
    const Item& chosen = *required_item(window, item);
    // Radio buttons exclude each other by radio_set, whatever their parent widgets are. The loop
    // clears the chosen button too, which is why its own state is set afterwards. Check boxes, and
    // any call that unchecks, leave the other items alone.
    for (const auto& other : window.items) {
        if (checked && chosen.kind == ItemKind::Radio && other->kind == ItemKind::Radio &&
            other->radio_set == chosen.radio_set)
            static_cast<QAbstractButton*>(other->widget)->setChecked(false);
    }
    button->setChecked(checked);
}

bool DLG_IsEnabled(const Window& window, int item)
{
    const auto* widget = item_widget<QWidget>(window, item);
    return widget && widget->isEnabled();
}

void DLG_SetEnabled(Window& window, int item, bool enabled)
{
    const OwnDoing own;
    if (auto* widget = item_widget<QWidget>(window, item))
        widget->setEnabled(enabled);
}

bool DLG_IsVisible(const Window& window, int item)
{
    // Not `isVisibleTo`: a widget of a window that has never been shown would count as hidden.
    const QWidget* widget = item_widget<QWidget>(window, item);
    // An item counts as visible only if neither it nor any parent below the surface was hidden on
    // purpose. Qt also reports a widget as hidden before its first show, so the explicit flag must
    // be set as well. A missing widget, or one whose parents never lead to the surface, ends the
    // loop with null and gives false.
    for (; widget && widget != window.surface; widget = widget->parentWidget()) {
        if (widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return false;
    }
    return widget != nullptr;
}

void DLG_SetVisible(Window& window, int item, bool visible)
{
    Item* found = required_item(window, item);
    if (!found)
        return;
    // Compares with the old state, so it has to run before setVisible below.
    if (DLG_IsVisible(window, item) != visible && is_drawn_by_program(*found))
        window.dirty = true;
    const OwnDoing own;
    found->widget->setVisible(visible);
}

void DLG_SetTextColour(Window& window, int item, Colour colour)
{
    auto* widget = item_widget<QWidget>(window, item);
    if (!widget)
        return;
    QPalette palette = widget->palette();
    // Widget classes take their text colour from different roles, so all three are set. The
    // disabled colour group is left as it was, which keeps a disabled item looking disabled.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, QColor::fromRgb(colour));
        palette.setColor(QPalette::Inactive, role, QColor::fromRgb(colour));
    }
    widget->setPalette(palette);
}

Rect DLG_GetRect(const Window& window, int item)
{
    const auto* widget = item_widget<QWidget>(window, item);
    if (!widget)
        return {};
    // Layout changes are applied late by Qt; without this the rectangle could be the one from
    // before an item was added or widened.
    if (QLayout* layout = window.surface->layout())
        layout->activate();
    return from_qt(QRect(widget->mapTo(window.surface, QPoint()), widget->size()));
}

void DLG_SetRect(Window& window, int item, Rect rect)
{
    Item* found = required_item(window, item);
    if (!found || found->widget->geometry() == to_qt(rect))
        return;
    // Limits left by DLG_SetWidth, such as an edit's fixed width, would otherwise cut the new
    // rectangle down to the old size.
    found->widget->setMinimumSize(0, 0);
    found->widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    found->widget->setGeometry(to_qt(rect));
    window.dirty |= is_drawn_by_program(*found);
}

Size DLG_NaturalSize(const Window& window, int item)
{
    const auto* widget = item_widget<QWidget>(window, item);
    if (!widget)
        return {};
    // The minimum raises the hint first and the maximum caps it last. With a hint of 80 and a
    // width fixed at 200, both limits are 200 and so is the result.
    const QSize size = widget->sizeHint().expandedTo(widget->minimumSize()).boundedTo(widget->maximumSize());
    return {size.width(), size.height()};
}

void DLG_SetWidth(Window& window, int item, int characters)
{
    const Item* found = required_item(window, item);
    if (!found)
        return;
    // A short field may be all capitals, which are wider than digits.
    const QFontMetrics metrics = found->widget->fontMetrics();
    // If B is 9 pixels wide, 10 characters need 90, and an edit is fixed at 90 + 16 = 106. From 17
    // characters on the digit is the measure. Choices, labels and buttons get a minimum only, so
    // longer content can still widen them; other kinds are unaffected.
    const int width = characters * metrics.horizontalAdvance(characters <= 16 ? 'B' : '0');
    if (found->kind == ItemKind::Edit)
        found->widget->setFixedWidth(width + kEditPadding);
    else if (found->kind == ItemKind::Choice)
        found->widget->setMinimumWidth(width + kChoicePadding);
    else if (found->kind == ItemKind::Label || found->kind == ItemKind::Button)
        found->widget->setMinimumWidth(width);
}

void DLG_SetDefault(Window& window, int item)
{
    window.default_item = item;
}

void DLG_SetCancel(Window& window, int item)
{
    window.cancel_item = item;
}

void DLG_SetAction(Window& window, int item, ActionProc action)
{
    if (Item* found = required_item(window, item))
        found->action = action;
}

// Push buttons only: Qt's check boxes and radio buttons do not derive from QPushButton.
bool DLG_IsButton(const Window& window, int item)
{
    return item_widget<QPushButton>(window, item) != nullptr;
}

void DLG_SetPicture(Window& window, int item, std::string_view picture)
{
    if (auto* field = item_widget<EditField>(window, item))
        field->set_picture(picture);
}

TextRange DLG_GetSelection(const Window& window, int item)
{
    if (const auto* view = item_widget<QPlainTextEdit>(window, item))
        return {view->textCursor().selectionStart(), view->textCursor().selectionEnd()};
    const auto* field = item_widget<QLineEdit>(window, item);
    if (!field)
        return {};
    // Without a selection QLineEdit reports a start of -1, so the caret's position is returned as
    // an empty range instead.
    if (field->hasSelectedText())
        return {field->selectionStart(), field->selectionEnd()};
    return {field->cursorPosition(), field->cursorPosition()};
}

void DLG_SetSelection(Window& window, int item, TextRange range)
{
    if (auto* view = item_widget<QPlainTextEdit>(window, item)) {
        view->setTextCursor(cursor_over(*view, range));
    } else if (auto* field = item_widget<QLineEdit>(window, item)) {
        const int start = std::clamp(range.start, 0, static_cast<int>(field->text().size()));
        // This also drops any former selection, so an empty range just places the caret. In hello,
        // a range of 1 to 4 puts it at 1 and then selects 3 characters, ell.
        field->setCursorPosition(start);
        if (range.end != start)
            field->setSelection(start, range.end - start);
        find_item(window, item)->caret_placed = true;
    }
}

int DLG_OffsetAt(const Window& window, int item, Point where)
{
    const QPoint point(where.x, where.y);
    if (const auto* view = item_widget<QPlainTextEdit>(window, item)) {
        // Qt finds the nearest gap between characters; the gap before the one hit is half a character left.
        const QPoint half(view->fontMetrics().horizontalAdvance('0') / 2, 0);
        // With digits 8 pixels wide, a point 5 pixels into a character lies nearer to the gap
        // after it; moved 4 to the left it is 1 pixel in, and the gap before it is found. Qt
        // expects viewport coordinates here, hence the mapping from the surface.
        return view->cursorForPosition(view->viewport()->mapFrom(window.surface, point - half)).position();
    }
    auto* field = item_widget<QLineEdit>(window, item);
    return field ? field->cursorPositionAt(field->mapFrom(window.surface, point)) : 0;
}

// Works for text views only and gives an empty rectangle otherwise. An offset outside the text is
// clamped by cursor_over, and the width is that of a digit whatever character stands there.
Rect DLG_CharacterRect(const Window& window, int item, int offset)
{
    const auto* view = item_widget<QPlainTextEdit>(window, item);
    if (!view)
        return {};
    const QRect caret = view->cursorRect(cursor_over(*view, {offset, offset}));
    const QPoint corner = view->viewport()->mapTo(window.surface, caret.topLeft());
    return Rect::sized(corner.x(), corner.y(), view->fontMetrics().horizontalAdvance('0'), caret.height());
}

void DLG_ReplaceText(Window& window, int item, TextRange range, std::string_view text)
{
    if (auto* view = item_widget<QPlainTextEdit>(window, item)) {
        QTextCursor cursor = cursor_over(*view, range);
        // Inserting replaces what the cursor selects: an empty range purely inserts, and empty
        // text purely deletes. The cursor ends behind the new text and is then made the view's
        // own.
        cursor.insertText(to_qt(text));
        view->setTextCursor(cursor);
    }
}

void DLG_SetMenu(Window& window, int item, MenuId menu)
{
    Item* found = required_item(window, item);
    if (!found)
        return;
    found->menu = menu;
    // Room for every entry, so that the dialog keeps its size when another is chosen.
    for (int position = 1; position <= MENU_ItemCount(menu); ++position) {
        const QString text = to_qt(plain_menu_text(MENU_GetItem(menu, position).text));
        widen(*found->widget, found->widget->fontMetrics().horizontalAdvance(text) + kChoicePadding);
    }
}

void DLG_SetEntries(Window& window, int item, const std::vector<std::string>& entries)
{
    auto* list = item_widget<QListWidget>(window, item);
    if (!list)
        return;
    // Clearing and filling would otherwise send selection signals as if the user had picked
    // something.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const std::string& entry : entries)
        list->addItem(to_qt(entry));
    widen(*list, list->sizeHintForColumn(0) + kEditPadding + kScrollBarThickness);
}

// Gives zero-based entry numbers in ascending order, or an empty vector if the item is not a list.
std::vector<int> DLG_GetPicked(const Window& window, int item)
{
    std::vector<int> picked;
    const auto* list = item_widget<QListWidget>(window, item);
    for (int entry = 0; list && entry < list->count(); ++entry) {
        if (list->item(entry)->isSelected())
            picked.push_back(entry);
    }
    return picked;
}

void DLG_SetPicked(Window& window, int item, int entry)
{
    if (auto* list = item_widget<QListWidget>(window, item)) {
        const QSignalBlocker quiet(list);
        list->setCurrentRow(entry, QItemSelectionModel::ClearAndSelect);
    }
}

void DLG_SetMultiple(Window& window, int item, bool multiple)
{
    if (auto* list = item_widget<QListWidget>(window, item))
        list->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection
                                        : QAbstractItemView::SingleSelection);
}

ScrollRange SCRLBR_GetRange(const Window& window, int item)
{
    const auto* bar = item_widget<QScrollBar>(window, item);
    return bar ? ScrollRange{bar->minimum(), bar->maximum(), bar->pageStep()} : ScrollRange{.page = 0};
}

void SCRLBR_SetRange(Window& window, int item, ScrollRange range)
{
    if (auto* bar = item_widget<QScrollBar>(window, item)) {
        bar->setRange(range.minimum, range.maximum);
        // A page of at least 1 keeps paging from standing still.
        bar->setPageStep(std::max(range.page, 1));
    }
}

int SCRLBR_GetValue(const Window& window, int item)
{
    const auto* bar = item_widget<QScrollBar>(window, item);
    return bar ? bar->value() : 0;
}

void SCRLBR_SetValue(Window& window, int item, int value)
{
    // The thumb belongs to the user while it is being dragged.
    if (auto* bar = item_widget<QScrollBar>(window, item); bar && !bar->isSliderDown())
        bar->setValue(value);
}

// Turns a scroll action into a new value and returns what the bar really holds. The bar limits it
// to its range: at 95 of 100 with a page of 10, PageDown gives 100. Other actions have a step of 0
// and return the current value, and while the thumb is dragged the step is ignored.
int SCRLBR_Update(Window& window, int item, ItemAction action)
{
    const int page = SCRLBR_GetRange(window, item).page;
    int step = 0;
    switch (action) {
    case ItemAction::LineUp: step = -1; break;
    case ItemAction::LineDown: step = 1; break;
    case ItemAction::PageUp: step = -page; break;
    case ItemAction::PageDown: step = page; break;
    default: break;
    }
    SCRLBR_SetValue(window, item, SCRLBR_GetValue(window, item) + step);
    return SCRLBR_GetValue(window, item);
}

void DLG_AddItem(Window& window, int item, const ItemSpec& spec, GridPlace place)
{
    const auto* grid = item_widget<QWidget>(window, place.grid);
    auto* layout = grid ? dynamic_cast<QGridLayout*>(grid->layout()) : nullptr;
    // Tested before the replacement, so a wrong grid number leaves an existing item untouched.
    if (!layout)
        return;
    QWidget* widget = replace_item(window, item, spec).widget;
    // Qt makes the widget a child of the grid's widget here, and in_grid and place_of below depend
    // on that.
    layout->addWidget(widget, place.row, place.column, 1, place.column_span,
                      spec.kind == ItemKind::Edit ? Qt::AlignLeft : Qt::Alignment());
    widget->show();

    // Tab visits it where it stands in its grid, row by row, and not behind the dialog's buttons.
    auto& items = window.items;
    const auto place_of = [&](const Item& other) {
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        layout->getItemPosition(layout->indexOf(other.widget), &row, &column, &rows, &columns);
        return std::pair(row, column);
    };
    const auto in_grid = [&](const auto& other) { return other->widget->parentWidget() == grid; };
    // Relies on make_item having appended the new item. It is taken out before the search, so that
    // no iterator is invalidated and it is not compared with itself.
    std::unique_ptr<Item> added = std::move(items.back());
    items.pop_back();
    auto at = std::ranges::find(items, grid, [](const auto& other) { return other->widget; });
    at = at == items.end() ? at : std::next(at);
    // Pairs compare by row, then by column. With items at (0,0), (0,1) and (2,0), a new one at
    // (1,0) goes in after (0,1). The walk ends at the first item that is not a direct child of the
    // grid.
    while (at != items.end() && in_grid(*at) && place_of(**at) < place_of(*added))
        ++at;
    items.insert(at, std::move(added));
}

void DLG_AddItem(Window& window, int item, const ItemSpec& spec, Rect rect)
{
    const Item& added = replace_item(window, item, spec);
    DLG_SetRect(window, added.number, rect);
    // Shown only after it has its rectangle, so it does not appear elsewhere first.
    added.widget->show();
}

// An unknown number is ignored rather than reported, which lets replace_item call this for new
// items.
void DLG_RemoveItem(Window& window, int item)
{
    const auto found = std::ranges::find(window.items, item, &Item::number);
    if (found == window.items.end())
        return;
    // Needs the item to be in the window still, so it precedes the erase. Hiding also takes the
    // widget off the screen at once, because deleteLater waits for the event loop and a group's
    // widget is kept.
    DLG_SetVisible(window, item, false);
    // A group's widget must stay, as it owns those of the items in it.
    if ((*found)->kind != ItemKind::Group && (*found)->kind != ItemKind::Grid)
        (*found)->widget->deleteLater();
    window.items.erase(found);
}

} // namespace tracova
