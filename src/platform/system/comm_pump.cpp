/*
 * Serves one port and one timer by polling, a message at a time, and lets a presenter draw during
 * the waits. The waiting functions are all built on `comm_event_loop` or on short sleeps, cut into
 * ticks so that drawing goes on. The count in `handling` keeps the presenter from running inside a
 * handler or inside itself.
 */
#include "platform/system/comm_pump.h"

#include "platform/system/serial_port.h"

#include <algorithm>

namespace tracova {
namespace {

CommSource served;
Milliseconds timer_due{};

void (*presenter)() = nullptr;
Milliseconds last_presented{};
/// A handler may wait itself, but windows must not be drawn in the middle of its message.
int handling = 0;

class Handling {
public:
    Handling() { ++handling; }
    ~Handling() { --handling; }
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;
};

} // namespace

void set_wait_presenter(void (*procedure)())
{
    presenter = procedure;
}

void present_while_waiting()
{
    // A clock put in place may stand behind the one that was.
    const Milliseconds since = clock_now() - last_presented;
    if (!presenter || handling > 0 || (since >= Milliseconds{0} && since < kTick))
        return;
    last_presented = clock_now();
    const Handling presenting;
    presenter();
}

void sleep_presenting(Milliseconds duration)
{
    // By ticks, counted down rather than read off the clock, which a test's line may never move.
    for (Milliseconds left = duration; left > Milliseconds{0}; left -= kTick) {
        clock_sleep(std::min(left, kTick));
        present_while_waiting();
    }
}

void set_comm_source(const CommSource& source)
{
    served = source;
    timer_due = clock_now() + source.interval;
}

std::optional<Milliseconds> comm_timer_due()
{
    return served.port ? std::optional(timer_due) : std::nullopt;
}

bool comm_event_loop()
{
    if (!served.port)
        return false;
    served.port->poll();
    // Covers both handlers below. A handler that waits still gets messages dispatched, but nothing
    // is presented until the outermost one returns.
    const Handling handler;
    if (served.port->take_news()) {
        served.on_received();
        return true;
    }
    const Milliseconds now = clock_now();
    if (now < timer_due)
        return false;
    // Moved on before the handler runs, so that a wait inside it does not dispatch the same
    // message again. With an interval of 50 and a due time of 100, a call at 130 sets 150 and
    // keeps the rhythm, while one at 170 starts afresh with 220.
    timer_due = now - timer_due < served.interval ? timer_due + served.interval : now + served.interval;
    served.on_timer();
    return true;
}

void comm_event_wait(Milliseconds patience)
{
    present_while_waiting();
    if (!served.port) {
        sleep_presenting(patience);
        return;
    }
    if (comm_event_loop())
        return;
    // `patience` must not be negative, as `clamp` needs ordered bounds. A timer that is due sooner
    // shortens the wait.
    Milliseconds left = std::clamp(timer_due - clock_now(), Milliseconds{0}, patience);
    do {
        const Milliseconds slice = std::min(left, kTick);
        served.port->poll(slice);
        left -= slice;
        if (comm_event_loop())
            return;
        present_while_waiting();
    } while (left > Milliseconds{0});
}

bool serve_link_until(const std::function<bool()>& done, Milliseconds limit)
{
    const Milliseconds end = clock_now() + limit;
    while (!done()) {
        const Milliseconds left = end - clock_now();
        if (left <= Milliseconds{0})
            return false;
        // Returns after each message, so `done` is asked again as soon as something may have
        // changed.
        comm_event_wait(left);
    }
    return true;
}

void EventDelay(int ticks)
{
    // The condition never holds, so the whole time is served: 3 ticks last 51 ms.
    serve_link_until([] { return false; }, ticks * kTick);
}

} // namespace tracova
