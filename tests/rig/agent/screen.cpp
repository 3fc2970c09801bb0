/*
 * Turns a test's words for a place on the screen into a widget and a point inside it, and paints
 * the whole screen into one picture. find_spot() goes by the first word of the target and passes
 * the rest to a helper for menus, buttons, cells, text, list entries or parts of the desktop. A
 * target that cannot be reached at the moment is thrown as a Refusal with its reason. Nothing is
 * cached: a lookup reads the widgets and the toolkit's windows anew, so a spot holds until the
 * screen next changes.
 */
#include "rig/agent/screen.h"

#include "platform/system/qt_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>

namespace tracova {
namespace {

Spot middle_of(QWidget* widget, const std::string& name)
{
    // A null widget counts as hidden, so callers may pass on what they found without a check.
    if (!widget || !widget->isVisible())
        throw Refusal{name + " does not show"};
    if (!widget->isEnabled())
        throw Refusal{name + " is disabled"};
    // The text of a check box or radio button may end before its middle.
    const auto* button = dynamic_cast<QAbstractButton*>(widget);
    const QPoint middle = widget->rect().center();
    // A check box of 200 by 20 pixels gives (8, 9), where a plain button of that size gives (99,
    // 9).
    return {widget, button && button->isCheckable() ? QPoint(8, middle.y()) : middle};
}

Spot in_window(Rect rect)
{
    return {the_window().surface, to_qt(rect).center()};
}

Spot menu_spot(const std::string& text)
{
    QWidget* menu = open_menu_widget();
    auto* pop_up = dynamic_cast<QMenu*>(menu);
    // An open pop-up can be used even above a dialog. The menu bar cannot, as a dialog or blocked
    // input keeps the user from it.
    if (!pop_up && (input_blocked(nullptr) || front_dialog()))
        throw Refusal{"the menu bar is shut out"};
    for (QAction* action : menu->actions()) {
        // Both sides are stripped, so a test can write "Open" for an entry labelled
        // "&Open...\tCtrl+O".
        if (plain_label(action->text()) != plain_label(to_qt(text)))
            continue;
        if (!action->isEnabled())
            throw Refusal{text + " is disabled"};
        return {menu, (pop_up ? pop_up->actionGeometry(action)
                              : toolkit().desktop->menuBar()->actionGeometry(action))
                          .center()};
    }
    throw Refusal{"the menu has no " + text};
}

Spot button_spot(const std::string& text)
{
    // While a dialog is up, the search stays inside it, so a button of the same name in the window
    // behind is not found.
    const QWidget* parent = front_dialog() ? front_dialog() : the_window().surface;
    for (QAbstractButton* button : parent->findChildren<QAbstractButton*>()) {
        // Hidden namesakes are passed over and the first visible one counts. If that one is
        // disabled, middle_of() refuses it.
        if (button->isVisible() && plain_label(button->text()) == plain_label(to_qt(text)))
            return middle_of(button, text);
    }
    throw Refusal{"there is no button " + text};
}

Spot cell_spot(const Words& target)
{
    const List& list = the_list(target.at(1));
    // The column comes before the row: {"cell", "5", "2", "7"} is column 2, row 7 of item 5.
    const Cell cell{std::stoi(target.at(2)), std::stoi(target.at(3))};
    // Cutting the cell down to the item's own rectangle puts the click into the part that shows,
    // even if the list's edge runs through the cell.
    const QRect shown = to_qt(LST_CellRect(list, cell)) & to_qt(DLG_GetRect(the_window(), list.item));
    // A cell that is scrolled away can leave an empty intersection, whose centre means nothing, so
    // this check comes before the point is used.
    if (!LST_VisibleCells(list).contains({cell.column, cell.row}))
        throw Refusal{"the cell is out of view"};
    return in_window(from_qt(shown));
}

Spot text_spot(const Item& item, const std::string& text)
{
    const auto offset = DLG_GetText(the_window(), item.number).find(text);
    auto* view = dynamic_cast<QPlainTextEdit*>(item.widget);
    if (offset == std::string::npos || !view)
        throw Refusal{"the text is not there"};
    // A function rather than a value, because scrolling moves the character and its rectangle must
    // be asked for again.
    const auto where = [&] { return DLG_CharacterRect(the_window(), item.number, static_cast<int>(offset)); };
    // The scroll bar of a plain text edit counts lines, not pixels, so the number of the text's
    // block serves as its value. Text already in full view is left where it is.
    if (!to_qt(DLG_GetRect(the_window(), item.number)).contains(to_qt(where())))
        view->verticalScrollBar()->setValue(
            view->document()->findBlock(static_cast<int>(offset)).blockNumber());
    return in_window(where());
}

Spot entry_spot(const Item& item, const std::string& text)
{
    auto* list = dynamic_cast<QListWidget*>(item.widget);
    // An item that is no list widget skips the loop and ends in the refusal below.
    for (int row = 0; list && row < list->count(); ++row) {
        if (list->item(row)->text().trimmed() == to_qt(text).trimmed()) {
            // Scrolling has to come first, since visualItemRect() depends on the scroll position.
            // Its result is relative to the viewport, which is why the spot names that and not the
            // list.
            list->scrollToItem(list->item(row));
            return {list->viewport(), list->visualItemRect(list->item(row)).center()};
        }
    }
    throw Refusal{"the list has no " + text};
}

Spot desktop_spot(const std::string& name)
{
    if (input_blocked(nullptr))
        throw Refusal{"the desktop is shut out"};
    // Several widgets may bear one name, so the search goes on until one of them is visible.
    for (QWidget* widget : toolkit().desktop->findChildren<QWidget*>(to_qt(name))) {
        if (widget->isVisible())
            return middle_of(widget, name);
    }
    throw Refusal{name + " does not show"};
}

} // namespace

Window& the_window()
{
    Window* window = WND_FrontDialog() ? WND_FrontDialog() : toolkit().active;
    if (!window)
        throw Refusal{"there is no window"};
    return *window;
}

Item& the_item(const std::string& number)
{
    // A word that is no number makes std::stoi throw its own exception, not a Refusal.
    Item* item = find_item(the_window(), std::stoi(number));
    if (!item)
        throw Refusal{"the window has no item " + number};
    return *item;
}

List& the_list(const std::string& number)
{
    const Item& item = the_item(number);
    if (!item.list)
        throw Refusal{"item " + number + " is no list"};
    return *item.list;
}

QWidget* front_dialog()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return WND_FrontDialog() ? WND_FrontDialog()->surface : nullptr;
}

