// Takes Qt's key and mouse input away from the widgets and queues it, and gives it back on request.

#include "platform/system/qt_text.h"
#include "platform/system/text.h"
#include "platform/toolkit/qt/toolkit.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWindow>

#include <map>
#include <utility>

namespace tracova {
namespace {

struct NamedKey {
    Qt::Key qt;
    Key key;
    char character = 0;
};

constexpr NamedKey kNamedKeys[] = {
    {Qt::Key_Backspace, Key::Backspace, '\b'},
    {Qt::Key_Tab, Key::Tab, '\t'},
    {Qt::Key_Backtab, Key::Tab, '\t'},
    {Qt::Key_Return, Key::Return, '\r'},
    {Qt::Key_Enter, Key::Return, '\r'},
    {Qt::Key_Escape, Key::Escape, '\x1B'},
    {Qt::Key_Space, Key::Space, ' '},
    {Qt::Key_PageUp, Key::PageUp},
    {Qt::Key_PageDown, Key::PageDown},
    {Qt::Key_End, Key::End},
    {Qt::Key_Home, Key::Home},
    {Qt::Key_Left, Key::Left},
    {Qt::Key_Up, Key::Up},
    {Qt::Key_Right, Key::Right},
    {Qt::Key_Down, Key::Down},
    {Qt::Key_Insert, Key::Insert},
    {Qt::Key_Delete, Key::Delete},
};

constexpr int kFunctionKeyOffset = Qt::Key_F1 - static_cast<int>(Key::F1);

/// A notch of the wheel is 120 and scrolls three lines.
constexpr int kWheelPerLine = 40;

bool is_letter_or_digit(int code)
{
    return (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
}

int qt_key(const Event& event)
{
    if (const auto* named = std::ranges::find(kNamedKeys, event.key, &NamedKey::key);
        named != std::end(kNamedKeys))
        return named->qt;
    if (event.key >= Key::F1)
        return static_cast<int>(event.key) + kFunctionKeyOffset;
    return static_cast<unsigned char>(to_upper(event.character));
}

void take_modifiers(Event& event, const QInputEvent& input)
{
    event.shift = input.modifiers().testFlag(Qt::ShiftModifier);
    event.ctrl = input.modifiers().testFlag(Qt::ControlModifier);
    event.alt = input.modifiers().testFlag(Qt::AltModifier);
}

/// A null event for a key that means nothing by itself.
Event translate_key(const QKeyEvent& input)
{
    const int code = input.key();
    const bool shift = input.modifiers().testFlag(Qt::ShiftModifier);
    if (const auto* named = std::ranges::find(kNamedKeys, code, &NamedKey::qt); named != std::end(kNamedKeys))
        return key_event(named->key);
    if (code >= Qt::Key_F1 && code <= Qt::Key_F12)
        return key_event(static_cast<Key>(code - kFunctionKeyOffset));
    if (input.text().size() == 1 && input.text()[0].isPrint())
        return character_event(from_qt(input.text())[0]);
    if (is_letter_or_digit(code))
        return character_event(shift ? static_cast<char>(code) : to_lower(static_cast<char>(code)));
    return {};
}

MouseButton translate_button(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::None;
    }
}

/// Whether a top-level widget is the desktop or one of the toolkit's dialogs, and not a window of Qt's own.
bool is_ours(const QWidget* top_level)
{
    return top_level == toolkit().desktop || dynamic_cast<const Surface*>(top_level);
}

void refuse_click()
{
    WX_Beep();
    if (const Window* dialog = WND_FrontDialog()) {
        dialog->surface->raise();
        dialog->surface->activateWindow();
    }
}

/// Whether a widget is part of a pick list or a text view.
bool scrolls_itself(const QWidget* widget)
{
    for (; !dynamic_cast<const Surface*>(widget); widget = widget->parentWidget()) {
        if (dynamic_cast<const QAbstractScrollArea*>(widget))
            return true;
    }
    return false;
}

/// The visible scroll bar that lies nearest to a point.
const Item* nearest_bar(const Window& window, ItemKind kind, QPoint where)
{
    const Item* nearest = nullptr;
    const auto distance = [&](const Item* bar) {
        return (to_qt(DLG_GetRect(window, bar->number)).center() - where).manhattanLength();
    };
    for (const auto& item : window.items) {
        const bool usable = item->kind == kind && item->widget->isVisible() && item->widget->isEnabled();
        if (usable && (!nearest || distance(item.get()) < distance(nearest)))
            nearest = item.get();
    }
    return nearest;
}

/// The next entry of the bar that can be chosen, one way or the other, round the ends.
QAction* neighbour_entry(const QMenuBar& bar, const QAction& entry, int step)
{
    const QList<QAction*> entries = bar.actions();
    const auto count = entries.size();
    auto at = entries.indexOf(&entry);
    for (qsizetype tried = 1; tried < count; ++tried) {
        at = (at + step + count) % count;
        QAction* next = entries[at];
        if (next->isVisible() && next->isEnabled() && !next->isSeparator())
            return next;
    }
    return nullptr;
}

/// Qt opens the menu of a bar entry from the keyboard, but leaves an entry that runs a command only lit,
/// and without the keyboard once the menu before it has closed. These keys go on from there.
bool steps_from_lit_command(const QKeyEvent& input)
{
    QMenuBar& bar = *toolkit().desktop->menuBar();
    QAction* lit = bar.activeAction();
    if (input.type() != QEvent::KeyPress || !lit || lit->menu())
        return false;
    switch (input.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Down:
        close_menu_bar();
        lit->trigger();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (bar.hasFocus())
            return false;
        bar.setActiveAction(neighbour_entry(bar, *lit, input.key() == Qt::Key_Right ? 1 : -1));
        return true;
    case Qt::Key_Escape:
        if (bar.hasFocus())
            return false;
        close_menu_bar();
        return true;
    default: return false;
    }
}

/// Whether a key is the Escape that closes a menu of the bar. Qt would then keep the keys with the bar
/// without lighting its title, so that Return ran a command nobody saw chosen; they go back to the window.
bool escapes_bar_menu(const QObject& receiver, const QEvent& event)
{
    const auto* menu = qobject_cast<const QMenu*>(&receiver);
    if (event.type() != QEvent::KeyPress || static_cast<const QKeyEvent&>(event).key() != Qt::Key_Escape ||
        !menu || menu != QApplication::activePopupWidget())
        return false;
    const QList<QAction*> entries = toolkit().desktop->menuBar()->actions();
    return std::ranges::any_of(entries, [&](const QAction* entry) { return entry->menu() == menu; });
}

void give_keys_back()
{
    close_menu_bar();
    toolkit().desktop->menuBar()->clearFocus();
    if (Window* window = keyboard_window())
        show_focus(*window);
}

class InputFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (escapes_bar_menu(*receiver, *event))
            QMetaObject::invokeMethod(qApp, give_keys_back, Qt::QueuedConnection);
        if (!event->isInputEvent() || toolkit().own_doing > 0)
            return false;
        if (toolkit().waiting > 0) {
            if (const std::optional<bool> held = hold_while_waiting(*receiver, *event))
                return *held;
        }
        if (QApplication::activePopupWidget())
            return false;
        if (receiver->isWindowType())
            return shut_out(*static_cast<QWindow*>(receiver), *event);
        if (!receiver->isWidgetType() || !is_ours(static_cast<QWidget*>(receiver)->window()))
            return false;

