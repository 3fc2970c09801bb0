#pragma once

// The link protocol moves one packet at a time, in either direction, in three answered phases:
// header, length and data. Received bytes drive it; docs/formats/link-protocol.md has the details.

#include "link/wire/packet.h"

namespace tracova {

/// The answers to a phase. Whoever receives an ACK echoes it.
inline constexpr std::uint8_t kAck = 0xE3;
inline constexpr std::uint8_t kNak = 0xEC;
inline constexpr std::uint8_t kBusy = 0xEF;

/// Follows the data of every packet that has a data phase.
inline constexpr std::uint8_t kEndOfData = 0x04;

/// Starts the protocol afresh with a receive buffer of the new pool.
void init_receive();

/// Abandons the exchange in progress and whatever waits in the port.
void reset_receive();

/// Starts sending a packet unless an exchange is in progress; `transmit_ok` tells the end.
void transmit(const Packet& packet);

/// True while no packet is on its way in either direction.
bool protocol_idle();

/// How often a reception has gone wrong. While this stays the same, each of the tracer's packets arrives
/// once.
unsigned disturbance_count();

/// Runs the protocol over the bytes that wait in the port.
void receive_interrupt();

} // namespace tracova
