#pragma once

#include "records/bytes.h"

namespace tracova {

/// Indices of speeds, as the settings file holds them. The link itself runs at 9600 or faster.
enum Speed : int { kSpeed115200, kSpeed38400, kSpeed19200, kSpeed9600, kSpeed4800, kSpeed2400, kSpeed1200 };

/// The settings of the link, and of the tracer's host port, which are only passed on.
struct CommSettings {
    int port = 0; ///< 1 to 4; 0 for none.
    int running_baud = kSpeed38400;
    int host_baud = kSpeed19200;
    int parity = 0;    ///< None, odd, even.
    int length = 3;    ///< 5 to 8 bits.
    int stop_bits = 0; ///< 1 or 2 bits.

    bool operator==(const CommSettings&) const = default;
};

/// The settings in force.
CommSettings& get_comm_settings();

/// The settings of the file; a value out of its range takes its default.
CommSettings read_comm_settings();

/// Writes the settings to the file, keeping whatever else it holds.
bool write_comm_settings(const CommSettings& settings);

/// The speed of our own port. The fastest setting is a matter for the tracer alone.
int port_speed(const CommSettings& settings);

/// The settings as the tracer is told them.
Bytes encode_comm_settings(const CommSettings& settings);

} // namespace tracova
