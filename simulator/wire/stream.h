#pragma once

#include "simulator/wire/packet.h"

#include <optional>
#include <vector>

namespace tracova::sim {

/// What follows each item of a reply or request that may fill several packets.
constexpr std::uint8_t kMoreItems = 0x00;
constexpr std::uint8_t kMorePackets = 0xFF;
constexpr std::uint8_t kEndOfStream = 0x04;

/// A packet is closed at the first delimiter that finds it this full.
constexpr std::size_t kFullPacket = 200;

/// Cuts a sequence of items into packets: write an item, then call `delimit`.
struct StreamWriter : ByteWriter {
    explicit StreamWriter(std::uint8_t packet_type) : type(packet_type) {}

    /// Ends an item, and the packet if it is full.
    void delimit();
    /// Ends the packet whatever it holds.
    void break_packet();
    /// Gives the packets, the last delimiter replaced by `last`.
    std::vector<Packet> finish(std::uint8_t last = kEndOfStream);

    std::uint8_t type;
    std::vector<Packet> packets;
};

/// Adds the data of a packet to `collected`. After a stream's last packet, gives all its bytes, delimiters
/// included.
std::optional<Bytes> collect_stream(Bytes& collected, ByteView data);

} // namespace tracova::sim
