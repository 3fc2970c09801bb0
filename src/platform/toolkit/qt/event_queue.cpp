#include "platform/system/comm_pump.h"
#include "platform/toolkit/qt/toolkit.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <map>
#include <utility>

namespace tracova {
namespace {

/// A flood on the line must not shut the user out.
constexpr int kMaxLinkMessagesPerPass = 64;

struct Schedule {
    Milliseconds interval;
    Milliseconds due;
    std::function<void()> procedure;
};

/// Never destroyed, since static timers stop themselves after it would be.
std::map<const UiTimer*, Schedule>& timers()
{
    static auto& running = *new std::map<const UiTimer*, Schedule>;
    return running;
}

bool stay_awake = false;
bool insert_toggle = false;

Event task_event(std::function<void()> task)
{
    Event event{.kind = EventKind::Task, .native = std::make_shared<NativeEvent>()};
    event.native->task = std::move(task);
    return event;
}

bool serve_link()
{
    int served = 0;
    while (served < kMaxLinkMessagesPerPass && comm_event_loop())
        ++served;
    return served > 0;
}

/// The next moment at which something falls due without an event of the window system: a timer's call, or
/// the link's.
std::optional<Milliseconds> next_due()
{
    std::optional<Milliseconds> due = comm_timer_due();
    // Under a capture the timers wait, and a call that is missed is not made up for.
    if (toolkit().captures.empty()) {
        for (const auto& [timer, schedule] : timers())
            due = std::min(due.value_or(schedule.due), schedule.due);
    }
    return due;
}

/// Ends Qt's sleep when the next thing falls due.
QTimer& alarm()
{
    // Goes with the application, and comes again with the next.
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(qApp);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    return *timer;
}

/// Lets Qt deliver what it has, sleeping first until it has something or the next thing falls due.
void sleep_in_qt()
{
    const std::optional<Milliseconds> due = next_due();
    if (due && system_time_until(*due) == Milliseconds{0}) {
        QCoreApplication::processEvents();
        return;
    }
    if (due)
        alarm().start(system_time_until(*due));
    else
        alarm().stop();
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

/// What goes on during a wait that takes no events from the queue.
void serve_while_waiting()
{
    serve_link();
    if (toolkit().on_idle)
        toolkit().on_idle();
}

/// Lets Qt deliver what it has, after sleeping until it has something.
void run_qt(bool sleep)
{
    if (toolkit().on_idle && toolkit().queue.empty())
        toolkit().on_idle();
    if (sleep && !std::exchange(stay_awake, false) && toolkit().queue.empty())
        sleep_in_qt();
    else
        QCoreApplication::processEvents();
}

std::optional<Event> due_timer()
{
    const Milliseconds now = clock_now();
    for (auto& [timer, schedule] : timers()) {
        if (now >= schedule.due) {
            schedule.due = now + schedule.interval;
            return task_event(schedule.procedure);
        }
    }
    return std::nullopt;
}

bool is_deliverable(Event& event)
{
    switch (event.kind) {
    case EventKind::Task: return true;
    case EventKind::Timer: return event.window->open && toolkit().captures.empty();
    case EventKind::Item: return event.window->open && !input_blocked(event.window);
    default: return route_input(event);
    }
}

std::optional<Event> take_queued()
{
    auto& queue = toolkit().queue;
    while (!queue.empty()) {
        Event event = std::move(queue.front());
        queue.pop_front();
        if (!is_deliverable(event))
            continue;
        if (event.is_key_down(Key::Insert) && !event.shift && !event.ctrl)
            insert_toggle = !insert_toggle;
        return event;
    }
    return std::nullopt;
}

Event null_event()
{
    const auto modifiers = QGuiApplication::keyboardModifiers();
    return {.shift = modifiers.testFlag(Qt::ShiftModifier),
            .ctrl = modifiers.testFlag(Qt::ControlModifier),
            .alt = modifiers.testFlag(Qt::AltModifier)};
}

Event next_event(bool may_sleep)
{
    ++toolkit().passes;
    const bool link_was_busy = serve_link();
    std::optional<Event> event = take_queued();
    // A timer may start a command, which must wait for the work that holds a capture.
    if (!event && toolkit().captures.empty())
        event = due_timer();
    if (!event) {
        end_lost_press();
        present_windows();
        run_qt(may_sleep && !link_was_busy);
        serve_link();
        event = take_queued().value_or(null_event());
    }
    event->insert_toggle = insert_toggle;
    return *std::move(event);
}

void deliver(Window& window, Event& event)
{
    if (window.procs.event)
        window.procs.event(window, event);
    else if (window.procs.filter)
        window.procs.filter(window, event);
    else
        DLG_StdFilter(window, event);
}

void deliver_idle(const Event& idle)
{
    for (Window* window : WND_List()) {
        if (window->open && window->procs.event && (window == toolkit().active || window->always_idle)) {
            Event event = idle;
            event.window = window;
            window->procs.event(*window, event);
        }
    }
}

bool is_drag_or_release(const Event& event)
{
    return event.kind == EventKind::MouseDrag || event.kind == EventKind::MouseUp;
}

/// Sleeps until the pointer moves or the button comes up, and gives that event's place in the queue.
std::deque<Event>::iterator wait_for_pointer()
{
    auto& queue = toolkit().queue;
    while (mouse_is_down()) {
        if (const auto found = std::ranges::find_if(queue, is_drag_or_release); found != queue.end())
            return found;
        // A release that went to a pop-up or another program never arrives.
        if (QGuiApplication::mouseButtons() == Qt::NoButton)
            break;
        present_windows();
        serve_while_waiting();
        sleep_in_qt();
    }
    return queue.end();
}

} // namespace

Event EVNT_GetNext()
{
    return next_event(true);
}

Event EVNT_Poll()
{
    return next_event(false);
}

void call_item_action(const Event& event)
{
    const Item* item = event.kind == EventKind::Item ? find_item(*event.window, event.item) : nullptr;
    if (item && item->action)
        item->action(*event.window, event.item, event.action);
}

void EVNT_System(Event& event)
{
    if (event.kind == EventKind::Null) {
        deliver_idle(event);
    } else if (event.kind == EventKind::Task) {
        event.native->task();
    } else if (Window* window = event.window) {
        if (event.kind == EventKind::MouseDown && window->is_document())
            WND_Select(*window);
        call_item_action(event);
        if (window->open)
            deliver(*window, event);
    }
}

void EVNT_Wake()
{
    stay_awake = true;
}

void EVNT_Post(std::function<void()> task)
{
    toolkit().queue.push_back(task_event(std::move(task)));
}

void post_window_task(Window& window, std::function<void()> task)
{
    Event event = task_event(std::move(task));
    event.window = &window;
    toolkit().queue.push_back(std::move(event));
}

void serve_live_windows()
{
    auto& queue = toolkit().queue;
    const auto is_for_live_box = [](const Event& event) {
        const bool key = event.kind == EventKind::KeyDown || event.kind == EventKind::KeyUp;
        const Window* window = key ? keyboard_window() : event.window;
        return window && window->open && window->live_when_busy && window->modal_loops == 0;
    };
    for (auto found = std::ranges::find_if(queue, is_for_live_box); found != queue.end();
         found = std::ranges::find_if(queue, is_for_live_box)) {
        Event event = std::move(*found);
        queue.erase(found);
        if (is_deliverable(event))
            EVNT_System(event);
    }
}

void post_command(std::function<void()> command)
{
    EVNT_Post([command = std::move(command)] {
        if (!input_blocked(nullptr))
            command();
    });
}

void post_item_event(Window& window, int item, ItemAction action)
{
    auto& queue = toolkit().queue;
    const auto later =
        std::ranges::find_if(queue, [](const Event& event) { return event.kind != EventKind::Item; });
    queue.insert(later, Event{.kind = EventKind::Item, .window = &window, .item = item, .action = action});
}

void EVNT_FlushAll()
{
    present_windows();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void EVNT_Delay(int ticks)
{
    sleep_presenting(ticks * kTick);
}

std::optional<Point> EVNT_TrackPointer(Window& window)
{
    auto& queue = toolkit().queue;
    const auto found = wait_for_pointer();
    if (found == queue.end() || found->kind == EventKind::MouseUp || found->window != &window)
        return std::nullopt;
    const Point where = found->where;
    queue.erase(found);
    return where;
}

void EVNT_WaitButtonUp()
{
    auto& queue = toolkit().queue;
    for (auto found = wait_for_pointer(); found != queue.end(); found = wait_for_pointer()) {
        Event event = std::move(*found);
        queue.erase(found);
        route_input(event);
    }
}

void run_while_visible(const QWidget& widget)
{
    // A file dialog runs its own boxes and menus in a loop of Qt's, during which this one stands still.
    QTimer stand_in;
    QObject::connect(&stand_in, &QTimer::timeout, [] {
        if (QThread::currentThread()->loopLevel() > 0)
            serve_while_waiting();
    });
    stand_in.start(kTick);

    while (widget.isVisible()) {
        serve_while_waiting();
        if (widget.isVisible())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

Milliseconds double_click_time()
{
    return Milliseconds(QApplication::doubleClickInterval());
}

void UiTimer::start(Milliseconds interval, std::function<void()> procedure)
{
    timers().insert_or_assign(this, Schedule{interval, clock_now() + interval, std::move(procedure)});
}

void UiTimer::stop()
{
    timers().erase(this);
}

} // namespace tracova
