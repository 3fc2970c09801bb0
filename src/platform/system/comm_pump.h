#pragma once

// The link's own pump: it delivers serial and timer messages, and never user input or painting.

namespace tracova {

/// Dispatches one serial notification, else one due timer message. Tells whether there was one.
/// Never waits, and may be re-entered from its own handlers. The toolkit's event loop calls it on every pass.
bool comm_event_loop();

} // namespace tracova
