#pragma once

// What each status bit of a monitor board means. A table's order is the order on the screen.

#include "records/violation_list.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace tracova {

using RuleTable = std::vector<ViolationText>;

extern const RuleTable vbVqzmViolationText;    ///< The VMEbus monitor.
extern const RuleTable vbWqnQzmViolationText;  ///< The VMEbus timing board.
extern const RuleTable vbPQzmViolationText;    ///< The first kind of PCI monitor.
extern const RuleTable vbPQzmCViolationText;   ///< Its C variant.
extern const RuleTable vbPQzmB33ViolationText; ///< The second kind of PCI monitor, at 33 MHz.
extern const RuleTable vbPQzmC33ViolationText; ///< Its C variant.
extern const RuleTable vbPQzmB66ViolationText; ///< The second kind of PCI monitor, at 66 MHz.
extern const RuleTable vbPQzmC66ViolationText; ///< Its C variant.

/// Makes a table of the groups of rules that the boards share.
RuleTable join_rules(std::initializer_list<std::span<const ViolationText>> groups);

/// The table of the board that is fitted.
const RuleTable& fitted_rules();

/// The whole explanation of a rule.
std::string explanation_of(const ViolationText& rule);

} // namespace tracova
