/*
 * Builds, shows, orders, closes and paints windows on top of Qt, and decides which one gets input.
 * Document windows are MDI subwindows, listed front first in `toolkit().documents`, hidden ones
 * included; dialogs are top-level widgets, listed in `toolkit().dialogs` with the front one last
 * and only while they show. Showing, hiding or closing a document window goes through
 * `settle_front`, which picks the front window, hands it to Qt and then calls the activate
 * procedures. Closing takes two steps: `WND_Dispose` hides the window and cuts off its procedures,
 * and `WX_ReleaseClosedWindows` destroys it later.
 */
#include "platform/system/qt_text.h"
#include "platform/toolkit/qt/toolkit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QWindow>

namespace tracova {
namespace {

/// Keeps Qt's idea of the active document window in step with the window list.
void show_front(Window* front)
{
    if (!front)
        return;
    const OwnDoing own;
    toolkit().client->setActiveSubWindow(front->subwindow);
    front->subwindow->raise();
    show_focus(*front);
}

/// Puts the first visible document window at the head of the list and tells the windows of the change.
void settle_front()
{
    auto& documents = toolkit().documents;
    const auto first = std::ranges::find_if(documents, &Window::visible);
    Window* front = first == documents.end() ? nullptr : *first;
    // With A and B hidden, A, B, C, D becomes C, A, B, D: the others keep their order.
    if (front)
        std::rotate(documents.begin(), first, first + 1);
    show_front(front);

    // `active` changes before any procedure runs, so a procedure that selects a window starts a
    // nested call that sees the new state.
    Window* old = std::exchange(toolkit().active, front);
    if (old == front)
        return;
    if (old && old->open && old->procs.activate)
        old->procs.activate(*old, false);
    // Say B comes to the front and the old window's procedure selects C instead: the nested call
    // has made C active and told it so, and B must not hear true after that.
    if (front && front == toolkit().active && front->procs.activate)
        front->procs.activate(*front, true);
}

void show_in_state(Window& window, WindowState state)
{
    const OwnDoing own;
    switch (state) {
    case WindowState::Normal: window.frame()->showNormal(); break;
    case WindowState::Iconic: window.frame()->showMinimized(); break;
    case WindowState::Maximized: window.frame()->showMaximized(); break;
    }
}

/// A field that the dialog opens on has its text selected, unless the program has placed its caret or
/// selected part of it.
void give_first_focus(Window& dialog)
{
    const Item* wanted = find_item(dialog, dialog.focus);
    if (!wanted || !takes_focus(*wanted)) {
        const auto first = std::ranges::find_if(dialog.items, [](auto& item) { return takes_focus(*item); });
        dialog.focus = first == dialog.items.end() ? 0 : (*first)->number;
    }
    const TextRange selected = DLG_GetSelection(dialog, dialog.focus);
    const Item* focus = find_item(dialog, dialog.focus);
    // An empty selection can still be a caret that the program has placed, hence the separate
    // flag.
    if (selected.start == selected.end && !(focus && focus->caret_placed))
        DLG_SetFocus(dialog, dialog.focus);
    show_focus(dialog);
}

/// Asks for a window's activation once it is on the screen.
class ActivationOnMapping final : public QObject {
public:
    explicit ActivationOnMapping(QWindow& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window->isExposed()) {
            // A window hidden in the meantime is not activated, but the filter has done its work
            // all the same.
            if (window->isVisible())
                window->requestActivate();
            window->removeEventFilter(this);
            // The object is still running its own event filter here, so it cannot be deleted on
            // the spot.
            deleteLater();
        }
        return false;
    }
};

/// Qt keeps the activation of a window that is not yet mapped for when it is, even if the window is hidden
/// before: a box that closes at once then takes Qt's focus back from the window below, after the window
/// manager has given it to that one, and that window's Alt keys open no menu.
void activate_when_mapped(QWidget& surface)
{
    // The handle exists only once the native window does, so `show` must come first.
    QWindow& window = *surface.windowHandle();
    if (window.isExposed())
        window.requestActivate();
    else if (!window.findChild<ActivationOnMapping*>(QString(), Qt::FindDirectChildrenOnly))
        new ActivationOnMapping(window);
}

void make_visible(Window& window)
{
    if (std::exchange(window.visible, true))
        return;
    if (window.is_document()) {
        // Qt takes the size to go back to from a window that has been shown normally.
        show_in_state(window, WindowState::Normal);
        if (window.state_when_shown != WindowState::Normal)
            show_in_state(window, window.state_when_shown);
    } else {
        // From here on `input_blocked` shuts out every other window.
        toolkit().dialogs.push_back(&window);
        window.surface->show();
        activate_when_mapped(*window.surface);
        give_first_focus(window);
    }
    settle_layout(window);
    lay_out_if_resized(window);
}

void make_invisible(Window& window)
{
    if (!window.visible)
        return;
    // Must come before `visible` is cleared, because `WND_GetState` answers for a hidden window
    // from `state_when_shown` itself.
    window.state_when_shown = WND_GetState(window);
    window.visible = false;
    const OwnDoing own;
    window.frame()->hide();
    // Document windows are not in this list, so Qt's activation moves only when a dialog goes: to
    // the dialog below, or else to the desktop.
    if (std::erase(toolkit().dialogs, &window) > 0) {
        const Window* below = WND_FrontDialog();
        (below ? static_cast<QWidget*>(below->surface) : toolkit().desktop)->activateWindow();
    }
}

class DocumentFrame : public QMdiSubWindow {
public:
    explicit DocumentFrame(Window& window) : window_(window) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Qt must not close the frame itself, as the close procedure may refuse. It runs later,
        // outside this event.
        event->ignore();
        post_command([window = &window_] { WND_Dispose(*window); });
    }

