/*
 * Models the timing of a serial line: bytes wait in a queue and count as arrived once enough time
 * has passed since first_started, which take_arrived moves on as it removes them.
 */
#include "simulator/wire/pacer.h"

namespace tracova::sim {

namespace {

using std::chrono::nanoseconds;

constexpr int kBitsPerByte = 10;
/// Like a UART's FIFO, the line hands over several bytes at a time.
constexpr std::int64_t kBytesAtATime = 16;

nanoseconds byte_time(const Pacer& pacer)
{
    return pacer.baud == 0 ? nanoseconds{} : nanoseconds(std::chrono::seconds(kBitsPerByte)) / pacer.baud;
}

} // namespace

void put_bytes(Pacer& pacer, ByteView bytes, Time now)
{
    if (pacer.bytes.empty())
        pacer.first_started = now;
    pacer.bytes.insert(pacer.bytes.end(), bytes.begin(), bytes.end());
}

Bytes take_arrived(Pacer& pacer, Time now)
{
    const nanoseconds each = byte_time(pacer);
    std::int64_t count = std::ssize(pacer.bytes);
    if (each > nanoseconds{})
        count = std::min(count, (now - pacer.first_started) / each);
    Bytes arrived(pacer.bytes.begin(), pacer.bytes.begin() + count);
    pacer.bytes.erase(pacer.bytes.begin(), pacer.bytes.begin() + count);
    // Moving on by whole bytes keeps the remainder: at 9600 baud, 2.5 ms yield 2 bytes and the
    // third stays partly sent.
    pacer.first_started += count * each;
    return arrived;
}

std::optional<Time> next_arrival(const Pacer& pacer)
{
    if (pacer.bytes.empty())
        return std::nullopt;
    // Rounded up, since a moment too early would leave the last byte unfinished.
    return std::chrono::ceil<Time>(pacer.first_started +
                                   std::min(std::ssize(pacer.bytes), kBytesAtATime) * byte_time(pacer));
}

} // namespace tracova::sim
