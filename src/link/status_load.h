#pragma once

#include "link/delimited_stream.h"

namespace tracova {

/// Asks a tracer that has come on line what it is and what it holds, into the catalogue,
/// `get_status_info` and `tracer_config`, and changes it over to the port settings.
Msg load_tracer_status();

/// Reads which model is the tracer's current target into the catalogue.
Msg ask_current_target();

/// Reads the stream of stored setup names into the catalogue.
Msg read_stored_setups(StreamReader& in);

} // namespace tracova
