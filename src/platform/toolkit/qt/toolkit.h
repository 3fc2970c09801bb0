#pragma once

// Private to platform/: the state of the running toolkit, and what its files need of each other.

#include "platform/system/clock.h"
#include "platform/toolkit/desktop.h"
#include "platform/toolkit/menus.h"
#include "platform/toolkit/qt/window_impl.h"

#include <QMouseEvent>

#include <deque>

class QMainWindow;
class QMdiArea;

namespace tracova {

struct NativeEvent {
    QPointer<QWidget> target;
    std::unique_ptr<QMouseEvent> mouse;
    /// Pairs a key's release with its press.
    quint32 key_id = 0;
    std::function<void()> task;
    /// The wait for the tracer at which a key was typed; 0 for none.
    unsigned typed_at_wait = 0;
};

struct BitmapData {
    QImage image;
};

struct Toolkit {
    QMainWindow* desktop = nullptr;
    QMdiArea* client = nullptr;
    DesktopProcs desktop_procs;

    /// Also the closed ones that the main loop has not yet released.
    std::vector<std::unique_ptr<Window>> windows;
    std::vector<Window*> documents; ///< Front to back.
    std::vector<Window*> dialogs;   ///< Those that show, the front one last.
    Window* active = nullptr;       ///< The document window that was last told it is in front.
    std::vector<Window*> captures;

    std::deque<Event> queue;
    /// Qt is acting for the toolkit, so that what it reports meanwhile is not the user's doing.
    int own_doing = 0;
    /// A wait for the tracer lets Qt run: no input acts meanwhile.
    int waiting = 0;
    /// Passes of the event loops. A wait between whose ticks a loop takes events takes input itself.
    unsigned passes = 0;
    /// What a wait keeps of the input it takes from the window system.
    struct {
        unsigned passes = 0; ///< At its last tick.
        unsigned number = 0;
        Milliseconds began{};
        /// Long enough for the user to see that nothing answers: what is typed at it is dropped.
        bool seen = false;
    } wait;
    int beeps = 0;

    /// Called whenever an event loop has nothing to do. Tests drive the program from here.
    std::function<void()> on_idle;
};

Toolkit& toolkit();

/// Marks a scope in which Qt acts for the toolkit.
struct OwnDoing {
    OwnDoing() { ++toolkit().own_doing; }
    ~OwnDoing() { --toolkit().own_doing; }
};

/// Neither minimized nor maximized.
bool is_normal(const QWidget& frame);

/// Qt lays a hidden window out only when it is shown, but its creator needs the sizes before that.
void settle_layout(const Window& window);

/// Whether a dialog or a capture shuts the user out of a window; null stands for the desktop.
bool input_blocked(const Window* window);

/// The window that keys go to, or null.
Window* keyboard_window();

/// Turns Qt's input into queued events from now on.
void install_input_filter();

/// Queues a mark for each press of a key or a button on the desktop, its dialogs and menus, also for
/// those that Qt handles by itself.
void install_press_watch();

/// Completes a queued key or mouse event for the state that the windows are in by now. False drops it.
bool route_input(Event& event);

/// Lets the widget under the pointer act on a press, and on the drag and release that follow.
void replay_press(const Event& event);

/// Ends the press that a widget was given, once the button is up. For a loop whose queue is empty: a release
/// that Qt delivered would stand in it.
void end_lost_press();

/// Lets a widget act on a key.
void replay_key(QWidget* widget, const Event& event);

/// Whether a mouse button was down at the last event taken from the queue.
bool mouse_is_down();

/// Queues what the user did to an item, ahead of any input that came later.
void post_item_event(Window& window, int item, ItemAction action);

/// Queues a command of the user's, which is dropped if a dialog or a capture gets in before it.
void post_command(std::function<void()> command);

/// Queues a task that the user asked of a window, which it takes with the rest of its input.
void post_window_task(Window& window, std::function<void()> task);

/// During a wait for the tracer, lets the boxes whose buttons end the work act on their input at once. Those
/// that a modal loop runs keep it for that loop.
void serve_live_windows();

/// Calls the action procedure for an item event.
void call_item_action(const Event& event);

/// Lets Qt run one of its own windows, a pop-up menu or a file dialog, and serves the link meanwhile.
void run_while_visible(const QWidget& widget);

/// The command that a key stands for in the menu bar; empty when there is none.
std::function<void()> menu_command_for(const Event& event);

/// Lets a menu's procedure set the states of its items.
void open_menu(MenuId menu, Window* window);

/// Calls the procedure for an item of a menu.
void run_menu_item(MenuId menu, int position, Window* window);

/// Closes the menu bar's open menu, if any, and leaves no entry lit: a hover then opens no menu.
void close_menu_bar();

/// Pops a menu up and gives the position chosen, without running that item.
std::optional<int> pick_from_menu(MenuId menu, Window& window, Point top_left, int min_width, int current);

void create_bars();

/// Bring the widgets up to date with what the program has set.
void sync_menu_bar();
void sync_toolbar();

/// Repaints and shows all that is pending. Document windows wait while input is captured, as the work
/// that holds the capture may be changing what they show.
void present_windows();

/// What a wait that serves only the link shows: the dialogs drawn anew, the documents as they were drawn,
/// and the paint and expose events of the window system. It answers the window system meanwhile, but no
/// input acts: keys wait in the queue, and clicks are dropped.
void present_while_busy();

QFont qt_font(const Font& font);

} // namespace tracova