        auto& widget = *static_cast<QWidget*>(receiver);
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Mnemonics of dialogs are the standard filter's business; only the menu bar uses Qt's shortcuts.
            event->setAccepted(input_blocked(nullptr));
            return event->isAccepted();
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return queue_key(widget, *static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: return queue_mouse(widget, *static_cast<QMouseEvent*>(event));
        case QEvent::Wheel: return step_scroll_bar(widget, *static_cast<QWheelEvent*>(event));
        case QEvent::ContextMenu:
            // Qt would run a scroll bar's menu in a loop of its own, in which nobody serves the link.
            return dynamic_cast<QScrollBar*>(&widget) != nullptr;
        default: return false;
        }
    }

private:
    /// While the program waits for the tracer, keys for its windows are queued for later, as typing ahead
    /// goes to the window that has the keyboard then; but not those typed at a long wait. A click is dropped
    /// with a beep, with all that the button does until it comes up: it was aimed at what the screen showed,
    /// which the wait may have changed, and it must not act a minute later. Gives nothing for what goes on as
    /// at other times: the rest of a click that began before the wait.
    std::optional<bool> hold_while_waiting(QObject& receiver, QEvent& event)
    {
        const QEvent::Type type = event.type();
        const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        const bool rest_of_click = type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
        if (!receiver.isWindowType()) {
            auto* widget = dynamic_cast<QWidget*>(&receiver);
            if (type == QEvent::ShortcutOverride) {
                // No shortcut runs: the key comes as a press, and is queued.
                event.setAccepted(true);
                return true;
            }
            if (is_live(widget) && !dropping_click_)
                return std::nullopt;
            if (key && widget && is_ours(widget->window()))
                return hold_key(static_cast<QKeyEvent&>(event));
            return rest_of_click && !dropping_click_ ? std::nullopt : std::optional(true);
        }
        const QWidget* top_level = QWidget::find(static_cast<QWindow&>(receiver).winId());
        // A box whose buttons end the work is there for them to be pressed while the program waits.
        if (is_live(top_level) && !(rest_of_click && dropping_click_))
            return std::nullopt;
        if (key)
            return top_level && is_ours(top_level) ? std::optional(false) : std::optional(true);
        if (rest_of_click && !dropping_click_)
            return std::nullopt;
        if (press && !dropping_click_)
            WX_Beep();
        if (press || rest_of_click)
            dropping_click_ = static_cast<const QMouseEvent&>(event).buttons() != Qt::NoButton;
        return true;
    }

