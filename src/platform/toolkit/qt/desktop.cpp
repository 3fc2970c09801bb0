/*
 * Starts and ends the Qt application, owns the main window with its MDI area, and arranges the
 * document windows inside it. WX_Start must run first, since the functions here reach the desktop
 * and client area through the shared toolkit() state that it fills; WX_Stop empties that state
 * again. Qt's close, move, resize and activation signals are not acted on in place: they are
 * turned into tasks on the toolkit's queue and run when the event loop takes them. DESK_Arrange
 * places the icons first and divides what room they leave among the other windows.
 */
#include "platform/system/comm_pump.h"
#include "platform/system/qt_text.h"
#include "platform/toolkit/qt/toolkit.h"

#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>

namespace tracova {
namespace {

constexpr QSize kPreferredSize(1280, 860);
constexpr int kIconWidth = 180;

std::unique_ptr<QApplication> application;
Cursor shown_cursor = Cursor::Normal;

class Desktop : public QMainWindow {
protected:
    // The event is refused in each case, so Qt never hides the desktop by itself. The program's
    // close procedure decides, and runs later from the queue, where post_command checks once more
    // that input is not blocked.
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        if (input_blocked(nullptr) || toolkit().waiting > 0)
            WX_Beep();
        else if (toolkit().desktop_procs.close)
            post_command(toolkit().desktop_procs.close);
    }

    void moveEvent(QMoveEvent*) override { report_change(); }
    void resizeEvent(QResizeEvent*) override { report_change(); }

private:
    // Posts the procedure instead of calling it, so that program code does not run in the middle
    // of Qt's own resizing. Moves and resizes share the one procedure.
    static void report_change()
    {
        if (toolkit().desktop_procs.resize)
            EVNT_Post(toolkit().desktop_procs.resize);
    }
};

/// The program's own colours are fixed and made for white paper, so a dark theme is not followed.
QPalette light_palette()
{
    QPalette palette(QColor(0xEFEFEF), QColor(0xEFEFEF));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x2A6FB5));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x989898));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xEFEFEF));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xDADADA));
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, QColor(0x707070));
    return palette;
}

/// The user has clicked a title bar or an icon.
void follow_activation(QMdiSubWindow* subwindow)
{
    // While own_doing is not zero the toolkit itself is changing the activation, and answering
    // that would select a window a second time.
    Window* window = subwindow && toolkit().own_doing == 0 ? window_of_widget(subwindow->widget()) : nullptr;
    if (window && window != toolkit().active) {
        // By the time the command runs, the user may have clicked elsewhere or the window may have
        // been hidden, so both are tested again before selecting it.
        post_command([window] {
            if (window->visible && toolkit().client->currentSubWindow() == window->subwindow)
                WND_Select(*window);
        });
    }
}

std::vector<Window*> visible_documents(bool iconic)
{
    std::vector<Window*> windows = WND_List();
    std::erase_if(windows, [&](Window* window) {
        return !window->visible || (WND_GetState(*window) == WindowState::Iconic) != iconic;
    });
    return windows;
}

/// Lines the icons up along the bottom, and gives the room above them.
QRect arrange_icons()
{
    // Rows fill from the left and grow upwards. In a room 700 wide, icons stand at 0, 180 and 360;
    // a fourth at 540 would end at 720, so it starts a new row. The test for x being 0 opens the
    // first row. Without icons, next.y() stays at the full height and nothing is taken from the
    // room.
    QRect room = toolkit().client->viewport()->rect();
    QPoint next(0, room.height());
    for (const Window* window : visible_documents(true)) {
        const int height = window->subwindow->height();
        if (next.x() == 0 || next.x() + kIconWidth > room.width())
            next = {0, next.y() - height};
        window->subwindow->setGeometry(next.x(), next.y(), kIconWidth, height);
        next.rx() += kIconWidth;
    }
    room.setHeight(next.y());
    return room;
}

