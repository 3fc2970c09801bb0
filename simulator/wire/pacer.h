#pragma once

#include "simulator/wire/packet.h"

#include <deque>
#include <optional>

namespace tracova::sim {

/// One direction of a serial line: bytes come out when their stop bits would have arrived.
struct Pacer {
    unsigned baud = 0; ///< 0 passes everything at once.
    std::deque<std::uint8_t> bytes = {};
    std::chrono::nanoseconds first_started{}; ///< When the first of `bytes` began to be sent.
};

void put_bytes(Pacer& pacer, ByteView bytes, Time now);

Bytes take_arrived(Pacer& pacer, Time now);

/// When it is next worth calling `take_arrived`.
std::optional<Time> next_arrival(const Pacer& pacer);

} // namespace tracova::sim
