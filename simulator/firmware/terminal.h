#pragma once

#include "simulator/tracer.h"

namespace tracova::sim {

/// Takes keys for the tracer's own console, which echoes them.
void type_on_terminal(Tracer& tracer, ByteReader& keys);

} // namespace tracova::sim
