#pragma once

#include "records/bytes.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tracova::sim {

/// Time since the simulated board was switched on.
using Time = std::chrono::microseconds;

/// The first of several moments, each of which may never come.
inline std::optional<Time> earliest(std::initializer_list<std::optional<Time>> moments)
{
    std::optional<Time> first;
    for (const std::optional<Time>& moment : moments)
        if (moment && (!first || *moment < *first))
            first = moment;
    return first;
}

/// One message on the link. Types below 0x7F carry no data.
struct Packet {
    std::uint8_t type = 0;
    Bytes data = {};

    bool operator==(const Packet&) const = default;
};

constexpr std::size_t kMaxPacketData = 252;

/// The packet types of the analyzer itself; option boards name their own. A setting is read with
/// `kAskX`, and both answered and written with `kX`.
namespace type {
constexpr std::uint8_t kAskMode = 0x10;
constexpr std::uint8_t kAskModels = 0x11;
constexpr std::uint8_t kAskCurrentTarget = 0x12;
constexpr std::uint8_t kAskSetupNames = 0x13;
constexpr std::uint8_t kAskStatus = 0x14;
constexpr std::uint8_t kAskRunSetup = 0x15;
constexpr std::uint8_t kAskTraceSetup = 0x16;
constexpr std::uint8_t kAskClock = 0x18;
constexpr std::uint8_t kAskBoardData = 0x19;
constexpr std::uint8_t kAskStateOptions = 0x1A;
constexpr std::uint8_t kAskTriggerOut = 0x1B;
constexpr std::uint8_t kAskSequencerState = 0x1C;
constexpr std::uint8_t kAskConfig = 0x1D;
constexpr std::uint8_t kAskTriggerIn = 0x1E;
constexpr std::uint8_t kAskInterfaceLevel = 0x1F;
constexpr std::uint8_t kRun = 0x20;
constexpr std::uint8_t kHalt = 0x21;
constexpr std::uint8_t kPing = 0x23;
constexpr std::uint8_t kIgnored = 0x24;
constexpr std::uint8_t kPortSettingsTaken = 0x25;
constexpr std::uint8_t kDone = 0x27;
constexpr std::uint8_t kRunAll = 0x28;
constexpr std::uint8_t kHaltAll = 0x29;
constexpr std::uint8_t kAlarm = 0x2A;
constexpr std::uint8_t kCancel = 0x2B;
constexpr std::uint8_t kReset = 0x35;
constexpr std::uint8_t kClearMemory = 0x36;
constexpr std::uint8_t kSystemReset = 0x37;
constexpr std::uint8_t kTuningLost = 0x40;
constexpr std::uint8_t kMode = 0x80;
constexpr std::uint8_t kModels = 0x81;
constexpr std::uint8_t kCurrentTarget = 0x82;
constexpr std::uint8_t kSetupNames = 0x83;
constexpr std::uint8_t kStatus = 0x84;
constexpr std::uint8_t kStoredSetup = 0x85;
constexpr std::uint8_t kRunSetup = 0x86;
constexpr std::uint8_t kTraceSetup = 0x87;
constexpr std::uint8_t kDeleteSetup = 0x88;
constexpr std::uint8_t kModeTaken = 0x8A;
constexpr std::uint8_t kDisplay = 0x8B;
constexpr std::uint8_t kTriggerOut = 0x8C;
constexpr std::uint8_t kConfig = 0x8D;
constexpr std::uint8_t kTriggerIn = 0x8E;
constexpr std::uint8_t kInterfaceLevel = 0x8F;
constexpr std::uint8_t kStatusReport = 0x90;
constexpr std::uint8_t kSamples = 0x92;
constexpr std::uint8_t kText = 0x93;
constexpr std::uint8_t kSelectTarget = 0x95;
constexpr std::uint8_t kError = 0x96;
constexpr std::uint8_t kSelfTest = 0x97;
constexpr std::uint8_t kClock = 0x98;
constexpr std::uint8_t kBoardData = 0x99;
constexpr std::uint8_t kStateOptions = 0x9A;
constexpr std::uint8_t kPriority = 0x9B;
constexpr std::uint8_t kAskStoredSetup = 0xA0;
constexpr std::uint8_t kUpload = 0xA1;
constexpr std::uint8_t kReconfigure = 0xA2;
constexpr std::uint8_t kSequencerState = 0xA4;
constexpr std::uint8_t kPortSettings = 0xB0;
constexpr std::uint8_t kKey = 0xCB;
constexpr std::uint8_t kCount = 0xCE;
constexpr std::uint8_t kCountResult = 0xCF;
constexpr std::uint8_t kBoardTemperature = 0xD5;
} // namespace type

/// The byte of an error report. The program shows message 1000 plus this.
enum class Error : std::uint8_t {
    NoTarget = 7,
    BadStream = 14,
    BadRequest = 16,
    NoSuchSlot = 18,
    NoTrace = 24,
    NotConfigured = 60,
};

} // namespace tracova::sim
