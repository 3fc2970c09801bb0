// `tracova-driven`: the program, with an agent that takes a test's requests whenever it is idle.

#include "app/program.h"
#include "platform/system/qt_text.h"
#include "platform/system/text.h"
#include "rig/agent/screen.h"
#include "rig/agent/survey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSocketNotifier>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeView>

#include <csignal>
#include <map>

#include <sys/prctl.h>

namespace tracova {
namespace {

/// The answer to a request, and what is done after it has been given. Input goes there, as the program
/// may not come back from it before it has asked for more.
struct Reply {
    Words words;
    // Empty for requests that only ask or that finish their work before the answer.
    std::function<void()> then;
};

using Handler = Reply (*)(const Words& arguments);

// Stays -1 until main reads the number from the environment.
int agent_socket = -1;
/// While a test waits, the program gets a whole tick before the next request.
Milliseconds paused_until{};

std::string flag(bool on)
{
    return on ? "1" : "0";
}

Words rect_words(Rect rect)
{
    return {std::to_string(rect.left), std::to_string(rect.top), std::to_string(rect.right),
            std::to_string(rect.bottom)};
}

// The style is one string that may hold several words, so "right Ctrl" stands for the right button
// with Ctrl held.
bool has(const std::string& style, const char* word)
{
    return style.find(word) != std::string::npos;
}

// Tries an open pop-up first, then the front dialog, then the active window, and falls back on the
// desktop when that one is hidden or there is none.
QWindow* keyboard_target()
{
    QWidget* widget = QApplication::activePopupWidget();
    if (!widget)
        widget = front_dialog() ? front_dialog() : QApplication::activeWindow();
    // Without a window manager, a menu that has closed stays the active window.
    return (widget && widget->isVisible() ? widget : toolkit().desktop)->windowHandle();
}

Reply send_key(Qt::Key code, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // The target is looked up again for the release, because the press may have opened or closed a
    // window.
    return {.then = [=] {
        QTest::simulateEvent(keyboard_target(), true, code, modifiers, text, false);
        QTest::simulateEvent(keyboard_target(), false, code, modifiers, text, false);
    }};
}

Reply key(const Words& arguments)
{
    const QKeyCombination keys = QKeySequence(to_qt(arguments.at(0)))[0];
    if (keys.key() == Qt::Key_unknown)
        throw Refusal{"there is no such key"};
    const bool shift = keys.keyboardModifiers().testFlag(Qt::ShiftModifier);
    // Qt gives printable ASCII keys their character codes, and keys such as Return lie far above
    // the tilde. With Ctrl held the key is a command and carries no text.
    const bool types =
        keys.key() <= Qt::Key_AsciiTilde && !keys.keyboardModifiers().testFlag(Qt::ControlModifier);
    const QString text = types ? QString(QChar(keys.key())) : QString();
    // Qt's codes for letters are those of the capitals. "S" therefore sends Key_S with the text
    // "s", "Shift+S" sends "S", and "Ctrl+S" sends no text.
    return send_key(keys.key(), keys.keyboardModifiers(), shift ? text : text.toLower());
}

Reply character(const Words& arguments)
{
    // Line feed and tab go by the name of their key, since Qt's codes for Return and Tab are not
    // the codes of these characters.
    if (arguments.at(0) == "\n" || arguments.at(0) == "\t")
        return key({arguments[0] == "\n" ? "Return" : "Tab"});
    const QString text = to_qt(arguments[0]);
    // "a" becomes Key_A without a modifier and "A" becomes Key_A with Shift; in both cases the
    // text is sent as it was given.
    return send_key(static_cast<Qt::Key>(text[0].toUpper().unicode()),
                    text[0].isUpper() ? Qt::ShiftModifier : Qt::NoModifier, text);
}

// Works out the window, the point and the buttons at once, but sends the events only after the
// answer has gone out.
Reply send_mouse(QTest::MouseAction action, const Spot& spot, const std::string& style)
{
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ControlModifier, has(style, "Ctrl"));
    modifiers.setFlag(Qt::ShiftModifier, has(style, "Shift"));
    const Qt::MouseButton button = has(style, "right") ? Qt::RightButton : Qt::LeftButton;
    QWidget* top_level = spot.widget->window();
    // The events go to the top-level window, so the point is translated into that window's
    // coordinates.
    const QPoint point = spot.widget->mapTo(top_level, spot.point);
    const bool on_menu = dynamic_cast<QMenu*>(top_level) != nullptr;
    // QPointer turns null when the window is destroyed, which the release of a click relies on.
    return {.then = [=, window = QPointer(top_level->windowHandle())] {
        // A menu ignores clicks until the pointer has moved in it.
        if (on_menu) {
            // Moves two pixels aside and back, so there is real movement and the pointer still
            // ends on the point asked for.
            QTest::mouseMove(window, point + QPoint(2, 0));
            QTest::mouseMove(window, point);
        }
        if (action != QTest::MouseClick) {
            // A bare movement carries no button, even when the style names one.
            QTest::mouseEvent(action, window, action == QTest::MouseMove ? Qt::NoButton : button, modifiers,
                              point);
            return;
        }
        QTest::mousePress(window, button, modifiers, point);
        // The press may have destroyed the window, as when it closes a menu. The release then goes
        // to whatever would take the keyboard.
        QTest::mouseRelease(window ? window.data() : keyboard_target(), button, modifiers, point);
    }};
}

// The first argument is the style and the others, however many, tell find_spot where to click.
Reply click(const Words& arguments)
{
    const std::string& style = arguments.at(0);
    return send_mouse(has(style, "double") ? QTest::MouseDClick : QTest::MouseClick,
                      find_spot({arguments.begin() + 1, arguments.end()}), style);
}

Reply mouse(const Words& arguments)
{
    const std::string& step = arguments.at(1);
    // A step other than "down" or "up" counts as a movement.
    const auto action = step == "down" ? QTest::MousePress
                        : step == "up" ? QTest::MouseRelease
                                       : QTest::MouseMove;
    // The fourth argument names the kind of place that the third one gives; left out, it is
    // "point".
    const std::string space = arguments.size() > 3 ? arguments[3] : "point";
    return send_mouse(action, find_spot({space, arguments.at(2)}), arguments[0]);
}

// Several widgets may bear one name, so the first that shows is taken, and the request is refused
// when none does.
QWidget& shown_tool(const std::string& name)
{
    for (QWidget* widget : toolkit().desktop->findChildren<QWidget*>(to_qt("toolbar/" + name))) {
        if (widget->isVisible())
            return *widget;
    }
    throw Refusal{"the button does not show"};
}

Reply hover(const Words& arguments)
{
    QWidget& widget = shown_tool(arguments.at(0));
    return send_mouse(QTest::MouseMove, {&widget, widget.rect().center()}, "");
}

// Reads the text from the widget, so the pointer need not rest on the button.
Reply tip(const Words& arguments)
{
    return {{from_qt(shown_tool(arguments.at(0)).toolTip())}};
}

Reply wheel(const Words& arguments)
{
    QWidget* widget = the_item(arguments.at(0)).widget;
    const QPointF middle = widget->rect().center();
    // A positive count turns the wheel towards the user: with Qt's 120 units a step, 3 steps make
    // -360.
    QWheelEvent event(middle, widget->mapToGlobal(middle), {},
                      {0, -QWheelEvent::DefaultDeltasPerStep * std::stoi(arguments.at(1))}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent returns once the event has been handled, so the effect is there before the answer.
    // It also leaves the event's ownership here, which a local variable needs.
    QApplication::sendEvent(widget, &event);
    return {};
}

Reply close_menus(const Words&)
{
    // Closing one pop-up may bring its parent menu to the fore, so the loop goes on until none is
    // active.
    while (QWidget* pop_up = QApplication::activePopupWidget())
        pop_up->close();
    // Clearing its active action would leave the bar opening menus under the pointer, for a click to close.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // event is protected in QMenuBar but public in QObject. The call is virtual, so the menu bar's
    // own version still runs.
    static_cast<QObject*>(toolkit().desktop->menuBar())->event(&escape);
    return {};
}

Reply menu(const Words&)
{
    Reply reply;
    for (const QAction* action : open_menu_widget()->actions()) {
        // A word is three flags and then the label: "101Open" is enabled, not checked and opens a
        // submenu. Separators yield no word, so places in the answer do not count them.
        if (!action->isSeparator())
            reply.words.push_back(flag(action->isEnabled()) + flag(action->isChecked()) +
                                  flag(action->menu()) + plain_label(action->text()));
    }
    return reply;
}

Reply tools(const Words&)
{
    Reply reply;
    const auto* toolbar = toolkit().desktop->findChild<QToolBar*>();
    for (QAction* action : toolbar->actions()) {
        // Uses the same form as the menu request, with the submenu flag fixed at "0". The name is
        // the part after the slash in "toolbar/name"; actions shown by something other than a
        // button are left out.
        if (const auto* button = dynamic_cast<QAbstractButton*>(toolbar->widgetForAction(action)))
            reply.words.push_back(flag(button->isEnabled()) + flag(button->isChecked()) + flag(false) +
                                  from_qt(button->objectName().section('/', 1)));
    }
    return reply;
}

Reply file(const Words& arguments)
{
    auto* dialog = dynamic_cast<QFileDialog*>(front_dialog());
    if (!dialog)
        throw Refusal{"no file dialog is open"};
    // Picks the first filter that contains the given type. An empty type leaves the filter as it
    // is.
    if (const QString type = to_qt(arguments.at(1)); !type.isEmpty())
        dialog->selectNameFilter(dialog->nameFilters().filter(type).value(0));
    // This is the name that Qt's own file dialog gives to its line edit. The request only fills
    // the name in; accepting the dialog takes another one.
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    name->setFocus();
    name->setText(QString::fromStdString(arguments[0]));
    return {};
}

Reply file_folder(const Words&)
{
    auto* dialog = dynamic_cast<QFileDialog*>(front_dialog());
    if (!dialog)
        throw Refusal{"no file dialog is open"};
    // Encodes the path as the file system does, so names outside ASCII come through as they are
    // stored.
    return {{QFile::encodeName(dialog->directory().absolutePath()).toStdString()}};
}

/// A column of the file dialog's list: its width, the width that its widest text asks for, and its texts.
Reply file_column(const Words& arguments)
{
    auto* dialog = dynamic_cast<QFileDialog*>(front_dialog());
    // The cast gives null for no dialog as well as for one of another kind, so a single refusal
    // covers both.
    const QTreeView* details = dialog ? dialog->findChild<QTreeView*>("treeView") : nullptr;
    if (!details)
        throw Refusal{"no file dialog is open"};
    const QAbstractItemModel& files = *details->model();
    // The model is a tree, so its rows must be counted under the folder on show and not under the
    // root.
    const QModelIndex folder = details->rootIndex();
    for (int column = 0; column < files.columnCount(folder); ++column) {
        if (from_qt(files.headerData(column, Qt::Horizontal).toString()) != arguments.at(0))
            continue;
        // The tree view keeps the width that its widest text asks for to itself, and the view tells it.
        const int widest = static_cast<const QAbstractItemView*>(details)->sizeHintForColumn(column);
        // The two widths come first and the texts follow, one for each row.
        Reply reply{{std::to_string(details->columnWidth(column)), std::to_string(widest)}};
        for (int row = 0; row < files.rowCount(folder); ++row)
            reply.words.push_back(from_qt(files.index(row, column, folder).data().toString()));
        return reply;
    }
    throw Refusal{"the file dialog has no such column"};
}

Reply activate(const Words& arguments)
{
    std::vector<Window*> windows = WND_List();
    // Keeps the visible windows whose title contains the argument.
    std::erase_if(windows,
                  [&](Window* it) { return !it->visible || !has(it->title, arguments.at(0).c_str()); });
    if (windows.empty() || input_blocked(nullptr))
        throw Refusal{"there is no such window to activate"};
    // A title that matches in full wins over one that only contains the argument: with "aa.c" and
    // "a.c" open, "a.c" finds the second. Without such a title the first in the list is taken.
    const auto exact = std::ranges::find(windows, arguments[0], &Window::title);
    Window* window = exact == windows.end() ? windows.front() : *exact;
    return {.then = [window] { toolkit().client->setActiveSubWindow(window->subwindow); }};
}

Reply close(const Words&)
{
    // A dialog in front is closed before the window behind it.
    QWidget* frame = front_dialog() ? front_dialog() : the_window().frame();
    return {.then = [frame] { frame->close(); }};
}

Reply close_desktop(const Words&)
{
    return {.then = [] { toolkit().desktop->close(); }};
}

Reply close_help(const Words&)
{
    if (QWidget* viewer = help_viewer())
        viewer->close();
    // Makes the desktop active again, since keyboard_target goes by the active window and later
    // keys would otherwise have to find another one.
    toolkit().desktop->activateWindow();
    return {};
}

Reply resize(const Words& arguments)
{
    QWidget* frame = the_window().frame();
    const QPoint size = to_point(arguments.at(0));
    // The size asked for is that of the contents. With margins of 4 on all sides, 400 by 300 gives
    // a frame of 408 by 308.
    frame->resize(QSize(size.x(), size.y()).grownBy(frame->contentsMargins()));
    return {};
}

// A name's place is the value of its WindowState, in both directions: set_state turns "iconic"
// into 1 and frame turns 1 into "iconic". The order must follow the enumeration.
constexpr std::array<std::string_view, 3> kStateNames{"normal", "iconic", "maximized"};

Reply set_state(const Words& arguments)
{
    WND_SetState(the_window(), static_cast<WindowState>(std::ranges::find(kStateNames, arguments.at(0)) -
                                                        kStateNames.begin()));
    return {};
}

Reply frame(const Words&)
{
    // Answers with left, top, right and bottom, and the state's name as a fifth word.
    Reply reply{rect_words(WND_GetRect(the_window()))};
    reply.words.emplace_back(kStateNames[static_cast<std::size_t>(WND_GetState(the_window()))]);
    return reply;
}

Reply windows(const Words&)
{
    Reply reply;
    for (const Window* window : WND_List()) {
        if (window->visible)
            reply.words.push_back(window->title);
    }
    return reply;
}

// Answers with a title and the visible texts, one to a line. Two empty words mean that no dialog
// is open, which is why a dialog without a title is called "(untitled)".
Reply dialog(const Words&)
{
    const QWidget* front = front_dialog();
    if (!front)
        return {{"", ""}};
    std::string texts;
    for (const QWidget* widget : front->findChildren<QWidget*>()) {
        // Text editors have no "text" property and keep their contents in "plainText". A widget
        // with neither yields an empty string and is passed over.
        const bool plain = widget->property("text").isNull();
        if (const QString text = widget->property(plain ? "plainText" : "text").toString();
            widget->isVisible() && !text.isEmpty())
            texts += from_qt(QString(text).remove('&')) + '\n';
    }
    return {{front->windowTitle().isEmpty() ? "(untitled)" : from_qt(front->windowTitle()), texts}};
}

Reply item(const Words& arguments)
{
    const Window& window = the_window();
    const Item& found = the_item(arguments.at(0));
    const int number = found.number;
    std::string text = DLG_GetText(window, number);
    const TextRange range = DLG_GetSelection(window, number);
    // Cut out before the mnemonic markers are erased below, because the range counts characters of
    // the text as DLG_GetText returns it.
    const std::string selected =
        text.substr(static_cast<std::size_t>(range.start), static_cast<std::size_t>(range.end - range.start));
    std::erase(text, kMnemonicMarker);
    return {{found.kind == ItemKind::Choice ? "choice" : "other", text, selected,
             flag(DLG_IsChecked(window, number)), flag(DLG_IsEnabled(window, number)),
             flag(DLG_IsVisible(window, number)), std::to_string(SCRLBR_GetValue(window, number))}};
}

Reply entries(const Words& arguments)
{
    Reply reply;
    // An item that is not a list gives null here, and the answer is then empty.
    const auto* list = dynamic_cast<QListWidget*>(the_item(arguments.at(0)).widget);
    for (int row = 0; list && row < list->count(); ++row)
        reply.words.push_back(from_qt(list->item(row)->text()));
    return reply;
}

Reply cell(const Words& arguments)
{
    const List& list = the_list(arguments.at(0));
    // The column comes before the row, in the request as in Cell.
    const Cell wanted{std::stoi(arguments.at(1)), std::stoi(arguments.at(2))};
    return {{LST_GetText(list, wanted), flag((LST_GetFlags(list, wanted) & kCellSelected) != 0)}};
}

/// Column 0 asks for a whole row, row 0 for a whole column.
Reply cells(const Words& arguments)
{
    const List& list = the_list(arguments.at(0));
    const int column = std::stoi(arguments.at(1));
    const int row = std::stoi(arguments.at(2));
    Reply reply;
    // Counts from 1 along the direction that was left open: with column 0 and row 3 it reads
    // columns 1, 2 and so on of row 3.
    for (int i = 1; i <= (column == 0 ? LST_Columns(list) : LST_Rows(list)); ++i)
        reply.words.emplace_back(trimmed(LST_GetText(list, column == 0 ? Cell{i, row} : Cell{column, i})));
    return reply;
}

Reply status(const Words& arguments)
{
    // The fields are found by object name, "status" followed by the two arguments. A field that
    // does not exist answers with an empty word.
    const auto* field =
        toolkit().desktop->findChild<QLabel*>(to_qt("status " + arguments.at(0) + ' ' + arguments.at(1)));
    return {{field ? from_qt(field->text()) : ""}};
}

/// A digest of how a field of the status bar looks, its lamp included.
Reply status_look(const Words& arguments)
{
    auto* field =
        toolkit().desktop->findChild<QLabel*>(to_qt("status " + arguments.at(0) + ' ' + arguments.at(1)));
    if (!field)
        return {{""}};
    const QImage look = field->grab().toImage();
    // Hashes the bytes of the picture, so fields that look exactly the same give the same digest.
    return {{std::to_string(qHash(QByteArrayView(look.constBits(), look.sizeInBytes())))}};
}

Reply pixel(const Words& arguments)
{
    const QImage& image = the_window().image;
    // The image may hold several pixels to one unit of the desktop: at a ratio of 2, the point
    // 10,5 is read at 20,10.
    return {{std::to_string((image.pixel(to_point(arguments.at(0)) * image.devicePixelRatio()) & RGB_MASK) |
                            kBlack)}};
}

/// Where a field of the status bar lies on the desktop; empty when it does not show.
Reply status_rect(const Words& arguments)
{
    const auto* field =
        toolkit().desktop->findChild<QLabel*>(to_qt("status " + arguments.at(0) + ' ' + arguments.at(1)));
    if (!field || !field->isVisible())
        return {rect_words({0, 0, -1, -1})};
    const QRect place(field->mapTo(toolkit().desktop, QPoint()), field->size());
    return {rect_words({place.left(), place.top(), place.right(), place.bottom()})};
}

Colour colour_at(const QImage& image, QPoint where)
{
    return (image.pixel(where * image.devicePixelRatio()) & RGB_MASK) | kBlack;
}

// Adds up the differences of red, green and blue, from 0 for equal colours to 765 between black
// and white. Alpha is left out.
int colour_distance(QRgb one, QRgb other)
{
    return std::abs(qRed(one) - qRed(other)) + std::abs(qGreen(one) - qGreen(other)) +
           std::abs(qBlue(one) - qBlue(other));
}

/// The paper of a cell, at its top left corner, and its ink, the colour that stands out most from it.
Reply cell_look(const Words& arguments)
{
    const List& list = the_list(arguments.at(0));
    const QImage& image = the_window().image;
    const Rect cell = LST_CellRect(list, {std::stoi(arguments.at(1)), std::stoi(arguments.at(2))});
    const Colour paper = colour_at(image, {cell.left, cell.top});
    // Starts as the paper, so a cell with nothing drawn in it answers with the same colour twice.
    Colour ink = paper;
    for (int y = cell.top; y < cell.bottom; ++y) {
        for (int x = cell.left; x < cell.right; ++x) {
            const Colour here = colour_at(image, {x, y});
            // Only a greater distance replaces the ink, so among equals the first pixel from the
            // top left stays.
            if (colour_distance(here, paper) > colour_distance(ink, paper))
                ink = here;
        }
    }
    return {{std::to_string(paper), std::to_string(ink)}};
}

Reply help(const Words&)
{
    const auto* browser = toolkit().desktop->findChild<QTextBrowser*>();
    if (!browser || !browser->isVisible())
        return {{""}};
    // Joins the page's file name and the selected text with a hash sign; without a visible browser
    // the word is empty.
    return {{from_qt(browser->source().fileName() + '#' + browser->textCursor().selectedText())}};
}

Reply picture(const Words& arguments)
{
    // Saved before the answer goes out, so the test can open the file as soon as it has the
    // answer.
    screen_picture().save(QString::fromStdString(arguments.at(0)));
    return {};
}

Reply pause(const Words&)
{
    // serve_request takes nothing from the socket until this time has passed.
    paused_until = clock_now() + kTick;
    // Wakes the event loop when the pause is over.
    static UiTimer end_of_pause;
    // The timer stops itself when it first fires. It is static because it must outlive this
    // request.
    end_of_pause.start(kTick, [] { end_of_pause.stop(); });
    return {};
}

Reply hurry(const Words& arguments)
{
    hurry_clock(std::stoi(arguments.at(0)));
    return {};
}

// The first word of a request picks the handler and the rest become its arguments. Names such as
// "close menus" are one word with a space in it.
const std::map<std::string, Handler> kHandlers{
    {"key", key},
    {"character", character},
    {"click", click},
    {"mouse", mouse},
    {"hover", hover},
    {"tip", tip},
    {"wheel", wheel},
    {"close menus", close_menus},
    {"menu", menu},
    {"tools", tools},
    {"file", file},
    {"activate", activate},
    {"close", close},
    {"close desktop", close_desktop},
    {"close help", close_help},
    {"resize", resize},
    {"set state", set_state},
    {"frame", frame},
    {"windows", windows},
    {"dialog", dialog},
    {"item", item},
    {"entries", entries},
    {"cell", cell},
    {"cells", cells},
    {"status", status},
    {"status rect", status_rect},
    {"status look", status_look},
    {"file folder", file_folder},
    {"file column", file_column},
    {"pixel", pixel},
    {"cell look", cell_look},
    {"help", help},
    {"picture", picture},
    {"pause", pause},
    {"hurry", hurry},
    {"situation", [](const Words&) { return Reply{describe_situation()}; }},
    {"controls", [](const Words&) { return Reply{describe_controls()}; }},
    {"focus", [](const Words&) { return Reply{{std::to_string(DLG_GetFocus(the_window()))}}; }},
    {"rect",
     [](const Words& item) {
         return Reply{rect_words(DLG_GetRect(the_window(), the_item(item.at(0)).number))};
     }},
    {"visible cells",
     [](const Words& item) { return Reply{rect_words(LST_VisibleCells(the_list(item.at(0))))}; }},
    {"beeps", [](const Words&) { return Reply{{std::to_string(toolkit().beeps)}}; }},
    {"busy", [](const Words&) { return Reply{{QApplication::overrideCursor() ? "1" : "0"}}; }},
    {"clipboard", [](const Words&) { return Reply{{SC_FromScrap()}}; }},
};

// Serves at most one request each time the program is idle. The answer is sent before any input is
// played, as that input may start a dialog's own loop, from which this function can be called
// again.
void serve_request()
{
    // Ends the event loop's sleep when a request arrives.
    static auto* const waker = new QSocketNotifier(agent_socket, QSocketNotifier::Read, qApp);
    // Switched off during a pause, or a request that already waits in the socket would keep waking
    // the event loop.
    waker->setEnabled(clock_now() >= paused_until);
    if (!waker->isEnabled())
        return;
    // Layouts and new windows settle first, as they would have before a user could act.
    QCoreApplication::processEvents();
    // While a pop-up menu or a file dialog shows, the queue keeps what came with it, such as a key's release;
    // and while a window follows the pointer, it takes only the pointer's events.
    const bool waiting = toolkit().queue.empty() || QApplication::activePopupWidget() ||
                         QApplication::activeModalWidget() || mouse_is_down();
    const auto request = waiting ? receive_words(agent_socket, 0) : std::nullopt;
    if (!request)
        return;

    Reply reply;
    try {
        reply = kHandlers.at(request->front())({request->begin() + 1, request->end()});
        // The mark of success goes in front of whatever the handler answered. A refusal replaces
        // the words altogether and leaves nothing to be done afterwards.
        reply.words.insert(reply.words.begin(), kDone);
    } catch (const Refusal& refusal) {
        reply.words = {kRefused, refusal.reason};
    }
    send_words(agent_socket, reply.words);
    if (reply.then)
        reply.then();
    // Reached after refused requests too, so the program looks again for work in either case.
    EVNT_Wake();
}

} // namespace
} // namespace tracova

// A failed assertion, a hang that the rig aborts and undefined behaviour all print their stack.
extern "C" const char* __asan_default_options()
{
    // The sanitizer's runtime finds this function by its plain C name and asks it for default
    // options at start-up. This one makes it report on SIGABRT as it does on a crash.
    return "handle_abort=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

int main(int argc, char** argv)
{
    // The number of an open socket that the parent process passes on. Without it there is no test
    // to serve and the program ends with a failure.
    const char* socket = std::getenv(tracova::kAgentSocketVariable);
    if (!socket)
        return EXIT_FAILURE;
    // Asks the kernel to kill this process when its parent dies, so a test run that is cut short
    // leaves no program behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    tracova::agent_socket = std::atoi(socket);
    // Set before WNDX_main, which runs the program and its event loop.
    tracova::toolkit().on_idle = tracova::serve_request;
    tracova::WNDX_main(argc, argv);
}
