#pragma once

#include "simulator/tracer.h"

namespace tracova::sim {

/// Starts the self test, or takes the answer to a failure.
void control_self_test(Tracer& tracer, ByteReader& data);

/// Tells the next step when it is due.
void continue_self_test(Tracer& tracer);

} // namespace tracova::sim