/// The place of one of several windows, counted from the front.
QRect place_in(QRect room, Arrangement arrangement, int index, int count)
{
    if (arrangement == Arrangement::Cascade) {
        const int step = DESK_CaptionHeight();
        // Offsets start over when the cascade would take more than half the shorter side. With a
        // room of 1000 by 600, a step of 25 and 3 windows, 12 places would fit and 3 are used:
        // each window is 950 by 550, and index 0, the front one, is moved furthest, by 50. The
        // count must be at least 1, as the upper limit of the clamp may not lie below the lower.
        const int places = std::clamp(std::min(room.width(), room.height()) / 2 / step, 1, count);
        const int offset = (count - 1 - index) % places * step;
        return room.adjusted(0, 0, -(places - 1) * step, -(places - 1) * step).translated(offset, offset);
    }
    // Up to three share one row or column; more make a table.
    const int lanes = std::max(static_cast<int>(std::sqrt(count)), 1);
    // Rounded up, so the last lane may hold fewer windows, which are then larger. Five windows
    // give 2 lanes of up to 3: index 4 falls in lane 1, which holds 2, and gets half the lane's
    // length.
    const int per_lane = (count + lanes - 1) / lanes;
    const int lane = index / per_lane;
    const int in_lane = std::min(per_lane, count - lane * per_lane);
    const bool stacked = arrangement == Arrangement::TileHorizontally;
    const QSize size = stacked ? room.size() : room.size().transposed();
    // Worked out for lanes that stand side by side; the other arrangement swaps width and height
    // before and after. The tile is counted from 0,0, so the room must start there, as the one
    // from arrange_icons does.
    const QRect tile(size.width() * lane / lanes, size.height() * (index % per_lane) / in_lane,
                     size.width() / lanes, size.height() / in_lane);
    return stacked ? tile : QRect(tile.topLeft().transposed(), tile.size().transposed());
}

} // namespace

void WX_Start(int& argc, char** argv)
{
    // Only at whole-number scales are lines exact and does exclusive-or erase them.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication::setDesktopFileName("tracova");
    // The rounding policy has to be set before this, because Qt reads it when the application is
    // constructed.
    application = std::make_unique<QApplication>(argc, argv);
    // On Unix the QApplication constructor adopts the user's locale, which could make the C
    // functions read and write a decimal comma. Hence this comes after it.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setStyle("Fusion");
    QApplication::setPalette(light_palette());
    QApplication::setQuitOnLastWindowClosed(false);

    Toolkit& kit = toolkit();
    kit.desktop = new Desktop;
    kit.client = new QMdiArea;
    kit.client->setBackground(QColor(0x9AA3AB));
    kit.client->setActivationOrder(QMdiArea::StackingOrder);
    kit.desktop->setCentralWidget(kit.client);
    kit.desktop->setContextMenuPolicy(Qt::NoContextMenu);
    kit.desktop->menuBar()->setNativeMenuBar(false);
    QObject::connect(kit.client, &QMdiArea::subWindowActivated, follow_activation);
    create_bars();

    const QRect screen = kit.desktop->screen()->availableGeometry();
    // The preferred size is cut down to the screen: on 1366 by 728 the desktop becomes 1280 by
    // 728, centred.
    kit.desktop->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                                 kPreferredSize.boundedTo(screen.size()), screen));

    // Told only of what the input filter lets pass, which is not under a dialog.
    install_press_watch();
    // After the client area's own filter, so that it sees Ctrl+Tab first.
    install_input_filter();

    set_wait_presenter(present_while_busy);
}

void WX_Stop()
{
    set_wait_presenter(nullptr);
    Toolkit& kit = toolkit();
    // Cleared before anything is destroyed, so that events sent during the teardown find no
    // procedure to post. Windows go before the desktop, which takes the client area with it as its
    // child, and the application goes last because widgets cannot outlive it.
    kit.desktop_procs = {};
    kit.documents.clear();
    kit.dialogs.clear();
    kit.active = nullptr;
    kit.windows.clear();
    kit.queue.clear();
    delete std::exchange(kit.desktop, nullptr);
    application.reset();
}

