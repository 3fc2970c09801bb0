/*
 * Chooses the table of rules for the fitted board and joins texts and groups of rules into whole
 * ones.
 */
#include "monitors/violations/rules.h"

#include "monitors/violations/boards.h"

namespace tracova {

// Copies the groups in the order given, without sorting or dropping duplicates.
RuleTable join_rules(std::initializer_list<std::span<const ViolationText>> groups)
{
    RuleTable table;
    for (const auto group : groups)
        table.insert(table.end(), group.begin(), group.end());
    return table;
}

const RuleTable& fitted_rules()
{
    const std::uint16_t variant = get_piggy().value;
    const bool c_variant = (variant & kMonitorVariantC) != 0;
    // The timing monitors are asked for first, and their table ignores the option value. The 66
    // MHz bit counts only for the second kind of PCI monitor.
    if (isPiggy(kTimingMonitors))
        return vbWqnQzmViolationText;
    if (isPiggy(piggy::kAnyPciMonitorFirstKind))
        return c_variant ? vbPQzmCViolationText : vbPQzmViolationText;
    if (!isPiggy(piggy::kAnyPciMonitorSecondKind))
        return vbVqzmViolationText;
    if ((variant & kMonitorAt66MHz) != 0)
        return c_variant ? vbPQzmC66ViolationText : vbPQzmB66ViolationText;
    return c_variant ? vbPQzmC33ViolationText : vbPQzmB33ViolationText;
}

std::string explanation_of(const ViolationText& rule)
{
    return std::string(rule.text1).append(rule.text2);
}

} // namespace tracova