    /// Qt would run this menu in a loop of its own, in which nobody serves the link.
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        // The top margin holds the title bar; a right click further down opens nothing here.
        if (event->pos().y() < contentsMargins().top())
            systemMenu()->popup(event->globalPos());
    }

    void moveEvent(QMoveEvent* event) override
    {
        QMdiSubWindow::moveEvent(event);
        remember_frame();
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QMdiSubWindow::resizeEvent(event);
        remember_frame();
    }

private:
    void remember_frame()
    {
        // Moves and resizes that come from maximizing or minimizing must not overwrite the frame
        // to go back to.
        if (is_normal(*this))
            window_.normal_frame = geometry();
    }

    Window& window_;
};

void adapt_window_menu(QMenu& menu)
{
    // Positions in Qt's system menu. They index the list copied below, which stays as it was while
    // actions are removed; in the live menu, removing Move at 1 would shift Size from 2 to 1.
    enum { Restore, Move, Size, Minimize, Maximize, StayOnTop };
    const QList<QAction*> actions = menu.actions();
    // Move and Size wait for keys that go to the window's contents, and Stay on Top defies the window list.
    for (const int unfit : {Move, Size, StayOnTop})
        menu.removeAction(actions.value(unfit));
    // Qt's own key for Close depends on the desktop, and is often Ctrl+W, which the terminal must get.
    actions.constLast()->setShortcut(Qt::CTRL | Qt::Key_F4);
}

void frame_as_document(Window& window)
{
    const OwnDoing own;
    window.subwindow = new DocumentFrame(window);
    window.subwindow->setWidget(window.surface);
    // An explicitly hidden child stays hidden when Qt shows its parent.
    window.subwindow->hide();
    toolkit().client->addSubWindow(window.subwindow);
    // `~Window` deletes the frame, so Qt must not.
    window.subwindow->setAttribute(Qt::WA_DeleteOnClose, false);
    window.subwindow->setWindowIcon(toolkit().desktop->windowIcon());
    adapt_window_menu(*window.subwindow->systemMenu());
    window.subwindow->move(0, 0);
    window.surface->setFocusPolicy(Qt::ClickFocus);
    toolkit().documents.push_back(&window);
}

void frame_as_dialog(Window& window)
{
    window.surface->setParent(toolkit().desktop, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                     Qt::WindowCloseButtonHint);
    // With a layout the size follows the contents; without one it is frozen as built.
    if (QLayout* layout = window.surface->layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
    else
        window.surface->setFixedSize(window.surface->size());
}

/// A dialog cannot be widened by hand, so it must not be so narrow that its title is cut short.
void make_room_for_title(QWidget& dialog)
{
    constexpr int kTitleBarButtons = 110;
    QFont font = dialog.font();
    font.setBold(true);
    // In a vertical layout a strut sets the least width: a title 200 pixels wide in bold asks for
    // 310.
    if (auto* column = qobject_cast<QVBoxLayout*>(dialog.layout()))
        column->addStrut(QFontMetrics(font).horizontalAdvance(dialog.windowTitle()) + kTitleBarButtons);
}

} // namespace

