/*
 * Interprets the monitor's status and mask bits and derives from them, and from the modes, what is
 * to be shown. The two sets have opposite polarity: a clear status bit is a latched violation,
 * while a set mask bit excludes a rule. Functions that take a rule translate its bit numbers
 * through VqzmBitNo, whereas has_violations walks the raw bits and so also notices those that
 * belong to no rule.
 */
#include "monitors/violations/status.h"

#include "monitors/violations/boards.h"

#include <algorithm>

namespace tracova {
namespace {

// Six bytes, so ViolationBits must hold at least that many.
constexpr int kStatusBits = 48;

/// The mask bit that covers a status bit; none for a bit that cannot be masked.
std::optional<int> mask_bit_of(int status_bit)
{
    if (!isPiggy(piggy::kAnyPciMonitor))
        return status_bit;

    // A PCI board has only 40 mask bits: the four AD rules share one, which frees bits for the last rules.
    constexpr int kFirstAdBit = 1;
    constexpr int kLastAdBit = 4;
    constexpr int kLockNotReadBit = 38;
    constexpr int kFirstParityBit = 40;
    constexpr int kLastParityBit = 41;
    if (status_bit >= kFirstAdBit && status_bit <= kLastAdBit)
        return kFirstAdBit;
    if (status_bit < kLockNotReadBit)
        return status_bit;
    // Bits 38 and 39 move into the freed mask bits 2 and 3: 1 + 1 + (39 - 38) = 3.
    if (status_bit < kFirstParityBit)
        return kFirstAdBit + 1 + (status_bit - kLockNotReadBit);
    // Bits 40 and 41 use mask bits 38 and 39, which the previous step has vacated.
    if (status_bit <= kLastParityBit && isPiggy(piggy::kAnyPciMonitorSecondKind))
        return kLockNotReadBit + (status_bit - kFirstParityBit);
    return std::nullopt;
}

} // namespace

bool get_bit(const ViolationBits& bits, int n)
{
    // The remainder is taken first, then the shift, then the mask: bit 13 is bit 5 of byte 1.
    return (bits[n / 8] >> n % 8 & 1) != 0;
}

void set_bit(ViolationBits& bits, int n, bool value)
{
    const int bit = 1 << n % 8;
    bits[n / 8] = static_cast<std::uint8_t>(value ? bits[n / 8] | bit : bits[n / 8] & ~bit);
}

int VqzmBitNo(int n)
{
    // Timing monitors number the bits of each byte from the high end, so 13 becomes 8 + 7 - 5 =
    // 10. Applying this twice gives the first number back.
    return isPiggy(kTimingMonitors) ? n / 8 * 8 + 7 - n % 8 : n;
}

bool is_violated(const ViolationStatus& status, const ViolationText& rule)
{
    return !get_bit(status.status, VqzmBitNo(rule.statusBit));
}

bool is_masked(const ViolationStatus& status, const ViolationText& rule)
{
    return get_bit(status.mask, VqzmBitNo(rule.maskBit));
}

void toggle_mask(ViolationStatus& status, const ViolationText& rule)
{
    set_bit(status.mask, VqzmBitNo(rule.maskBit), !is_masked(status, rule));
}

bool has_violations(const ViolationStatus& status)
{
    for (int bit = 0; bit < kStatusBits; ++bit) {
        const std::optional<int> mask_bit = mask_bit_of(bit);
        // A latched bit without a mask bit counts at all times, as nothing can exclude it.
        if (!get_bit(status.status, bit) && !(mask_bit && get_bit(status.mask, *mask_bit)))
            return true;
    }
    return false;
}

std::optional<int> first_violated_rule(const ViolationList& list)
{
    const auto rule =
        std::ranges::find_if(list.rules, [&](const auto& each) { return is_violated(list.status, each); });
    if (rule == list.rules.end())
        return std::nullopt;
    return static_cast<int>(rule - list.rules.begin());
}

MonitorView view_of(const ViolationStatus& status)
{
    // A disabled monitor fails both tests and shows all rules, whatever its other modes.
    if (status.enabled && !status.manualClear)
        return MonitorView::AutomaticClear;
    if (status.enabled && status.blackCockpit && !status.maskSelect)
        return MonitorView::BlackCockpit;
    return MonitorView::AllRules;
}

RuleState state_of(const ViolationStatus& status, const ViolationText& rule)
{
    const bool masked = is_masked(status, rule);
    // The mask wins over a latched violation, and a disabled monitor reports none.
    if (!masked && status.enabled && is_violated(status, rule))
        return RuleState::Violated;
    if (view_of(status) == MonitorView::BlackCockpit)
        return RuleState::Hidden;
    return masked ? RuleState::Masked : RuleState::Kept;
}

void toggle_mode(ViolationStatus& status, MonitorMode mode)
{
    switch (mode) {
    case MonitorMode::ManualClear:
        status.manualClear = !status.manualClear;
        // Leaving manual clear also ends clear on run; below, entering clear on run also sets
        // manual clear. Ending clear on run leaves manual clear as it was.
        status.clearOnRun = status.clearOnRun && status.manualClear;
        break;
    case MonitorMode::ClearOnRun:
        status.clearOnRun = !status.clearOnRun;
        status.manualClear = status.manualClear || status.clearOnRun;
        break;
    case MonitorMode::LockOnFirst: status.lockOnFirst = !status.lockOnFirst; break;
    case MonitorMode::BlackCockpit: status.blackCockpit = !status.blackCockpit; break;
    }
}

bool simulate_violations(ViolationStatus& status, Random& random)
{
    if (status.lockOnFirst && has_violations(status))
        return false;
    // Makes 1 to 48 draws. A bit may be drawn twice, and bits are only cleared, so earlier
    // violations remain.
    for (std::uint32_t left = random_below(random, kStatusBits) + 1; left > 0; --left)
        set_bit(status.status, static_cast<int>(random_below(random, kStatusBits)), false);
    return true;
}

} // namespace tracova
