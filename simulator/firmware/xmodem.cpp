#include "simulator/firmware/xmodem.h"

#include "simulator/wire/crc.h"

#include <numeric>
#include <utility>

namespace tracova::sim {

namespace {

using namespace std::chrono_literals;
using Outcome = XmodemReceiver::Outcome;

constexpr std::uint8_t kStartOfBlock = 0x01;
constexpr std::uint8_t kEndOfFile = 0x04;
constexpr std::uint8_t kAccept = 0x06;
constexpr std::uint8_t kRefuse = 0x15;
constexpr std::uint8_t kCancel = 0x18;
constexpr std::uint8_t kInviteWithCrc = 'C';

constexpr std::size_t kHeaderSize = 3;
constexpr std::size_t kDataSize = 128;
constexpr std::size_t kLargestImage = 16 << 20;
constexpr Time kInvitationInterval = 400ms;
constexpr int kMostInvitations = 150;
/// A block that has stalled this long is not going to be finished.
constexpr Time kBlockTimeout = 2s;

bool is_intact(const XmodemReceiver& receiver, ByteView block)
{
    const ByteView data = block.subspan(kHeaderSize, kDataSize);
    const bool checked = receiver.use_crc
                             ? crc16(block.subspan(kHeaderSize)) == 0
                             : std::accumulate(data.begin(), data.end(), 0u) % 256 == block.back();
    return checked && (block[1] ^ block[2]) == 0xFF;
}

std::uint8_t take_block(XmodemReceiver& receiver, const Bytes& block)
{
    if (!is_intact(receiver, block))
        return kRefuse;
    const bool repeated = static_cast<std::uint8_t>(block[1] + 1) == receiver.expected;
    if (repeated)
        return kAccept;
    if (block[1] != receiver.expected || receiver.image.size() >= kLargestImage) {
        receiver.outcome = Outcome::Cancelled;
        return kCancel;
    }
    receiver.image.insert(receiver.image.end(), &block[kHeaderSize], &block[kHeaderSize + kDataSize]);
    ++receiver.expected;
    receiver.heard_end = false;
    return kAccept;
}

std::optional<std::uint8_t> hear_between_blocks(XmodemReceiver& receiver, std::uint8_t byte)
{
    // A ping shows that the program has given up and is looking for the tracer again.
    if (byte == kCancel || byte == type::kPing)
        receiver.outcome = Outcome::Cancelled;
    if (byte != kEndOfFile)
        return std::nullopt;
    // A single end byte could be noise.
    if (!std::exchange(receiver.heard_end, true))
        return kRefuse;
    receiver.outcome = Outcome::Finished;
    return kAccept;
}

} // namespace

std::optional<std::uint8_t> hear_byte(XmodemReceiver& receiver, std::uint8_t byte, Time now)
{
    if (now - std::exchange(receiver.heard_at, now) >= kBlockTimeout)
        receiver.block.clear();
    if (receiver.block.empty() && byte != kStartOfBlock)
        return hear_between_blocks(receiver, byte);
    receiver.invite_at.reset();
    receiver.block.push_back(byte);
    if (receiver.block.size() < kHeaderSize + kDataSize + (receiver.use_crc ? 2 : 1))
        return std::nullopt;
    return take_block(receiver, std::exchange(receiver.block, {}));
}

std::optional<std::uint8_t> invitation(XmodemReceiver& receiver, Time now)
{
    if (!receiver.invite_at || now < *receiver.invite_at)
        return std::nullopt;
    if (++receiver.invitations > kMostInvitations) {
        receiver.outcome = Outcome::Cancelled;
        return kCancel;
    }
    receiver.invite_at = now + kInvitationInterval;
    return receiver.use_crc ? kInviteWithCrc : kRefuse;
}

} // namespace tracova::sim
