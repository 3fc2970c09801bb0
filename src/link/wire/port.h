#pragma once

// The serial port of the link.

#include "platform/system/serial_port.h"
#include "records/bytes.h"

namespace tracova {

enum class PortResult { Open, InUse, Unavailable };

/// Opens a port, serves it from the link's pump and starts the watchdog.
PortResult init_hw(int number, int baud);

/// Closes the port and stops the watchdog.
void deinit_hw();

/// The open port, or null.
SerialPort* link_port();

/// The number of the open port, or 0.
int port_in_use();

/// Sets the speed of the open port.
void set_port_speed(int baud);

/// How long `bytes` take on the line at its speed.
Milliseconds byte_times(std::size_t bytes);

/// Drops the bytes that wait in either direction.
void reset_hw();

/// Write to the port, if it is open.
void put_byte(std::uint8_t byte);
void put_packet(ByteView bytes);

} // namespace tracova
