/*
 * Packs items into packets and takes them out again, where the byte after an item tells whether
 * the next one stands in the same packet, in a further packet or nowhere. On the receiving side,
 * receive_stream gives the first packet to a StreamReader, lets the caller's parse function
 * alternate between reading an item and calling check_dlm, and then drains what parse has left
 * behind. Further packets are fetched inside check_dlm, so a parser need not ask for them.
 */
#include "link/delimited_stream.h"

#include "link/replies.h"
#include "link/requests.h"

namespace tracova {
namespace {

constexpr std::size_t kFullPacket = 200;

} // namespace

void StreamWriter::packet_splitting()
{
    // The size is taken before the delimiter is added. An item of 150 bytes leaves the packet open
    // at 151; another of 60 makes 211, which closes it at 212 with 0xFF.
    const bool full = bytes.size() >= kFullPacket;
    u8(full ? kStreamNextPacket : kStreamMore);
    if (full)
        full_packets_.push_back(std::exchange(bytes, {}));
}

std::vector<Bytes> StreamWriter::packets() const
{
    std::vector<Bytes> all = full_packets_;
    all.push_back(bytes);
    return all;
}

StreamReader::StreamReader(Bytes first, NextPacket next) : ByteReader({}), next_(std::move(next))
{
    start(std::move(first));
}

void StreamReader::start(Bytes packet)
{
    packet_ = std::move(packet);
    ended_ = packet_.empty() || packet_ == Bytes{kStreamEnd};
    static_cast<ByteReader&>(*this) = ByteReader(ended_ ? ByteView() : packet_);
}

bool StreamReader::check_dlm()
{
    if (error() != Msg::None || ended_)
        return false;
    // The link's own end byte follows the data of every packet, and may serve as the delimiter.
    switch (at_end() ? kStreamEnd : u8()) {
    // A zero that is the last byte of its packet ends the stream as well.
    case kStreamMore: ended_ = at_end(); break;
    case kStreamEnd:
        ended_ = true;
        stop_reading();
        break;
    case kStreamNextPacket:
        if (auto packet = next_()) {
            start(std::move(*packet));
        } else {
            packet_.clear();
            fail(packet.error());
        }
        break;
    default: fail(Msg::BadDelimiter);
    }
    return error_ == Msg::None && !ended_;
}

ByteView StreamReader::take_chunk(std::size_t most)
{
    // One byte is held back for check_dlm. The test for the end keeps remaining() - 1 from
    // wrapping round at zero.
    return at_end() ? ByteView() : take(std::min(most, remaining() - 1));
}

void StreamReader::fail(Msg reason)
{
    // error() has to be asked before stop_reading, which replaces the reader and with it the sign
    // of an item cut short.
    error_ = error() == Msg::None ? reason : error();
    stop_reading();
}

Msg StreamReader::error() const
{
    return error_ == Msg::None && !ok() ? Msg::MissingReply : error_;
}

void StreamReader::drain()
{
    stop_reading();
    // The last byte of the packet in hand tells whether another follows. A failed fetch leaves
    // packet_ empty, which ends the loop.
    while (!ended_ && !packet_.empty() && packet_.back() == kStreamNextPacket) {
        auto packet = next_();
        packet_ = packet ? std::move(*packet) : Bytes();
    }
}

Msg send_stream(TracerCommand type, const std::vector<Bytes>& packets)
{
    for (const Bytes& packet : packets)
        if (const Msg error = send_command(type, packet); error != Msg::None)
            return error;
    return Msg::None;
}

Msg receive_stream(TracerCommand type, Bytes first, const std::function<Msg(StreamReader&)>& parse)
{
    return receive_stream(
        std::move(first),
        [type]() -> Result<Bytes> {
            auto packet = wait_for_prompt_answer(type);
            if (!packet)
                return packet.error();
            return std::move((*packet)->data);
        },
        parse);
}

Msg receive_stream(Bytes first, const StreamReader::NextPacket& next,
                   const std::function<Msg(StreamReader&)>& parse)
{
    StreamReader in(std::move(first), next);
    const Msg result = parse(in);
    in.drain();
    return result;
}

Msg query_stream(TracerCommand request, TracerCommand reply, ByteView payload,
                 const std::function<Msg(StreamReader&)>& parse)
{
    auto first = query(request, reply, payload);
    return first ? receive_stream(reply, std::move(*first), parse) : first.error();
}

} // namespace tracova
