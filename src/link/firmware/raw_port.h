#pragma once

// Waiting on a port that the link protocol does not serve. A limit of 0 seconds looks only at what
// has arrived; any other runs to the end of the second that follows it.

#include "platform/system/serial_port.h"

namespace tracova {

/// The next byte, if one comes in time.
std::optional<std::uint8_t> GetByte(SerialPort& port, int seconds);

/// Which of two texts has arrived.
enum class Heard { Nothing, First, Second };

/// Reads up to the end of either text; the second may be empty.
Heard wait_string(SerialPort& port, std::string_view first, std::string_view second, int seconds);

} // namespace tracova
