/*
 * Turns the exerciser's packets into structures and wording for its dialogs. A ByteReader walks
 * each payload from the front, and the parsers that return an optional ask it at the end whether
 * the bytes sufficed. Byte order depends on the report: progress numbers come low byte first, the
 * values of an error high byte first.
 */
#include "exerciser/vme/model/reports.h"

#include <array>

#include <fmt/core.h>

namespace tracova {

// The first byte picks the layout of the rest. A kind without a branch here, such as Done, needs
// that byte alone, and members that are not read stay zero.
std::optional<VmeReport> parse_vme_report(ByteView payload)
{
    ByteReader in(payload);
    VmeReport report{static_cast<VmeReportKind>(in.u8())};
    if (report.kind == VmeReportKind::Progress) {
        in.read_le(report.address);
        in.read_le(report.count);
    } else if (report.kind == VmeReportKind::Acknowledged) {
        report.vector = in.u8();
    } else if (report.kind == VmeReportKind::Error) {
        report.error = static_cast<VmeError>(in.u8());
        // The values are shown only for errors after which the command can go on.
        if (report.error < VmeError::TemplateTooLong) {
            for (std::uint32_t* value : {&report.address, &report.count, &report.data, &report.expected})
                in.read_be(*value);
        }
    }
    return in.ok() ? std::optional(report) : std::nullopt;
}

VmeError parse_access_status(ByteView payload)
{
    ByteReader in(payload);
    in.skip(1);
    return static_cast<VmeError>(in.u8());
}

std::string_view vme_error_text(VmeError error)
{
    constexpr std::array<std::string_view, kVmeErrorCount> kTexts = {
        "(none)",
        "Data not as expected",
        "Arbitration Timeout",
        "Bus Timeout",
        "Bus Error",
        "Not enough trace memory for this template"};
    // The remainder folds late codes onto the same texts, 9 % 6 = 3 giving "Bus Timeout", and
    // keeps the index inside the table.
    return kTexts[static_cast<std::size_t>(error) % kTexts.size()];
}

// The level comes from the caller because the report carries only a vector.
std::optional<std::string> acknowledge_text(const VmeReport& report, int level)
{
    switch (report.kind) {
    case VmeReportKind::Acknowledged:
        return fmt::format("IACK done on level {}, vector = 0x{:02X}  ", level, report.vector);
    case VmeReportKind::NoInterrupt:
        return fmt::format("IACK not possible:\nNo pending interrupt on level {}  ", level);
    case VmeReportKind::AcknowledgeError:
        return fmt::format("IACK not possible on level {}  \n<Bus Error>", level);
    default: return std::nullopt;
    }
}

std::optional<VmeBoardStatus> parse_board_status(ByteView payload)
{
    ByteReader in(payload);
    in.skip(1);
    // Initialisers in braces run from left to right, so the order of the members is the layout of
    // the packet. Signed reads keep temperatures below zero: 0xFFF6 is -10.
    const VmeBoardStatus status{.volts = in.be<std::int16_t>(),
                                .hundredths = in.be<std::int16_t>(),
                                .celsius = in.be<std::int16_t>(),
                                .fahrenheit = in.be<std::int16_t>(),
                                .alarm = in.be<std::int16_t>() != 0};
    return in.ok() ? std::optional(status) : std::nullopt;
}

} // namespace tracova
