#pragma once

// What the VMEbus exerciser sends. A packet that lacks bytes of its layout counts as no packet.

#include "records/bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tracova {

enum class VmeReportKind : std::uint8_t {
    Progress = 1,
    Error = 2,
    Done = 3,
    Acknowledged = 6,
    NoInterrupt = 7,
    AcknowledgeError = 8,
};

/// Codes from `kVmeErrorCount` up mean the same errors, found after the command has ended.
enum class VmeError : std::uint8_t {
    None,
    WrongData,
    ArbitrationTimeout,
    BusTimeout,
    BusError,
    TemplateTooLong
};
inline constexpr int kVmeErrorCount = 6;

struct VmeReport {
    VmeReportKind kind{};
    std::uint32_t address = 0;
    std::uint32_t count = 0;
    VmeError error{};
    std::uint32_t data = 0;
    std::uint32_t expected = 0;
    std::uint8_t vector = 0;
};

std::optional<VmeReport> parse_vme_report(ByteView payload);

/// The outcome of a memory access, which comes as a report of any kind.
VmeError parse_access_status(ByteView payload);

std::string_view vme_error_text(VmeError error);

/// What the answer to an interrupt acknowledge says; nothing for a report of another kind.
std::optional<std::string> acknowledge_text(const VmeReport& report, int level);

/// The exerciser's supply voltage and temperature.
struct VmeBoardStatus {
    int volts = 0;
    int hundredths = 0;
    int celsius = 0;
    int fahrenheit = 0;
    bool alarm = false;
};

std::optional<VmeBoardStatus> parse_board_status(ByteView payload);

} // namespace tracova
