#pragma once

// The link's own pump: it delivers serial and timer messages, and never user input. What is drawn meanwhile
// reaches the screen through the toolkit's presenter.

#include "platform/system/clock.h"

#include <functional>
#include <optional>

namespace tracova {

class SerialPort;

/// What the pump serves.
struct CommSource {
    SerialPort* port = nullptr;
    void (*on_received)() = nullptr; ///< Called when new bytes wait in the port.
    void (*on_timer)() = nullptr;    ///< Called every `interval`; missed calls are not made up for.
    Milliseconds interval{};
};

/// Starts serving a port, which must stay open until an empty source has replaced it.
void set_comm_source(const CommSource& source);

/// Dispatches one serial notification, else one due timer message. Tells whether there was one.
/// Never waits, and may be re-entered from its own handlers. The toolkit's event loop calls it on every pass.
bool comm_event_loop();

/// When the next timer message is due, while a port is served.
std::optional<Milliseconds> comm_timer_due();

/// Like `comm_event_loop`, but sleeps for up to `patience` until there is a message.
void comm_event_wait(Milliseconds patience);

/// Called about once a tick while a wait serves the link or a raw port, and never from a message's handler:
/// the toolkit shows there what was drawn or uncovered meanwhile, and delivers no input.
void set_wait_presenter(void (*presenter)());

/// Calls the presenter if a tick has passed since it last ran.
void present_while_waiting();

/// Sleeps, and shows meanwhile what is drawn.
void sleep_presenting(Milliseconds duration);

/// Serves the link until `done` holds, for at most `limit`. Tells whether it holds.
bool serve_link_until(const std::function<bool()>& done, Milliseconds limit);

/// Serves the link for a number of ticks.
void EventDelay(int ticks);

} // namespace tracova