void Surface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The background shows wherever the image does not reach.
    painter.fillRect(rect(), palette().window());
    painter.drawImage(0, 0, owner.image);
}

void Surface::closeEvent(QCloseEvent* event)
{
    event->ignore();
    // The close box acts as the cancel item if that is enabled, and otherwise disposes of the
    // window if there is a close procedure. With neither, nothing happens.
    if (input_blocked(&owner) || (toolkit().waiting > 0 && !owner.live_when_busy))
        WX_Beep();
    else if (owner.cancel_item != 0 && DLG_IsEnabled(owner, owner.cancel_item))
        post_item_event(owner, owner.cancel_item, ItemAction::Chosen);
    else if (owner.procs.close)
        post_window_task(owner, [window = &owner] { WND_Dispose(*window); });
}

Window::~Window()
{
    const OwnDoing own;
    if (painter.isActive())
        painter.end();
    delete frame();
}

// Deleting or hiding the frame takes the surface along, since it is either the surface itself or
// its parent.
QWidget* Window::frame() const
{
    return subwindow ? static_cast<QWidget*>(subwindow) : surface;
}

Window* window_of_widget(const QWidget* widget)
{
    // The climb ends at the first top-level widget, so a popup does not count as part of the
    // window it belongs to. A dialog's surface is top-level too, but is tested before the climb
    // ends.
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (const auto* surface = dynamic_cast<const Surface*>(widget))
            return &surface->owner;
    }
    return nullptr;
}

Window& DLOG_New(DialogId id)
{
    // Held by pointer, so the returned reference stays valid as more windows are added.
    Window& window = *toolkit().windows.emplace_back(std::make_unique<Window>());
    window.id = id;
    window.surface = new Surface(window);
    if (build_window(window) == WindowStyle::Document) {
        // Read before framing, which may resize the surface; the client area then gets this size
        // back.
        const QSize size = window.surface->size();
        frame_as_document(window);
        WND_SetClientSize(window, {size.width(), size.height()});
        window.laid_out = {};
    } else {
        frame_as_dialog(window);
    }
    WND_SetTitle(window, window.title);
    return window;
}

bool WND_Dispose(Window& window)
{
    // A close procedure that disposes of its own window again gets false here; a window already
    // closed gives true.
    if (!window.open || window.closing)
        return !window.open;
    window.closing = true;
    const bool may_close = !window.procs.close || window.procs.close(window);
    window.closing = false;
    if (!may_close)
        return false;

    window.open = false;
    window.procs = {};
    window.timer.stop();
    // Must be read before the window is put back to normal and hidden below.
    const bool was_maximized =
        window.visible && &window == toolkit().active && WND_GetState(window) == WindowState::Maximized;
    if (window.is_document() && window.visible)
        show_in_state(window, WindowState::Normal); // Takes its buttons out of the menu bar.
    make_invisible(window);
    if (std::erase(toolkit().documents, &window) > 0) {
        settle_front();
        Window* next = toolkit().active;
        // The next window takes over the maximized state, unless it is iconic or its size is
        // governed by a layout.
        if (was_maximized && next && WND_GetState(*next) == WindowState::Normal && !next->surface->layout())
            WND_SetState(*next, WindowState::Maximized);
    }
    return true;
}

