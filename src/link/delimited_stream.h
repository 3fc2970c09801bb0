#pragma once

// A sequence of items over several packets of one type, each item followed by a delimiter.

#include "link/wire/tracer_command.h"
#include "records/bytes.h"
#include "records/result.h"

#include <functional>

namespace tracova {

/// The delimiters.
inline constexpr std::uint8_t kStreamMore = 0x00;
inline constexpr std::uint8_t kStreamNextPacket = 0xFF;
inline constexpr std::uint8_t kStreamEnd = 0x04;

/// Collects items into packets. As a `ByteWriter` it writes the packet that is still open.
class StreamWriter : public ByteWriter {
public:
    /// Ends an item, and the packet too when that is full enough.
    void packet_splitting();

    /// The data of every packet; the last may be empty.
    std::vector<Bytes> packets() const;

private:
    std::vector<Bytes> full_packets_;
};

/// Takes items out of packets. As a `ByteReader` it reads the current packet; once the stream has
/// ended or failed there is nothing more to read.
class StreamReader : public ByteReader {
public:
    using NextPacket = std::function<Result<Bytes>()>;

    StreamReader(Bytes first, NextPacket next);
    StreamReader(const StreamReader&) = delete;
    StreamReader& operator=(const StreamReader&) = delete;

    /// Takes the delimiter that is due. True when another item follows.
    bool check_dlm();

    /// Up to `most` bytes of an item that fills its packet but for the delimiter.
    ByteView take_chunk(std::size_t most);

    /// Gives up on the stream; the first reason stands.
    void fail(Msg reason);

    /// True once the stream has come to its proper end.
    bool ended() const { return ended_; }

    /// Why the stream cannot be read on, or `Msg::None`. An item cut short is a `MissingReply`.
    Msg error() const;

    /// Fetches and drops the packets that are still to come, so that no later read meets them.
    void drain();

private:
    void start(Bytes packet);
    void stop_reading() { static_cast<ByteReader&>(*this) = ByteReader({}); }

    NextPacket next_;
    Bytes packet_;
    Msg error_ = Msg::None;
    bool ended_ = false;
};

/// Queues the packets of a stream.
Msg send_stream(TracerCommand type, const std::vector<Bytes>& packets);

/// Has `parse` read the stream that begins with `first` and goes on in packets of `type`.
Msg receive_stream(TracerCommand type, Bytes first, const std::function<Msg(StreamReader&)>& parse);

/// The same, with the packets after the first awaited by `next`.
Msg receive_stream(Bytes first, const StreamReader::NextPacket& next,
                   const std::function<Msg(StreamReader&)>& parse);

/// Sends a request and has `parse` read the stream that answers it.
Msg query_stream(TracerCommand request, TracerCommand reply, ByteView payload,
                 const std::function<Msg(StreamReader&)>& parse);

} // namespace tracova
