/*
 * Carries lists of strings over a socket, each list as one message: a 32-bit little-endian byte
 * count, then a body with the strings one after another. The count lets the receiver take exactly
 * one message and leave the next in the socket.
 */
#include "rig/channel.h"

#include "records/bytes.h"

#include <poll.h>
#include <sys/socket.h>

namespace tracova {
namespace {

std::optional<Bytes> receive(int socket, std::size_t size)
{
    Bytes bytes(size);
    if (size > 0 && recv(socket, bytes.data(), size, MSG_WAITALL) != static_cast<ssize_t>(size))
        return std::nullopt;
    return bytes;
}

} // namespace

bool send_words(int socket, const Words& words)
{
    ByteWriter body;
    for (const std::string& word : words)
        body.c_string(word);
    ByteWriter message;
    message.le(static_cast<std::uint32_t>(body.bytes.size()));
    message.append(body.bytes);
    return send(socket, message.bytes.data(), message.bytes.size(), MSG_NOSIGNAL) ==
           std::ssize(message.bytes);
}

std::optional<Words> receive_words(int socket, int timeout_ms)
{
    // The timeout covers only the wait for a message to begin. After that, each read blocks until
    // all its bytes are there, or the connection ends or fails.
    pollfd wanted{socket, POLLIN, 0};
    const auto size =
        poll(&wanted, 1, timeout_ms) > 0 ? receive(socket, sizeof(std::uint32_t)) : std::nullopt;
    const auto body = size ? receive(socket, ByteReader(*size).le<std::uint32_t>()) : std::nullopt;
    if (!body)
        return std::nullopt;
    Words words;
    for (ByteReader reader(*body); !reader.at_end() && reader.ok();)
        words.push_back(reader.c_string());
    return words;
}

} // namespace tracova
