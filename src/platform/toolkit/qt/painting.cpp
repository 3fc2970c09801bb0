// When and in which order windows are laid out and repainted.

#include "platform/toolkit/qt/toolkit.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <utility>

namespace tracova {
namespace {

/// Keys typed at a shorter wait are kept for the window that has the keyboard after it.
constexpr Milliseconds kTypeAheadWait{1000};

bool shows_contents(const Window& window)
{
    return window.open && window.visible && !window.frame()->isMinimized();
}

/// Windows that the program lays out are sheets of paper; the others look like dialogs.
QColor ground_of(const Window& window)
{
    return window.is_document() && !window.surface->layout() ? Qt::white
                                                             : window.surface->palette().window().color();
}

void paint_lists(Window& window, bool all)
{
    for (const auto& item : window.items) {
        List* list = item->list.get();
        if (!list)
            continue;
        list->dirty |= all;
        if (list->dirty && list->drawing && !item->widget->isHidden())
            paint_list(*list);
    }
}

/// A click that a filter has swallowed, or one on a title bar, leaves Qt's focus in the wrong place.
void restore_focus()
{
    Window* window = keyboard_window();
    const bool user_is_elsewhere =
        QApplication::activePopupWidget() || toolkit().desktop->menuBar()->hasFocus();
    if (window && !user_is_elsewhere && toolkit().queue.empty() &&
        QGuiApplication::mouseButtons() == Qt::NoButton)
        show_focus(*window);
}

} // namespace

QPainter& painter_of(Window& window)
{
    const qreal scale = window.surface->devicePixelRatioF();
    const QSize size = window.surface->size().expandedTo({1, 1}) * scale;
    if (window.image.size() != size) {
        if (window.painter.isActive())
            window.painter.end();
        const QImage old = std::exchange(window.image, QImage(size, QImage::Format_RGB32));
        window.image.setDevicePixelRatio(scale);
        window.image.fill(ground_of(window));
        window.painter.begin(&window.image);
        window.painter.drawImage(0, 0, old);
        window.dirty = true;
    }
    window.drawn_on = true;
    return window.painter;
}

void lay_out_if_resized(Window& window)
{
    if (!shows_contents(window) || window.laid_out == window.surface->size())
        return;
    window.laid_out = window.surface->size();
    window.dirty = true;
    if (window.procs.resize)
        window.procs.resize(window);
}

void paint_window(Window& window)
{
    if (!shows_contents(window) || std::exchange(window.painting, true))
        return;
    if (!window.image.isNull() && window.image.devicePixelRatio() != window.surface->devicePixelRatioF())
        window.dirty = true;
    if (window.dirty) {
        Canvas ground(window);
        ground.fill(from_qt(window.surface->rect()), ground_of(window).rgb());
        window.dirty = false;
        paint_lists(window, true);
        if (window.procs.draw)
            window.procs.draw(window);
    }
    paint_lists(window, false);
    window.painting = false;
}

void present_while_busy()
{
    Toolkit& kit = toolkit();
    // By index, as a dialog's draw procedure may open another window.
    for (std::size_t i = 0; i < kit.windows.size(); ++i) { // NOLINT(modernize-loop-convert)
        Window& window = *kit.windows[i];
        // A document's procedures may ask the tracer, which is busy: it shows what it had drawn.
        if (!window.is_document()) {
            lay_out_if_resized(window);
            paint_window(window);
        }
        if (std::exchange(window.drawn_on, false))
            window.surface->update();
    }
    auto& wait = kit.wait;
    const Milliseconds now = clock_now();
    if (std::exchange(wait.passes, kit.passes) != kit.passes) {
        // A loop took events since the last tick: a wait begins, or it takes input itself, from its loop.
        // Either way the input stays with the window system until the one or the other takes it. Qt would
        // keep what it leaves aside for the program's loop, if asked to, until the next event of the window
        // system came, a click on the menu bar long after the wait.
        wait = {.passes = kit.passes, .number = wait.number + 1, .began = now};
        return;
    }
    if (!wait.seen && now - wait.began >= kTypeAheadWait) {
        wait.seen = true;
        // Typed at a program that did not answer: the keys must not act once it does.
        if (std::erase_if(kit.queue, [&](const Event& event) {
                return event.native && event.native->typed_at_wait == wait.number;
            }) > 0)
            WX_Beep();
    }
    // Input too is taken from the window system, so that none of it acts once the wait is over.
    ++kit.waiting;
    QCoreApplication::processEvents();
    --kit.waiting;
    serve_live_windows();
}

void present_windows()
{
    Toolkit& kit = toolkit();
    // By index, as a procedure may open another window.
    for (std::size_t i = 0; i < kit.windows.size(); ++i) {
        Window& window = *kit.windows[i];
        // Laying out may load samples, which must not start under another operation.
        if (!window.is_document() || !input_blocked(nullptr))
            lay_out_if_resized(window);
        if (!window.is_document() || kit.captures.empty())
            paint_window(window);
        if (std::exchange(window.drawn_on, false))
            window.surface->update();
    }
    sync_menu_bar();
    sync_toolbar();
    restore_focus();
}

} // namespace tracova
