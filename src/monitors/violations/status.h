#pragma once

// Reading and changing the monitor's status bits, masks and modes.

#include "monitors/random.h"
#include "records/violation_list.h"

namespace tracova {

/// Reads bit `n`, counted from the low bit of the first byte.
bool get_bit(const ViolationBits& bits, int n);

/// Writes bit `n`.
void set_bit(ViolationBits& bits, int n, bool value);

/// Where the fitted board keeps a rule's status or mask bit `n`.
int VqzmBitNo(int n);

/// Whether the rule's violation is latched, masked or not.
bool is_violated(const ViolationStatus& status, const ViolationText& rule);

/// Whether the user has excluded the rule.
bool is_masked(const ViolationStatus& status, const ViolationText& rule);

/// Excludes or includes the rule, and with it all that share its mask bit.
void toggle_mask(ViolationStatus& status, const ViolationText& rule);

/// Whether any bit is latched that the mask does not exclude, be it a rule's or not.
bool has_violations(const ViolationStatus& status);

/// The index of the first rule that is latched, masked or not.
std::optional<int> first_violated_rule(const ViolationList& list);

/// What the window shows.
enum class MonitorView {
    AllRules,
    BlackCockpit,   ///< Only the violated rules.
    AutomaticClear, ///< No rules, since the tracer clears each violation at once.
};

/// The view that follows from the modes.
MonitorView view_of(const ViolationStatus& status);

/// How a rule is drawn.
enum class RuleState { Hidden, Masked, Kept, Violated };

/// The state of a rule in the present view.
RuleState state_of(const ViolationStatus& status, const ViolationText& rule);

/// The four modes that the tracer keeps.
enum class MonitorMode { ManualClear, ClearOnRun, LockOnFirst, BlackCockpit };

/// Flips a mode, keeping to the rule that clear on run goes only with manual clear.
void toggle_mode(ViolationStatus& status, MonitorMode mode);

/// Latches some bits at random. False when lock on first holds an earlier violation.
bool simulate_violations(ViolationStatus& status, Random& random);

} // namespace tracova