void WX_ReleaseClosedWindows()
{
    Toolkit& kit = toolkit();
    // Queued events and tasks may still point at a closed window.
    if (kit.queue.empty())
        std::erase_if(kit.windows, [](auto& window) { return !window->open; });
    // Carries out pending `deleteLater` calls, such as that of `ActivationOnMapping`.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool WND_IsOpen(const Window& window)
{
    return window.open;
}

std::vector<Window*> WND_List()
{
    return toolkit().documents;
}

Window* WND_Front()
{
    // This may be a hidden window: when none shows, the order stays as it is and `active` is null.
    return toolkit().documents.empty() ? nullptr : toolkit().documents.front();
}

Window* WND_Next(const Window& window)
{
    const auto& documents = toolkit().documents;
    const auto found = std::ranges::find(documents, &window);
    return found == documents.end() || found + 1 == documents.end() ? nullptr : found[1];
}

Window* WND_FrontDialog()
{
    return toolkit().dialogs.empty() ? nullptr : toolkit().dialogs.back();
}

void WND_Select(Window& window)
{
    if (!window.open || (window.visible && &window == toolkit().active))
        return;
    make_visible(window);
    auto& order = window.is_document() ? toolkit().documents : toolkit().dialogs;
    // A window that has left its list while being shown is not put back.
    if (std::erase(order, &window) == 0)
        return;
    if (window.is_document()) {
        order.insert(order.begin(), &window);
        settle_front();
    } else {
        order.push_back(&window);
        window.surface->raise();
    }
}

// The window keeps its place in the list, so it becomes the front one if no visible window stands
// before it.
void WND_Show(Window& window)
{
    if (!window.open)
        return;
    make_visible(window);
    if (window.is_document())
        settle_front();
}

// Hiding A in A, B gives B, A, so showing A again leaves B in front.
void WND_Hide(Window& window)
{
    make_invisible(window);
    if (window.is_document())
        settle_front();
}

bool WND_IsVisible(const Window& window)
{
    return window.visible;
}

WindowState WND_GetState(const Window& window)
{
    if (!window.visible)
        return window.state_when_shown;
    // Tested first, because a minimized Qt window can be flagged as maximized as well.
    if (window.frame()->isMinimized())
        return WindowState::Iconic;
    return window.frame()->isMaximized() ? WindowState::Maximized : WindowState::Normal;
}

void WND_SetState(Window& window, WindowState state)
{
    window.state_when_shown = state;
    if (!window.visible || WND_GetState(window) == state)
        return;
    show_in_state(window, state);
    // Qt may activate another subwindow when a state changes; this restores the list's choice.
    show_front(toolkit().active);
    settle_layout(window);
}

void WND_SetMaximizeBox(Window& window, bool present)
{
    if (!window.is_document() || present)
        return;
    const OwnDoing own;
    window.subwindow->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                     Qt::WindowCloseButtonHint);
}

std::string WND_GetTitle(const Window& window)
{
    return window.title;
}

void WND_SetTitle(Window& window, std::string_view title)
{
    // The copy is made before the assignment, so `title` may be a view of `window.title`, as in
    // `DLOG_New`.
    window.title = std::string(title);
    window.frame()->setWindowTitle(to_qt(window.title));
    if (!window.is_document())
        make_room_for_title(*window.surface);
}

void WND_SetIcon(Window& window, std::string_view picture)
{
    if (const Bitmap icon = BM_Load(picture))
        window.frame()->setWindowIcon(QPixmap::fromImage(icon.data->image));
}

void WND_Invalidate(Window& window)
{
    window.dirty = true;
}

void WND_SetTimer(Window& window, Milliseconds interval)
{
    window.timer.stop();
    if (interval > Milliseconds(0) && window.open)
        window.timer.start(interval, [&window] {
            // The queued event keeps even a closed window alive, since windows are released only
            // when the queue is empty.
            toolkit().queue.push_back({.kind = EventKind::Timer, .window = &window});
        });
}

WindowProcs& WND_Procs(Window& window)
{
    return window.procs;
}

std::shared_ptr<void>& WND_Record(Window& window)
{
    return window.record;
}

std::any& WND_Data(Window& window)
{
    return window.data;
}

InputCapture::InputCapture(Window* window)
{
    toolkit().captures.push_back(window);
}

InputCapture::~InputCapture()
{
    // Removes the newest entry, so captures must end in the reverse order of their creation.
    toolkit().captures.pop_back();
}

// While a dialog shows, captures do not count and only that dialog is open to input. Otherwise any
// capture blocks all windows, its own included.
bool input_blocked(const Window* window)
{
    if (const Window* dialog = WND_FrontDialog())
        return window != dialog;
    return !toolkit().captures.empty();
}

Window* keyboard_window()
{
    if (Window* dialog = WND_FrontDialog())
        return dialog;
    // The newest capture decides; if its window is null or closed, keys go to the active window,
    // which may be null.
    Window* captor = toolkit().captures.empty() ? nullptr : toolkit().captures.back();
    return captor && captor->open ? captor : toolkit().active;
}

} // namespace tracova
