#pragma once

#include "monitors/random.h"
#include "monitors/statistics/measurement.h"
#include "records/bytes.h"

namespace tracova {

/// Makes up a plausible statistics packet, to try the graphs without a tracer.
Bytes simulated_stat_packet(const Measurement& measurement, Random& random);

} // namespace tracova
