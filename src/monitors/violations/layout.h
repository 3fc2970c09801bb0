#pragma once

// Where the rules stand in the monitor window, and how the keys move among them.

#include "records/violation_list.h"

namespace tracova {

/// The size of one character of the window's fixed-pitch font, in pixels.
struct CharacterSize {
    int width = 1;
    int height = 1;
};

/// The grid of rules, which is filled column by column.
struct RuleGrid {
    int cell_width = 1;
    int cell_height = 1;
    int columns = 1;
    int rows = 1;
    int visible_rows = 1; ///< Fewer than `rows` when the grid needs its scroll bar.
};

/// The room that the grid leaves for its scroll bar.
constexpr int kRuleScrollBarWidth = 15;

/// Fits `rule_count` cells into an area of this size.
RuleGrid lay_out_rules(int rule_count, int width, int height, CharacterSize font);

/// The height that the longest explanation of the fitted board takes at this width.
int explanation_height(int width, CharacterSize font);

/// The keys that move the selection.
enum class RuleMove { Up, Down, Left, Right, PageUp, PageDown, Home, End };

/// The rule that a key leads to; none in the black cockpit view while no rule is shown.
std::optional<int> move_selection(const ViolationList& list, const RuleGrid& grid, int from, RuleMove move);

} // namespace tracova
