/*
 * Builds commands and queries on the packet pool and the send queue. A query drops stale replies,
 * queues its request and waits for the answer, while a plain command is done once its packet is
 * queued.
 */
#include "link/requests.h"

#include "link/replies.h"
#include "link/wire/comm_status.h"
#include "link/wire/queues.h"
#include "platform/system/comm_pump.h"
#include "records/tracer_config.h"

namespace tracova {

bool tracer_reachable()
{
    return !check_offline() && link_usable();
}

Msg send_command(TracerCommand type, ByteView payload)
{
    if (!tracer_reachable())
        return Msg::TracerOffLine;
    if (payload.size() > kMaxPacketData)
        return Msg::BadArgument;

    PacketPtr packet = create_buf(type);
    // Handing out received packets can free buffers, so each try polls first. It also ends when
    // the link fails, without a packet, which is why reachability is checked again before `packet`
    // is used.
    const auto taken_or_hopeless = [&] {
        poll_link();
        packet = create_buf(type);
        return packet || !tracer_reachable();
    };
    if (!packet && !serve_link_until(taken_or_hopeless, kReplyPatience))
        return Msg::MissingReply;
    if (!tracer_reachable())
        return Msg::TracerOffLine;
    packet->data.assign(payload.begin(), payload.end());
    xsend(std::move(packet));
    return Msg::None;
}

Msg send_request(TracerCommand request, TracerCommand reply, ByteView payload)
{
    // Otherwise a late reply to an earlier request could pass for the answer to this one.
    drop_unclaimed(reply);
    return send_command(request, payload);
}

Result<Bytes> query(TracerCommand request, TracerCommand reply, ByteView payload)
{
    if (const Msg error = send_request(request, reply, payload); error != Msg::None)
        return error;
    auto packet = wait_for_prompt_answer(reply);
    if (!packet)
        return packet.error();
    return std::move((*packet)->data);
}

void bg_pckt(ByteReader& in, std::span<std::uint8_t> block)
{
    // All counted bytes are consumed even if `block` is shorter, which keeps the reader at the
    // next field: of 10 bytes, a block of 8 takes 8.
    const ByteView bytes = in.take(in.u8());
    std::ranges::copy(bytes.first(std::min(bytes.size(), block.size())), block.begin());
}

void bp_pckt(ByteWriter& out, ByteView block)
{
    // The count is one byte, so `block` may hold at most 255 bytes.
    out.u8(static_cast<std::uint8_t>(block.size()));
    out.append(block);
}

} // namespace tracova
