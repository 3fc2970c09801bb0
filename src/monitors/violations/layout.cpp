/*
 * Works out the grid of rules, the height of the explanation pane and where a key press leads,
 * using numbers and the list's status but no window. Rules fill the grid column by column, so a
 * rule's index gives its column by division by the rows and its row by the remainder.
 */
#include "monitors/violations/layout.h"

#include "monitors/violations/boards.h"
#include "monitors/violations/status.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr int kCellCharacters = 25;
constexpr int kCellPadding = 4;

// Moves by position alone, hidden rules included. With 10 rows, 23 rules and rule 17, the column
// runs from 10 to 19: Left gives 7, and Right gives 22, the last rule, instead of 27.
int plain_move(const RuleGrid& grid, int count, int from, RuleMove move)
{
    const int top = from - from % grid.rows;
    const int bottom = std::min(top + grid.rows, count) - 1;
    switch (move) {
    case RuleMove::Up: return std::max(from - 1, top);
    case RuleMove::Down: return std::min(from + 1, bottom);
    case RuleMove::PageUp: return std::max(from - grid.visible_rows, top);
    case RuleMove::PageDown: return std::min(from + grid.visible_rows, bottom);
    case RuleMove::Left: return top > 0 ? from - grid.rows : from;
    case RuleMove::Right: return bottom < count - 1 ? std::min(from + grid.rows, count - 1) : from;
    case RuleMove::Home: return 0;
    case RuleMove::End: return count - 1;
    }
    return from;
}

// The search includes `from` itself, and an index outside the list gives nothing.
std::optional<int> find_shown(const ViolationList& list, int from, int step)
{
    for (int index = from; index >= 0 && index < std::ssize(list.rules); index += step) {
        if (state_of(list.status, list.rules[index]) != RuleState::Hidden)
            return index;
    }
    return std::nullopt;
}

} // namespace

RuleGrid lay_out_rules(int rule_count, int width, int height, CharacterSize font)
{
    RuleGrid grid{kCellCharacters * font.width + kCellPadding, font.height + kCellPadding};
    const auto fill = [&](int usable_width) {
        grid.columns = std::max(usable_width / grid.cell_width, 1);
        grid.rows = std::max((rule_count + grid.columns - 1) / grid.columns, 1);
    };
    const int fitting_rows = std::max(height / grid.cell_height, 1);
    // The full width is tried first. Only when the rows do not fit is the scroll bar's room taken
    // off, which may cost a column and add rows. Rows round up: 41 rules in 3 columns take 14.
    fill(width);
    if (fitting_rows < grid.rows)
        fill(width - kRuleScrollBarWidth);
    grid.visible_rows = std::min(fitting_rows, grid.rows);
    return grid;
}

int explanation_height(int width, CharacterSize font)
{
    constexpr int kLongestTimingText = 255;
    constexpr int kLongestText = 580;
    const int per_line = std::max(width / font.width, 1);
    const int characters =
        isPiggy(kTimingMonitors) ? per_line + kLongestTimingText : per_line / 2 + kLongestText;
    return std::max(characters / per_line, 1) * font.height;
}

std::optional<int> move_selection(const ViolationList& list, const RuleGrid& grid, int from, RuleMove move)
{
    const bool forward = move == RuleMove::Down || move == RuleMove::Right || move == RuleMove::PageDown ||
                         move == RuleMove::End;
    const int step = forward ? 1 : -1;
    const int landed = plain_move(grid, static_cast<int>(list.rules.size()), from, move);
    const std::optional<int> ahead = find_shown(list, landed, step);
    // The key's direction is searched first, then the other. Home lands on rule 0; if that is
    // hidden, the search back finds nothing and the search forward finds the first shown rule.
    return ahead ? ahead : find_shown(list, landed, -step);
}

} // namespace tracova
