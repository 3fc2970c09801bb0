#include "platform/system/comm_pump.h"

#include "platform/system/serial_port.h"

#include <algorithm>

namespace tracova {
namespace {

CommSource served;
Milliseconds timer_due{};

} // namespace

void set_comm_source(const CommSource& source)
{
    served = source;
    timer_due = clock_now() + source.interval;
}

bool comm_event_loop()
{
    if (!served.port)
        return false;
    served.port->poll();
    if (served.port->take_news()) {
        served.on_received();
        return true;
    }
    const Milliseconds now = clock_now();
    if (now < timer_due)
        return false;
    timer_due = now - timer_due < served.interval ? timer_due + served.interval : now + served.interval;
    served.on_timer();
    return true;
}

void comm_event_wait(Milliseconds patience)
{
    if (!served.port) {
        clock_sleep(patience);
    } else if (!comm_event_loop()) {
        served.port->poll(std::clamp(timer_due - clock_now(), Milliseconds{0}, patience));
        comm_event_loop();
    }
}

bool serve_link_until(const std::function<bool()>& done, Milliseconds limit)
{
    const Milliseconds end = clock_now() + limit;
    while (!done()) {
        const Milliseconds left = end - clock_now();
        if (left <= Milliseconds{0})
            return false;
        comm_event_wait(left);
    }
    return true;
}

void EventDelay(int ticks)
{
    serve_link_until([] { return false; }, ticks * kTick);
}

} // namespace tracova
