#pragma once

#include "link/wire/tracer_command.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tracova {

struct Wire;

/// The most data bytes that one packet can carry.
inline constexpr std::size_t kMaxPacketData = 252;

/// One link packet.
struct Packet {
    TracerCommand type = TracerCommand::None;
    std::vector<std::uint8_t> data; ///< The payload, without the link's end byte and check sum.
};

/// Returns a packet to the pool it was taken from; after a link reset that pool is gone.
struct PoolTicket {
    Wire* wire = nullptr;
    unsigned generation = 0;
    void operator()(Packet* packet) const;
};

/// A packet of the pool. It counts as in use, and so holds the tracer back, until it is let go.
using PacketPtr = std::unique_ptr<Packet, PoolTicket>;

/// Starts a new pool in which every buffer is free.
void init_buf_system();

/// Takes an empty packet, or null when the pool is too low for this type: commands stop early so
/// that the receiver and the watchdog still get theirs.
PacketPtr create_buf(TracerCommand type);

/// Returns a packet to the pool before its holder goes out of scope.
void free_buf(PacketPtr& packet);

/// True for a packet that was taken before the last link reset.
bool is_stale(const PacketPtr& packet);

} // namespace tracova
