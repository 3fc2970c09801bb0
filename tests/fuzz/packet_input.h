#pragma once

#include "link/delimited_stream.h"

namespace tracova {

/// Takes the next packet of a fuzzer's input, in which each is a count and that many bytes.
inline Result<Bytes> next_packet(ByteReader& input)
{
    const ByteView packet = input.take(input.u8());
    if (!input.ok())
        return Msg::TracerOffLine;
    return Bytes(packet.begin(), packet.end());
}

/// Has `parse` read the rest of the input as a stream.
template <typename Parse>
Msg parse_packets(ByteReader& input, Parse parse)
{
    const auto first = next_packet(input);
    StreamReader in(first ? *first : Bytes(), [&] { return next_packet(input); });
    const Msg result = parse(in);
    in.drain();
    return result;
}

} // namespace tracova
