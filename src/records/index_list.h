#pragma once

#include <cstdint>
#include <vector>

namespace tracova {

/// What a column or row shows. Codes below `kCodeSample` are field numbers; in a waveform they are
/// row numbers, which count the named wave-group bits first and the bus fields after them.
using IndexCode = std::uint8_t;

inline constexpr IndexCode kCodeSample = 240; ///< The leading column: line number or event name.
inline constexpr IndexCode kCodeAddress = 241;
inline constexpr IndexCode kCodeData = 242;
inline constexpr IndexCode kCodeTimeRel = 243;
inline constexpr IndexCode kCodeTimeAbs = 244;
inline constexpr IndexCode kCodeAdda = 245;      ///< The combined address/data column.
inline constexpr IndexCode kCodeAddress64 = 246; ///< Event tables only; never stored in a list.
inline constexpr IndexCode kCodeData64 = 247;    ///< Event tables only; never stored in a list.
inline constexpr IndexCode kCodePaneEnd = 253;
inline constexpr IndexCode kCodeRightPane = 254;
inline constexpr IndexCode kCodeEnd = 255;

/// Bits of `IndexNode::attribute`.
inline constexpr std::uint16_t kAttributeDecoded = 0x1;    ///< Shown symbolically while decoding is on.
inline constexpr std::uint16_t kAttributeChosen = 0x2;     ///< Selected in the decode dialog.
inline constexpr std::uint16_t kAttributeSwitchable = 0x4; ///< Offered by the decode dialog.

/// One column or row of a grid window.
struct IndexNode {
    IndexCode code = kCodeEnd;
    std::uint16_t attribute = 0;

    bool operator==(const IndexNode&) const = default;
};

/// The columns or rows of a window in display order, markers included; empty when there is no list.
///
///     two panes:  Sample, left columns, PaneEnd, RightPane, right columns, PaneEnd, End
///     waveform:   RightPane, rows, PaneEnd, End
using IndexList = std::vector<IndexNode>;

/// True for a field number or waveform row number.
constexpr bool is_field_code(IndexCode code)
{
    return code < kCodeSample;
}

/// True for the address, data and address/data columns.
constexpr bool is_adda_code(IndexCode code)
{
    return code == kCodeAddress || code == kCodeData || code == kCodeAdda;
}

} // namespace tracova
