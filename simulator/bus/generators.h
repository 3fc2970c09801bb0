#pragma once

#include "simulator/bus/traffic.h"

namespace tracova::sim {

/// Appends one transaction of a plausible system to `Traffic::generated`.
void generate_transaction(Traffic& traffic);

} // namespace tracova::sim