    /// Whether a widget is in a box whose buttons end the work in progress, or, for a key, whether such a box
    /// has the keyboard.
    static bool is_live(const QWidget* widget)
    {
        const Window* window = widget ? window_of_widget(widget) : nullptr;
        return window && window->live_when_busy && window == keyboard_window();
    }

    /// A wait that has gone on for long drops the key, with a beep; a short one keeps it.
    static bool hold_key(const QKeyEvent& input)
    {
        const auto& wait = toolkit().wait;
        if (!wait.seen)
            return push_key(input, wait.number);
        if (input.type() == QEvent::KeyPress && !input.isAutoRepeat())
            WX_Beep();
        return true;
    }

    /// Stops a press at the window's edge, before Qt moves the focus for it.
    static bool shut_out(const QWindow& handle, const QEvent& event)
    {
        const QEvent::Type type = event.type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::Wheel)
            return false;
        const QWidget* top_level = QWidget::find(handle.winId());
        if (!top_level || !is_ours(top_level) || !input_blocked(window_of_widget(top_level)))
            return false;
        if (type == QEvent::MouseButtonPress)
            refuse_click();
        return true;
    }

    static bool queue_key(QWidget& widget, const QKeyEvent& input)
    {
        if (!input_blocked(nullptr) && steps_from_lit_command(input))
            return true;
        if (dynamic_cast<QMenuBar*>(&widget) && !input_blocked(nullptr))
            return false;
        return push_key(input);
    }

    static bool push_key(const QKeyEvent& input, unsigned typed_at_wait = 0)
    {
        Event event;
        if (input.type() == QEvent::KeyPress)
            event = translate_key(input);
        else if (!input.isAutoRepeat())
            event.kind = EventKind::KeyUp;
        if (event.kind == EventKind::Null)
            return true;

        take_modifiers(event, input);
        event.native = std::make_shared<NativeEvent>();
        event.native->key_id =
            input.nativeScanCode() ? input.nativeScanCode() : static_cast<quint32>(input.key());
        event.native->typed_at_wait = typed_at_wait;
        toolkit().queue.push_back(std::move(event));
        return true;
    }

    bool queue_mouse(QWidget& widget, const QMouseEvent& input)
    {
        Window* window = window_of_widget(&widget);
        const bool moved = input.type() == QEvent::MouseMove;
        const bool pressed = !moved && input.type() != QEvent::MouseButtonRelease;
        if (!window || (moved && input.buttons() == Qt::NoButton))
            return false;
        if (pressed) {
            // A menu that was closed without a choice has left the keyboard with the bar.
            toolkit().desktop->menuBar()->clearFocus();
            double_click_ = input.type() == QEvent::MouseButtonDblClick;
            activating_ = window->is_document() && window != toolkit().active;
        }
        if (dynamic_cast<QScrollBar*>(&widget) && widget.isEnabled()) {
            if (pressed && activating_)
                post_command([window] { WND_Select(*window); });
            return false;
        }

        const QPoint where = widget.mapTo(window->surface, input.position().toPoint());
        Event event{.kind = moved     ? EventKind::MouseDrag
                            : pressed ? EventKind::MouseDown
                                      : EventKind::MouseUp,
                    .window = window,
                    .where = {where.x(), where.y()},
                    .button = translate_button(input.button()),
                    .double_click = double_click_,
                    .activating = activating_,
                    .native = std::make_shared<NativeEvent>()};
        take_modifiers(event, input);
        event.native->target = &widget;
        event.native->mouse.reset(input.clone());

        auto& queue = toolkit().queue;
        if (moved && !queue.empty() && queue.back().kind == EventKind::MouseDrag)
            queue.pop_back();
        queue.push_back(std::move(event));
        return true;
    }

    bool step_scroll_bar(QWidget& widget, const QWheelEvent& input)
    {
        Window* window = window_of_widget(&widget);
        if (!window || scrolls_itself(&widget))
            return false;
        const QPoint turn = input.angleDelta();
        const bool across = std::abs(turn.x()) > std::abs(turn.y());
        const bool sideways = across || input.modifiers().testFlag(Qt::ShiftModifier);
        const Item* bar = nearest_bar(*window, sideways ? ItemKind::HorizontalBar : ItemKind::VerticalBar,
                                      widget.mapTo(window->surface, input.position().toPoint()));
        if (!bar || window != keyboard_window())
            return true;
        wheel_ += across ? turn.x() : turn.y();
        for (int line = 0; line < std::abs(wheel_) / kWheelPerLine; ++line)
            post_item_event(*window, bar->number, wheel_ > 0 ? ItemAction::LineUp : ItemAction::LineDown);
        wheel_ %= kWheelPerLine;
        return true;
    }

    bool double_click_ = false;
    bool activating_ = false;
    bool dropping_click_ = false;
    int wheel_ = 0;
};

