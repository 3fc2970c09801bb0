/*
 * Sends a file in numbered blocks of 128 data bytes, each of which the receiver must acknowledge
 * before the next goes out. The receiver speaks first, and its start byte chooses between check
 * sum and CRC for the whole transfer. Each block is then built, sent and repeated until it is
 * acknowledged or given up, and the first error ends the transfer. An end mark follows the last
 * block.
 */
#include "link/firmware/xmodem.h"

#include "link/firmware/raw_port.h"
#include "link/wire/crc.h"

#include <numeric>

namespace tracova {
namespace {

enum Control : std::uint8_t {
    kSoh = 0x01,
    kEot = 0x04,
    kAck = 0x06,
    kNak = 0x15,
    kCan = 0x18,
    kPadding = 0x1A,
    kWantCrc = 'C'
};
enum class Check { Sum, Crc };

constexpr int kAnswerSeconds = 10;
constexpr int kMaxSilences = 5;
// Far beyond what a working receiver causes; they only keep a broken one from holding us for ever.
constexpr int kMaxRejections = 100;
constexpr Milliseconds kStartLimit{60'000};

// A silence of `kAnswerSeconds` counts as a cancel and ends the wait at once, while other stray
// bytes are skipped until `kStartLimit` has passed.
std::optional<Check> await_receiver(SerialPort& port)
{
    const Milliseconds deadline = clock_now() + kStartLimit;
    while (clock_now() < deadline) {
        const std::uint8_t byte = GetByte(port, kAnswerSeconds).value_or(kCan);
        if (byte == kCan)
            break;
        if (byte == kNak || byte == kWantCrc)
            return byte == kNak ? Check::Sum : Check::Crc;
    }
    return std::nullopt;
}

Bytes make_block(std::size_t number, ByteView part, Check check)
{
    Bytes data(part.begin(), part.end());
    data.resize(kXmodemBlock, kPadding);
    // Only the low byte of the number is sent, followed by its complement: block 1 gives 01 FE,
    // and block 256 gives 00 FF.
    ByteWriter out{{kSoh, static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(~number)}};
    out.append(data);
    if (check == Check::Crc)
        out.be(crc16(data));
    else
        out.u8(static_cast<std::uint8_t>(std::accumulate(data.begin(), data.end(), 0)));
    return out.bytes;
}

UpdateError send_block(SerialPort& port, ByteView block, bool first)
{
    // Both counts run over all repeats of this block and neither resets the other, so the fifth
    // silence ends it even with rejections in between.
    for (int silences = 0, rejections = 0; rejections < kMaxRejections;) {
        port.line().send(block.first(block.size() - 1));
        // The receiver repeats its start request until the first block is there.
        if (first)
            port.flush_input();
        port.line().send(block.last(1));

        const auto answer = GetByte(port, kAnswerSeconds);
        if (answer == kAck)
            return UpdateError::None;
        if (answer == kNak)
            ++rejections;
        else if (answer)
            return answer == kCan ? UpdateError::Aborted : UpdateError::Garbled;
        else if (++silences == kMaxSilences)
            return UpdateError::TimeOut;
    }
    return UpdateError::Garbled;
}

} // namespace

UpdateError xmSendFile(SerialPort& port, ByteView file, const std::function<void(int)>& progress)
{
    if (file.size() <= kXmodemBlock)
        return UpdateError::EmptyFile;
    const auto check = await_receiver(port);
    if (!check)
        return UpdateError::NotConnected;

    const std::size_t blocks = (file.size() + kXmodemBlock - 1) / kXmodemBlock;
    ByteReader in(file);
    for (std::size_t number = 1;; ++number) {
        const ByteView part = in.take(std::min(kXmodemBlock, in.remaining()));
        if (const auto error = send_block(port, make_block(number, part, *check), number == 1);
            error != UpdateError::None)
            return error;
        // Only a short part ends the loop. 256 bytes thus take a third block without data, though
        // `blocks` is 2, and the progress reads 50 and 100.
        if (part.size() < kXmodemBlock)
            break;
        progress(static_cast<int>(number * 100 / blocks));
    }
    port.line().send(Bytes{kEot});
    if (GetByte(port, kAnswerSeconds))
        port.line().send(Bytes{kEot});
    return UpdateError::None;
}

} // namespace tracova
