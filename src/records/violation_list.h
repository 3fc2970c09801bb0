#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tracova {

/// One bit for each of the 48 rules that a monitor board can watch.
using ViolationBits = std::array<std::uint8_t, 6>;

inline constexpr ViolationBits kAllBitsSet{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
inline constexpr ViolationBits kAllBitsClear{};

/// The state of the violation monitor: what the tracer keeps, and how the window shows it.
struct ViolationStatus {
    ViolationBits status = kAllBitsSet; ///< A bit reads 0 while its violation is latched.
    ViolationBits mask = kAllBitsClear; ///< A set bit excludes its rules.
    bool enabled = false;
    bool manualClear = true; ///< Otherwise the tracer clears violations and none is shown.
    bool clearOnRun = false;
    bool lockOnFirst = false;
    bool blackCockpit = false; ///< Only violated rules are shown.

    bool maskSelect = false; ///< All rules are shown, black cockpit or not, to edit their masks.
    bool showExplanation = true;
    bool showLeds = true;
};

/// One protocol rule that a monitor board watches.
struct ViolationText {
    std::uint8_t statusBit = 0;
    std::uint8_t maskBit = 0; ///< Several rules may share one.
    std::string_view label;
    std::string_view text1;
    std::string_view text2{};     ///< Continues `text1`.
    std::string_view helpTitle{}; ///< Empty for a rule without a help topic.
};

/// The contents of the violation monitor window.
struct ViolationList {
    std::span<const ViolationText> rules;
    std::optional<int> explainedRow; ///< The rule that the explanation pane explains.
    int selectedRow = 0;
    ViolationStatus status;
};

/// The help topic of the rule that is being explained, if it has one.
inline std::optional<std::string_view> explained_help_key(const ViolationList& list)
{
    const auto row = static_cast<std::size_t>(list.explainedRow.value_or(-1));
    if (row >= list.rules.size() || list.rules[row].helpTitle.empty())
        return std::nullopt;
    return list.rules[row].helpTitle;
}

} // namespace tracova