/// The presses whose releases are still to come.
std::map<quint32, Event> held_keys;
bool button_down = false;
/// The widget that was given the last press, and so must get its release.
QPointer<QWidget> pressed_widget;
Qt::MouseButton pressed_button = Qt::NoButton;

void select_next_document()
{
    const auto may_switch = toolkit().desktop_procs.may_switch_window;
    if (may_switch && !may_switch())
        return;
    // Taking the hindmost each time visits them all in turn.
    const std::vector<Window*> windows = WND_List();
    const auto last =
        std::find_if(windows.rbegin(), windows.rend(), [](Window* window) { return window->visible; });
    if (last != windows.rend())
        WND_Select(**last);
}

void close_front_document()
{
    if (Window* front = toolkit().active)
        WND_Dispose(*front);
}

void open_menu_bar()
{
    QMenuBar* bar = toolkit().desktop->menuBar();
    bar->setActiveAction(bar->actions().value(0));
}

void open_window_menu()
{
    if (const Window* front = toolkit().active)
        front->subwindow->showSystemMenu();
}

/// The bar entry whose mnemonic the key is. Qt finds it by itself only while it knows which window
/// has the focus, and a window manager can leave it not knowing after a dialog has closed.
QPointer<QAction> menu_of_mnemonic(const Event& event)
{
    if (!event.alt || event.ctrl || event.character == 0)
        return nullptr;
    const QKeySequence wanted(Qt::ALT | static_cast<Qt::Key>(qt_key(event)));
    for (QAction* action : toolkit().desktop->menuBar()->actions()) {
        if (action->isVisible() && action->isEnabled() && QKeySequence::mnemonic(action->text()) == wanted)
            return action;
    }
    return nullptr;
}

