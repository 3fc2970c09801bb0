#pragma once

#include "link/wire/packet.h"

namespace tracova {

/// Hands a packet that the tracer has sent unasked to its owner. False when it is no report.
bool dispatch_packet(const Packet& packet);

/// Tells, once, that the tracer has reported the loss of its tuning parameters.
bool take_tuning_lost();

} // namespace tracova
