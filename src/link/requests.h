#pragma once

// What every command is built from.

#include "link/wire/tracer_command.h"
#include "records/bytes.h"
#include "records/result.h"

namespace tracova {

/// True while the tracer is on line and the link is not at fault.
bool tracer_reachable();

/// Queues one packet, serving the link while the pool has none to spare.
Msg send_command(TracerCommand type, ByteView payload = {});

/// Queues a request, after dropping unclaimed replies of the type that will answer it.
Msg send_request(TracerCommand request, TracerCommand reply, ByteView payload = {});

/// Sends a request and gives the data of its reply.
Result<Bytes> query(TracerCommand request, TracerCommand reply, ByteView payload = {});

/// Sends a request and reads its reply with `parse`; `MissingReply` when that runs out of bytes.
template <typename Parse>
auto query_value(TracerCommand request, TracerCommand reply, Parse parse, ByteView payload = {})
    -> Result<std::invoke_result_t<Parse, ByteReader&>>
{
    const auto data = query(request, reply, payload);
    if (!data)
        return data.error();
    ByteReader in(*data);
    auto value = parse(in);
    if (!in.ok())
        return Msg::MissingReply;
    return value;
}

/// Sends a request and reads its reply over `value`, which stays as it was on failure.
template <typename T, typename Parse>
Msg query_into(T& value, TracerCommand request, TracerCommand reply, Parse parse, ByteView payload = {})
{
    const auto parse_over_copy = [&](ByteReader& in) {
        T copy = value;
        parse(in, copy);
        return copy;
    };
    const auto result = query_value(request, reply, parse_over_copy, payload);
    if (result)
        value = *result;
    return result.error();
}

/// Reads a count byte and that many bytes, of which `block` takes as many as it has room for.
void bg_pckt(ByteReader& in, std::span<std::uint8_t> block);

/// Appends a count byte and the bytes.
void bp_pckt(ByteWriter& out, ByteView block);

} // namespace tracova
