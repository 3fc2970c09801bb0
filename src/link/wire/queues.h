#pragma once

// The packets between the program and the link protocol. Terminal text and status replies overtake
// the other packets of their direction.

#include "link/wire/packet.h"

#include <functional>

namespace tracova {

/// Empties the queues and the transmit register, and releases the transmit lock.
void init_queues();

/// Queues a packet for the tracer. False, and the packet is dropped, when the link is not usable
/// or has been reset since the packet was taken.
bool xsend(PacketPtr packet);

/// How many packets the tracer has yet to acknowledge.
std::size_t packets_waiting_for_output();

/// The first received packet whose type `wanted` accepts, asked in the order of delivery. Null
/// when there is none or the link is not usable.
PacketPtr receive(const std::function<bool(TracerCommand)>& wanted);

/// The first received packet of a type.
PacketPtr get_next_input_packet(TracerCommand type);

/// Starts the packet in the transmit register, or the next one, if the line is free.
void stimul_transmit();

/// Drops the packets that wait to be sent, and the one on its way.
void drop_output();

/// Sends a packet ahead of the queues; when one is already on its way, that one stands in for it.
void irq_send(PacketPtr packet);

/// Called by the protocol: the tracer has acknowledged the packet in the transmit register.
void transmit_ok();

/// Called by the protocol with each complete packet.
void receive_ok(PacketPtr packet);

/// Holds transmissions back from the moment the tracer acknowledges new port settings until
/// `unlock_transmition`, so that nothing is sent at the old speed.
void lock_after_settings();
void unlock_transmition();

} // namespace tracova
