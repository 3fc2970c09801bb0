/*
 * Splits items into packets at their delimiters and joins such packets again, the final byte of
 * each telling whether another follows.
 */
#include "simulator/wire/stream.h"

#include <utility>

namespace tracova::sim {

namespace {
constexpr std::size_t kLongestStream = 1 << 17;
}

void StreamWriter::delimit()
{
    if (bytes.size() < kFullPacket)
        u8(kMoreItems);
    else
        break_packet();
}

void StreamWriter::break_packet()
{
    u8(kMorePackets);
    packets.push_back({type, std::exchange(bytes, {})});
}

std::vector<Packet> StreamWriter::finish(std::uint8_t last)
{
    if (!bytes.empty())
        packets.push_back({type, std::exchange(bytes, {})});
    if (packets.empty())
        return {{type, {last}}};
    // Overwrites the final delimiter, so finish needs each item ended by delimit.
    packets.back().data.back() = last;
    return std::move(packets);
}

std::optional<Bytes> collect_stream(Bytes& collected, ByteView data)
{
    collected.insert(collected.end(), data.begin(), data.end());
    const bool continues = !data.empty() && data.back() == kMorePackets;
    // At 131072 bytes a stream is handed out even if unfinished, which bounds collected.
    if (continues && collected.size() < kLongestStream)
        return std::nullopt;
    return std::exchange(collected, {});
}

} // namespace tracova::sim