std::function<void()> desktop_command_for(const Event& event)
{
    if (QPointer<QAction> menu = menu_of_mnemonic(event))
        return [menu] {
            if (menu && menu->menu())
                toolkit().desktop->menuBar()->setActiveAction(menu);
            else if (menu)
                menu->trigger();
        };
    if (event.character == '-' && event.alt && !event.ctrl)
        return open_window_menu;
    if (event.key == Key::F6 && event.ctrl)
        return select_next_document;
    if (event.key == Key::F4 && event.ctrl)
        return close_front_document;
    if (event.key == Key::F10 && !event.ctrl && !event.shift && !event.alt)
        return open_menu_bar;
    return menu_command_for(event);
}

bool route_key_down(Event& event)
{
    held_keys.erase(event.native->key_id);
    if (auto command = input_blocked(nullptr) ? nullptr : desktop_command_for(event)) {
        event.kind = EventKind::Task;
        event.native->task = std::move(command);
        return true;
    }
    event.window = keyboard_window();
    held_keys[event.native->key_id] = event;
    return event.window != nullptr;
}

bool route_key_up(Event& event)
{
    auto press = held_keys.extract(event.native->key_id);
    if (!press || !press.mapped().window || press.mapped().window != keyboard_window())
        return false;
    event = std::move(press.mapped());
    event.kind = EventKind::KeyUp;
    return true;
}

void replay_mouse(QWidget* widget, const Event& event)
{
    const OwnDoing own;
    if (widget)
        QCoreApplication::sendEvent(widget, event.native->mouse.get());
}

/// Qt gives a release to nobody when the widget that had the press went out of sight meanwhile, or when
/// a drag left the program's windows. A text view would then go on selecting after the pointer.
void release_pressed_widget()
{
    QWidget* const widget = std::exchange(pressed_widget, nullptr);
    if (!widget)
        return;
    const QPoint global = QCursor::pos();
    QMouseEvent release(QEvent::MouseButtonRelease, widget->mapFromGlobal(global), global, pressed_button,
                        Qt::NoButton, Qt::NoModifier);
    const OwnDoing own;
    QCoreApplication::sendEvent(widget, &release);
}

bool route_mouse(Event& event)
{
    if (event.kind == EventKind::MouseDown)
        release_pressed_widget();
    else
        replay_mouse(pressed_widget, event);
    if (event.kind != EventKind::MouseDrag) {
        button_down = event.kind == EventKind::MouseDown;
        pressed_widget = nullptr;
    }
    event.item = DLG_FindItem(*event.window, event.where);
    return event.window->open && !input_blocked(event.window);
}

} // namespace

Event key_event(Key key, char character)
{
    const auto* named = std::ranges::find(kNamedKeys, key, &NamedKey::key);
    if (character == 0 && named != std::end(kNamedKeys))
        character = named->character;
    return {.kind = EventKind::KeyDown, .key = key, .character = character};
}

Event character_event(char character)
{
    const char capital = to_upper(character);
    if (is_letter_or_digit(capital))
        return key_event(static_cast<Key>(capital), character);
    const auto* named =
        std::ranges::find(kNamedKeys, character == '\n' ? '\r' : character, &NamedKey::character);
    return named != std::end(kNamedKeys) && character != 0 ? key_event(named->key)
                                                           : key_event(Key::None, character);
}

void install_input_filter()
{
    qApp->installEventFilter(new InputFilter(qApp));
}

bool route_input(Event& event)
{
    if (event.kind == EventKind::KeyDown)
        return route_key_down(event);
    return event.kind == EventKind::KeyUp ? route_key_up(event) : route_mouse(event);
}

bool mouse_is_down()
{
    return button_down;
}

void replay_press(const Event& event)
{
    if (!event.native || !event.native->mouse)
        return;
    pressed_widget = event.native->target;
    pressed_button = event.native->mouse->button();
    replay_mouse(pressed_widget, event);
}

void end_lost_press()
{
    if (!pressed_widget || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    release_pressed_widget();
    button_down = false;
}

void replay_key(QWidget* widget, const Event& event)
{
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, event.shift);
    modifiers.setFlag(Qt::ControlModifier, event.ctrl);
    modifiers.setFlag(Qt::AltModifier, event.alt);
    const bool types = event.character != 0 && !event.ctrl && !event.alt;
    QKeyEvent input(QEvent::KeyPress, qt_key(event), modifiers,
                    types ? to_qt({&event.character, 1}) : QString());
    static_cast<QObject*>(widget)->event(&input);
}

} // namespace tracova
