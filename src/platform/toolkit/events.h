#pragma once

// Events are pulled: input waits in a queue until a loop takes it, and no procedure of the program
// runs but from such a loop. Loops nest freely.

#include "platform/system/clock.h"
#include "platform/toolkit/geometry.h"

#include <functional>
#include <memory>
#include <optional>

namespace tracova {

class Window;
struct NativeEvent;

enum class EventKind {
    Null = 0, ///< Nothing happened for a tick, or only the link was served.
    MouseDown = 1,
    MouseUp = 2,
    KeyDown = 3, ///< Repeats while the key is held.
    KeyUp = 4, ///< Once, with the press's character and modifiers, and only to the window that got the press.
    MouseDrag, ///< The pointer moved with a button down.
    Item,      ///< The user has operated a dialog item.
    Timer,     ///< The window's timer is due.
    Task,      ///< The toolkit's own business; `EVNT_System` carries it out.
};

/// Virtual keys. Letters and digits have the codes of their capitals: `Key{'A'}`.
enum class Key : std::uint16_t {
    None = 0,
    Backspace = 0x08,
    Tab = 0x09,
    Return = 0x0D,
    Escape = 0x1B,
    Space = 0x20,
    PageUp = 0x21,
    PageDown,
    End,
    Home,
    Left,
    Up,
    Right,
    Down,
    Insert = 0x2D,
    Delete,
    F1 = 0x70,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

enum class MouseButton { None, Left, Right, Middle };

/// What the user did to an item.
enum class ItemAction {
    Chosen,  ///< A button, check box or radio button was clicked, or a choice made; it has its new value.
    Changed, ///< The text of an edit field or the selection of a pick list changed.
    Focused, ///< The user moved the focus to the item.
    /// A key asks for the menu of a choice, after the focus has come to it; the standard filter pops it up
    /// if the focus is still there.
    MenuAsked,
    LineUp, ///< This and the next three ask the program to step a scroll bar. They repeat, after a pause.
    LineDown,
    PageUp,
    PageDown,
    Thumb, ///< A scroll bar's thumb was moved; the bar has its new value.
};

struct Event {
    EventKind kind = EventKind::Null;
    Window* window = nullptr;

    Key key = Key::None;
    /// What the key types; 0 for arrows, Delete and function keys. Ctrl and Alt leave a letter as it is.
    char character = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    /// Flips at each press of the Insert key.
    bool insert_toggle = false;

    /// The pointer, in the window's coordinates.
    Point where;
    MouseButton button = MouseButton::None;
    /// Marks the second press of a double click, and its release.
    bool double_click = false;
    /// Marks the press that brought the window to the front, and its release.
    bool activating = false;

    /// The item under the pointer, or the item operated; 0 for none.
    int item = 0;
    ItemAction action = ItemAction::Chosen;

    /// Marks a task that stands for a press of a key or a button anywhere on the desktop, its bars and
    /// menus included, and does nothing. A press that a window takes comes besides as its own event.
    bool user_press = false;

    std::shared_ptr<NativeEvent> native;

    bool is_key_down(Key wanted) const { return kind == EventKind::KeyDown && key == wanted; }
    bool is_key_up(Key wanted) const { return kind == EventKind::KeyUp && key == wanted; }
    bool is_item(int number, ItemAction what = ItemAction::Chosen) const
    {
        return kind == EventKind::Item && item == number && action == what;
    }
};

/// The press of a key, for feeding an event procedure or rewriting an event.
Event key_event(Key key, char character = 0);

/// The press of the key that types a character.
Event character_event(char character);

/// Serves the link, shows what was drawn and gives the next event. With none pending it sleeps until
/// input, serial data or the next tick and then gives a null event.
Event EVNT_GetNext();

/// The same without sleeping, for the pump inside a long computation.
Event EVNT_Poll();

/// Hands an event to the procedures of its window. A null event goes to the front document window and
/// to those that ask for idle events always.
void EVNT_System(Event& event);

/// Makes the next `EVNT_GetNext` return without sleeping.
void EVNT_Wake();

/// Runs a procedure from the next pass of an event loop.
void EVNT_Post(std::function<void()> task);

/// Runs pending draw procedures and shows the result. Input stays queued.
void EVNT_FlushAll();

/// Waits for some ticks and dispatches nothing meanwhile.
void EVNT_Delay(int ticks);

/// For a drag loop inside an event procedure: sleeps until the pointer moves and gives its place, or
/// nothing once the button is up. The release stays queued.
std::optional<Point> EVNT_TrackPointer(Window& window);

/// Waits until the mouse button is up and drops the release.
void EVNT_WaitButtonUp();

Milliseconds double_click_time();

/// Calls a procedure again and again from the event loop, until it is stopped. Missed calls are dropped.
class UiTimer {
public:
    UiTimer() = default;
    ~UiTimer() { stop(); }
    UiTimer(const UiTimer&) = delete;
    UiTimer& operator=(const UiTimer&) = delete;

    void start(Milliseconds interval, std::function<void()> procedure);
    void stop();
};

} // namespace tracova
