/*
 * Reads and sets the place and size of windows. A dialog is its own top-level surface, while a
 * document's surface sits in a subwindow of the desktop's client area, so most functions branch on
 * that. Sizes are read after settle_layout, since a hidden window's may be stale. For a document,
 * normal_frame keeps the frame to return to while it is minimized or maximized.
 */
#include "platform/system/qt_text.h"
#include "platform/toolkit/qt/toolkit.h"

#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace tracova {

bool is_normal(const QWidget& frame)
{
    return !frame.isMinimized() && !frame.isMaximized();
}

void settle_layout(const Window& window)
{
    QLayout* layout = window.surface->layout();
    // The subwindow has not laid out its contents while hidden, so the surface gets its place by
    // hand, and then its own layout runs.
    if (window.is_document() && !window.visible) {
        window.surface->setGeometry(window.subwindow->contentsRect());
        if (layout)
            layout->setGeometry(window.surface->rect());
    } else if (window.is_document() && !window.subwindow->isMinimized()) {
        window.subwindow->layout()->activate();
    } else if (layout) {
        // A hidden dialog hears nothing of what has changed inside its groups and grids.
        if (!window.visible) {
            for (QWidget* part : window.surface->findChildren<QWidget*>())
                part->updateGeometry();
        }
        layout->activate();
    }
}

Rect WND_GetRect(const Window& window)
{
    if (window.is_document())
        return from_qt(window.normal_frame);
    settle_layout(window);
    return from_qt(window.surface->frameGeometry());
}

void WND_SetRect(Window& window, Rect frame)
{
    // A dialog is only moved: the size in the frame is ignored.
    if (!window.is_document()) {
        window.surface->move(frame.left, frame.top);
        return;
    }
    if (is_normal(*window.subwindow))
        window.subwindow->setGeometry(to_qt(frame));
    // Reads back what Qt made of the frame, which a minimum size may have changed. A minimized or
    // maximized window only remembers the wish.
    window.normal_frame = is_normal(*window.subwindow) ? window.subwindow->geometry() : to_qt(frame);
    settle_layout(window);
}

Rect WND_ClientRect(const Window& window)
{
    settle_layout(window);
    return from_qt(window.surface->rect());
}

void WND_SetClientSize(Window& window, Size size)
{
    const QSize wanted(size.width, size.height);
    if (!window.is_document()) {
        window.surface->setFixedSize(wanted);
    } else if (is_normal(*window.subwindow)) {
        // The style decides the margins, so it must be applied before they are added to the client
        // size.
        window.subwindow->ensurePolished();
        const QSize frame = wanted.grownBy(window.subwindow->contentsMargins());
        WND_SetRect(window, from_qt(QRect(window.subwindow->pos(), frame)));
    }
    // Recording the size here keeps lay_out_if_resized from calling the resize procedure for it.
    window.laid_out = window.surface->size();
    window.dirty = true;
}

void WND_SetMinimumSize(Window& window, Size size)
{
    const Rect client = WND_ClientRect(window);
    if (client.width() < size.width || client.height() < size.height)
        WND_SetClientSize(window,
                          {std::max(client.width(), size.width), std::max(client.height(), size.height)});
    // Comes last because setFixedSize, used above for a dialog, overwrites the minimum.
    window.surface->setMinimumSize(size.width, size.height);
}

void WND_Centre(Window& dialog, const Window* below)
{
    settle_layout(dialog);
    QRect frame = dialog.frame()->frameGeometry();
    const QRect room = dialog.is_document() ? toolkit().client->viewport()->rect()
                                            : toolkit().desktop->screen()->availableGeometry();
    frame.moveCenter(dialog.is_document() ? room.center() : toolkit().desktop->frameGeometry().center());
    if (below && !dialog.is_document()) {
        const QRect other(below->frame()->mapToGlobal(QPoint()), below->frame()->size());
        frame.moveTopLeft({other.center().x() - frame.width() / 2, other.bottom()});
    }
    // Left and top are corrected last, so they win when the frame exceeds the room: 1000 wide in 0
    // to 799, it first goes to -200, then to 0.
    frame.moveRight(std::min(frame.right(), room.right()));
    frame.moveLeft(std::max(frame.left(), room.left()));
    frame.moveBottom(std::min(frame.bottom(), room.bottom()));
    frame.moveTop(std::max(frame.top(), room.top()));
    WND_SetRect(dialog, from_qt(frame));
}

} // namespace tracova
