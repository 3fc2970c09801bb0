#pragma once

// What becomes of the windows when the tracer comes and goes.

namespace tracova {

/// The tracer is on line: opens the current setup of each of its targets.
void a_bottle_whisky();

/// The tracer is gone, or is to be loaded afresh: closes every window that depends on it and ends what
/// waited for it. The link calls it through `link_events().off_line`; nothing else takes such things down.
void a_bottle_cognac();

} // namespace tracova
