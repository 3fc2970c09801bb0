#pragma once

// What the wire holds between calls: the port, the packet pool, the queues, the protocol's place in an
// exchange and the watchdog. It is a part of the `Link`; only the files of `link/wire/` look inside.

#include "link/wire/packet.h"
#include "platform/system/serial_port.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace tracova {

/// What the protocol waits for.
enum class ProtocolState {
    Header,
    HeaderEcho,
    Length,
    LengthEcho,
    Data,
    FinalEcho,
    HeaderAnswer,
    LengthAnswer,
    DataAnswer,
};

/// A packet as it goes on the wire; one without data consists of its header.
struct Frame {
    Bytes header;
    Bytes data;
};

struct Protocol {
    ProtocolState state = ProtocolState::Header;
    bool line_taken = false; ///< By either side; no transmission starts meanwhile.
    int errors = 0;          ///< In a row.
    PacketPtr incoming;
    std::size_t incoming_length = 0;
    Frame outgoing;
    int unexpected = 0; ///< Bytes that were no answer to our header.
    bool collision = false;
    std::string stray; ///< The last bytes that belonged to no exchange, as far as they could be a prompt.
};

struct Watchdog {
    bool wait_for_ack = false;
    bool sent = false; ///< Since the last tick.
    int quiet_ticks = 0;
};

enum class TransmitLock { Open, AfterSettings, Locked };

struct Wire {
    // First, so that the packets below still find their pool while they are let go.
    std::uint16_t comm_status = 0; ///< The bits of `comm_status.h`.
    unsigned pool_generation = 0;
    int in_use = 0;

    std::optional<SerialPort> port;
    int port_number = 0;
    int baud = 0;
    std::deque<PacketPtr> input;
    std::deque<PacketPtr> output;
    PacketPtr transmit_register;
    TransmitLock transmit_lock = TransmitLock::Open;
    Protocol protocol;
    unsigned disturbances = 0;
    Watchdog watchdog;
    unsigned outages = 0;
    unsigned restarts = 0;
};

} // namespace tracova
