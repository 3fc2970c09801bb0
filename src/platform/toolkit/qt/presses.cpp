// Marks the presses of keys and buttons in the queue, also those on the menu bar, the toolbar and in
// menus, which Qt handles by itself and so never become events of a window.

#include "platform/toolkit/qt/toolkit.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QWindow>

#include <algorithm>

namespace tracova {
namespace {

bool is_press(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
           type == QEvent::KeyPress;
}

/// The desktop, one of the toolkit's dialogs, or a menu of either; not a window of Qt's own.
bool is_ours(const QWidget* top_level)
{
    while (const auto* menu = qobject_cast<const QMenu*>(top_level)) {
        if (!menu->parentWidget())
            return false;
        top_level = menu->parentWidget()->window();
    }
    return top_level == toolkit().desktop || dynamic_cast<const Surface*>(top_level);
}

Event press_mark()
{
    Event mark{.kind = EventKind::Task, .user_press = true, .native = std::make_shared<NativeEvent>()};
    mark.native->task = [] {};
    return mark;
}

class PressWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // A press reaches its window first, and that once; then it goes on to a widget.
        if (!receiver->isWindowType() || !is_press(event->type()))
            return false;
        const QWidget* top_level = QWidget::find(static_cast<QWindow*>(receiver)->winId());
        auto& queue = toolkit().queue;
        // Presses that come faster than the program takes them count as one.
        if (top_level && is_ours(top_level) && std::ranges::none_of(queue, &Event::user_press))
            queue.push_back(press_mark());
        return false;
    }
};

} // namespace

void install_press_watch()
{
    qApp->installEventFilter(new PressWatch(qApp));
}

} // namespace tracova
