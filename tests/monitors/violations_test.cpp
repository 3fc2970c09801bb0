/*
 * Checks the rule tables of the violation monitors, the status bits behind them, the monitor modes
 * and the grid in which the rules are shown. A ConnectedBoard decides which table fitted_rules()
 * returns, so each test puts its board in before it builds a list. A cleared status bit is a
 * violation and a set mask bit hides one. The state, the first violated rule and the moves of the
 * selection all follow from those two sets of bits.
 */
#include "board.h"
#include "monitors/violations/layout.h"
#include "monitors/violations/rules.h"
#include "monitors/violations/status.h"

#include <set>

#include <gmock/gmock.h>

namespace tracova {
namespace {

using testing::FieldsAre;

// One fitted board: its option flags and value, the table they must select and the number of rules
// in that table.
struct Monitor {
    PiggybackFlags flags;
    std::uint16_t value;
    const RuleTable* table;
    std::size_t rules;
};

constexpr Monitor kMonitors[] = {
    {0x2, 0, &vbVqzmViolationText, 38},        {0x1100, 0, &vbWqnQzmViolationText, 39},
    {0x200, 0, &vbWqnQzmViolationText, 39},    {0x1000, 1, &vbPQzmViolationText, 39},
    {0x8000, 2, &vbPQzmCViolationText, 39},    {0x20000, 0, &vbPQzmB33ViolationText, 41},
    {0x40000, 2, &vbPQzmC33ViolationText, 41}, {0x20000, 1, &vbPQzmB66ViolationText, 40},
    {0x40000, 3, &vbPQzmC66ViolationText, 40},
};

// Takes the rules of the board connected at the moment of the call, so the board has to be there
// first.
ViolationList enabled_list()
{
    return {.rules = fitted_rules(), .status = {.enabled = true}};
}

void violate(ViolationList& list, int rule)
{
    // Goes by the rule's own status bit, which VqzmBitNo turns into a bit number, and not by its
    // place in the table.
    set_bit(list.status.status, VqzmBitNo(list.rules[rule].statusBit), false);
}

TEST(ViolationRules, EachBoardHasItsTableWithOneRulePerBit)
{
    for (const Monitor& monitor : kMonitors) {
        const ConnectedBoard board({.option_flags = monitor.flags, .option_value = monitor.value});
        ASSERT_EQ(&fitted_rules(), monitor.table) << monitor.flags;
        std::set<int> bits;
        for (const ViolationText& rule : fitted_rules()) {
            // The set drops duplicates, so its size equals the number of rules only if no two
            // rules share a status bit.
            bits.insert(rule.statusBit);
            EXPECT_LE(rule.label.size(), 22U) << rule.label;
        }
        EXPECT_EQ(bits.size(), monitor.rules);
        EXPECT_EQ(fitted_rules().size(), monitor.rules);
    }
}

TEST(ViolationRules, ARulesMaskHidesItsViolationAndNoOtherMaskDoes)
{
    for (const Monitor& monitor : kMonitors) {
        // The entry with two flags shares its table with the next one, so its pairs are tried
        // there.
        if (!std::has_single_bit(monitor.flags))
            continue;
        const ConnectedBoard board({.option_flags = monitor.flags, .option_value = monitor.value});
        for (int violated = 0; violated < std::ssize(fitted_rules()); ++violated) {
            // Every violation is tried with every mask. Rules may share a mask bit, so a violation
            // is hidden by any rule with the same one. Hiding changes the state, but the violated
            // rule is still found.
            for (const ViolationText& masked : fitted_rules()) {
                ViolationList list = enabled_list();
                violate(list, violated);
                toggle_mask(list.status, masked);
                const bool hidden = masked.maskBit == list.rules[violated].maskBit;
                ASSERT_EQ(has_violations(list.status), !hidden)
                    << list.rules[violated].label << " / " << masked.label;
                ASSERT_EQ(state_of(list.status, list.rules[violated]),
                          hidden ? RuleState::Masked : RuleState::Violated);
                ASSERT_EQ(first_violated_rule(list), violated);
            }
        }
    }
}

TEST(ViolationRules, ATimingBoardNumbersItsBitsFromTheTop)
{
    const ConnectedBoard board({.option_flags = 0x100});
    ViolationList list = enabled_list();
    // 0x7F clears the highest bit of the first byte, which belongs to rule 0.
    list.status.status[0] = 0x7F;
    EXPECT_EQ(first_violated_rule(list), 0);
    // Mask bits do not follow the order of the rules: rule 8 sets 0x04 in the second byte.
    toggle_mask(list.status, list.rules[8]);
    EXPECT_EQ(list.status.mask, (ViolationBits{0, 0x04}));
}

TEST(ViolationRules, ABitWithoutARuleCountsButSelectsNothing)
{
    const ConnectedBoard board({.option_flags = 0x1000});
    ViolationList list = enabled_list();
    // Even with every mask bit set, bit 40 still counts, since it has no rule whose mask could
    // hide it. There is then nothing to select or to explain.
    list.status.mask = kAllBitsSet;
    set_bit(list.status.status, 40, false);
    EXPECT_TRUE(has_violations(list.status));
    EXPECT_EQ(first_violated_rule(list), std::nullopt);
    EXPECT_EQ(explained_help_key(list), std::nullopt);
}

TEST(MonitorModes, ClearOnRunGoesOnlyWithManualClear)
{
    ViolationStatus status{.manualClear = false};
    // Clearing on a run needs manual clearing, so switching it on brings manual clearing along,
    // and switching manual clearing off takes both away.
    toggle_mode(status, MonitorMode::ClearOnRun);
    EXPECT_TRUE(status.manualClear && status.clearOnRun);
    toggle_mode(status, MonitorMode::ManualClear);
    EXPECT_FALSE(status.manualClear || status.clearOnRun);
}

TEST(MonitorModes, LockOnFirstStopsTheSimulation)
{
    Random random(1);
    ViolationStatus status{.lockOnFirst = true};
    // The first call makes a violation and reports a change. The lock then holds the bits, so the
    // second reports none.
    EXPECT_TRUE(simulate_violations(status, random));
    const ViolationBits first = status.status;
    EXPECT_NE(first, kAllBitsSet);
    EXPECT_FALSE(simulate_violations(status, random));
    EXPECT_EQ(status.status, first);
}

TEST(RuleLayout, TheScrollBarCanCostAColumn)
{
    constexpr CharacterSize kFont{8, 16};
    // 612 pixels hold three columns of 204, and 38 rules then need 13 rows of 20 pixels, exactly
    // 260. One pixel less leaves 12 visible rows, and the scroll bar takes the width of the third
    // column. With no room at all, one column and one visible row remain.
    EXPECT_THAT(lay_out_rules(38, 612, 260, kFont), FieldsAre(204, 20, 3, 13, 13));
    EXPECT_THAT(lay_out_rules(38, 612, 259, kFont), FieldsAre(204, 20, 2, 19, 12));
    EXPECT_THAT(lay_out_rules(38, 0, 0, kFont), FieldsAre(204, 20, 1, 38, 1));

    const ConnectedBoard board({.option_flags = 0x2});
    // The heights fit a text of 580 characters: 100 to a line make six lines, a width below one
    // character still gets one per line, and a very wide window needs a single line.
    EXPECT_EQ(explanation_height(800, kFont), 6 * 16);
    EXPECT_EQ(explanation_height(3, kFont), 580 * 16);
    EXPECT_EQ(explanation_height(20'000, kFont), 16);
}

TEST(RuleLayout, KeysStayInTheColumnAndSkipWhatTheBlackCockpitHides)
{
    using enum RuleMove;
    const ConnectedBoard board({.option_flags = 0x2});
    // Rules run down the columns: number 25 is the last row of the second column.
    const RuleGrid grid{.columns = 3, .rows = 13, .visible_rows = 5};
    ViolationList list = enabled_list();
    const auto expect_moves =
        [&](std::initializer_list<std::tuple<int, RuleMove, std::optional<int>>> moves) {
            for (const auto& [from, move, to] : moves)
                EXPECT_EQ(move_selection(list, grid, from, move), to)
                    << from << " by " << static_cast<int>(move);
        };
    // Up, Down and the page keys stop at the ends of a column, and a page is the five visible
    // rows. Right from 25 would reach 38, one past the last rule, and so ends at 37.
    expect_moves({{12, Down, 12},
                  {13, Up, 13},
                  {14, PageDown, 19},
                  {14, PageUp, 13},
                  {25, Right, 37},
                  {30, Right, 30},
                  {30, Left, 17},
                  {5, End, 37},
                  {37, Home, 0}});

    // Now just the violated rules without a mask are shown, 4 and 20 here, and Down and Up go from
    // one to the other across columns.
    list.status.blackCockpit = true;
    expect_moves({{0, Down, std::nullopt}});
    for (const int rule : {4, 20, 30})
        violate(list, rule);
    toggle_mask(list.status, list.rules[30]);
    expect_moves({{4, Down, 20}, {20, Up, 4}, {20, Down, 20}, {20, Home, 4}, {4, End, 20}});
}

} // namespace
} // namespace tracova