void ALRT_Show(std::string_view text)
{
    QMessageBox box(QMessageBox::Critical, "Tracova", to_qt(text), QMessageBox::Ok, toolkit().desktop);
    box.show();
    // Used in place of QMessageBox::exec, so that the link and the idle procedure are served while
    // the box is up. The box lives on the stack, so this must not return before it is closed.
    run_while_visible(box);
}

void DESK_Show(std::string_view title, std::string_view icon, const DesktopProcs& procs)
{
    // Set before the window is shown, so that the first move and resize are already reported.
    toolkit().desktop_procs = procs;
    toolkit().desktop->setWindowTitle(to_qt(title));
    if (const Bitmap picture = BM_Load(icon))
        QApplication::setWindowIcon(QPixmap::fromImage(picture.data->image));
    toolkit().desktop->show();
    toolkit().desktop->activateWindow();
}

Rect DESK_GetRect()
{
    const QMainWindow& desktop = *toolkit().desktop;
    // For a maximized or minimized desktop this is the place it returns to, not the one it has
    // now.
    return from_qt(desktop.normalGeometry().isValid() ? desktop.normalGeometry() : desktop.geometry());
}

void DESK_SetRect(Rect rect)
{
    // A screen that has been unplugged since must not take the desktop with it.
    if (QGuiApplication::screenAt(to_qt(rect).center()) && !rect.empty())
        toolkit().desktop->setGeometry(to_qt(rect));
}

WindowState DESK_GetState()
{
    if (toolkit().desktop->isMinimized())
        return WindowState::Iconic;
    return toolkit().desktop->isMaximized() ? WindowState::Maximized : WindowState::Normal;
}

void DESK_SetState(WindowState state)
{
    constexpr Qt::WindowState kStates[] = {Qt::WindowNoState, Qt::WindowMinimized, Qt::WindowMaximized};
    // The state's value is the index, so the table must keep the order of WindowState.
    toolkit().desktop->setWindowState(kStates[static_cast<int>(state)]);
}

Size DESK_ClientSize()
{
    // A change to the bars or the menu alters the client area only when Qt handles the layout
    // request; handling it now keeps the size from being out of date.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize size = toolkit().client->viewport()->size();
    return {size.width(), size.height()};
}

int DESK_CaptionHeight()
{
    QStyleOptionTitleBar option;
    option.initFrom(toolkit().client);
    // At least 1, because place_in divides by it.
    return std::max(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight, &option), 1);
}

void DESK_Arrange(Arrangement arrangement)
{
    const QRect room = arrange_icons();
    if (arrangement == Arrangement::Icons)
        return;
    // Listed once, so that the index and the count used for placing refer to the same windows in
    // the same order, whatever the change of state does.
    const std::vector<Window*> windows = visible_documents(false);
    for (Window* window : windows)
        WND_SetState(*window, WindowState::Normal);
    int index = 0;
    for (Window* window : windows)
        WND_SetRect(*window, from_qt(place_in(room, arrangement, index++, static_cast<int>(windows.size()))));
}

Rect WX_deskRect()
{
    return from_qt(QRect({}, toolkit().desktop->screen()->size()));
}

void WX_SetCursor(Cursor cursor)
{
    // Qt keeps override cursors on a stack. Ignoring a repeated cursor keeps one restore to each
    // wait cursor set. Without an application the test ends early and shown_cursor is left as it
    // was.
    if (!application || std::exchange(shown_cursor, cursor) == cursor)
        return;
    if (cursor == Cursor::Wait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void SC_ToScrap(std::string_view text)
{
    QApplication::clipboard()->setText(to_qt(text));
}

std::string SC_FromScrap()
{
    return from_qt(QApplication::clipboard()->text());
}

} // namespace tracova
