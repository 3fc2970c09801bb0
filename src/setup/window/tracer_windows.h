#pragma once

namespace tracova {

/// Closes the windows that show the tracer's last trace, and on request the statistics windows. The kinds
/// that were open are remembered for each target, to be opened again when its next trace is complete.
void tracerwindows_close(bool with_statistics);

} // namespace tracova