QWidget* open_menu_widget()
{
    // A pop-up that is not a menu fails the cast and leaves the menu bar as the answer.
    QWidget* pop_up = dynamic_cast<QMenu*>(QApplication::activePopupWidget());
    return pop_up ? pop_up : toolkit().desktop->menuBar();
}

std::string plain_label(const QString& text)
{
    // Cuts off the key after the tab, then parks each doubled ampersand as a line break while the
    // single ones are removed. "Cut && &Paste...\tCtrl+V" becomes "Cut & Paste".
    return from_qt(
        text.section('\t', 0, 0).replace("&&", "\n").remove('&').replace('\n', '&').remove("...").trimmed());
}

QPoint to_point(const std::string& word)
{
    // std::stoi stops at the comma, so "120,45" gives 120 and then 45. Without a comma, find()
    // returns npos, which plus one is 0, and "7" gives (7, 7).
    return {std::stoi(word), std::stoi(word.substr(word.find(',') + 1))};
}

Spot find_spot(const Words& target)
{
    const std::string& kind = target.at(0);
    // menu_spot() falls back to the menu bar, so without this check a request for a pop-up could
    // click an entry of the bar instead.
    if (kind == "pop-up" && !QApplication::activePopupWidget())
        throw Refusal{"no menu is open"};
    if (kind == "menu" || kind == "pop-up")
        return menu_spot(target.at(1));
    if (kind == "button")
        return button_spot(target.at(1));
    if (kind == "item")
        return middle_of(the_item(target.at(1)).widget, "item " + target.at(1));
    if (kind == "cell")
        return cell_spot(target);
    if (kind == "text")
        return text_spot(the_item(target.at(1)), target.at(2));
    if (kind == "entry")
        return entry_spot(the_item(target.at(1)), target.at(2));
    // The middle of the caption: a frame 640 wide with a caption 20 high gives (320, 10).
    if (kind == "title bar")
        return {the_window().frame(), {the_window().frame()->width() / 2, DESK_CaptionHeight() / 2}};
    if (kind == "tool")
        return desktop_spot("toolbar/" + target.at(1));
    if (kind == "status")
        return desktop_spot("status " + target.at(1) + ' ' + target.at(2));
    // What matches no kind above is read as a point, relative to the desktop for "desktop" and to
    // the front window otherwise.
    return {kind == "desktop" ? static_cast<QWidget*>(toolkit().desktop) : the_window().surface,
            to_point(target.at(1))};
}

QImage screen_picture()
{
    const qreal scale = qApp->devicePixelRatio();
    // The image is measured in device pixels but painted in logical ones: at scale 2, a screen of
    // 1280 by 800 needs 2560 by 1600.
    QImage picture(toolkit().desktop->screen()->size() * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::darkGray);

    // The list runs from the bottom to the top, as later windows are painted over earlier ones:
    // the desktop, the toolkit's dialogs, other windows, then pop-ups.
    QWidgetList windows{toolkit().desktop};
    for (const Window* dialog : toolkit().dialogs)
        windows << dialog->surface;
    for (const bool pop_ups : {false, true}) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // The desktop and the dialogs are top-level widgets too, and contains() keeps them
            // from being painted twice.
            if (window->isVisible() && !windows.contains(window) &&
                (window->windowType() == Qt::Popup) == pop_ups)
                windows << window;
        }
    }

    // There is no window manager to draw frames.
    QPainter painter(&picture);
    for (QWidget* window : windows) {
        const QRect client = window->geometry();
        if (window != toolkit().desktop && window->windowType() != Qt::Popup) {
            const int caption = DESK_CaptionHeight();
            // The frame reaches one pixel beyond the client area at the sides and the bottom, and
            // a caption's height above it.
            painter.fillRect(client.adjusted(-1, -caption, 1, 1), QColor(0x404850));
            painter.setPen(Qt::white);
            painter.drawText(client.left(), client.top() - caption, client.width(), caption, Qt::AlignCenter,
                             window->windowTitle());
        }
        // grab() renders the widget itself, so it works for a window that others cover.
        painter.drawPixmap(client.topLeft(), window->grab());
    }
    return picture;
}

} // namespace tracova
