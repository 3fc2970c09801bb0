#pragma once

// What becomes of the windows when the tracer comes and goes.

namespace tracova {

/// The tracer is on line: opens the current setup of each of its targets.
void a_bottle_whisky();

/// The tracer is gone: closes every window that depends on it.
void a_bottle_cognac();

} // namespace tracova
