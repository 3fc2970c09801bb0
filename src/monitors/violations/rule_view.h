#pragma once

// Laying out and drawing the items of the monitor window.

#include "monitors/violations/layout.h"
#include "platform/toolkit/windows.h"

namespace tracova {

/// The items of the monitor window.
enum MonitorItem { ExplanationItem = 1, RuleListItem, RuleScrollBarItem, AutomaticClearItem };

/// Lays the window out for its size, its rules and its modes.
void resize_viol_list(Window& window);

/// Draws the ground of the automatic-clear view.
void vqzm_drawproc(Window& window);

/// Has every rule drawn again.
void Vqzm_Draw(Window& window);

/// The grid as it was last laid out; nothing in the automatic-clear view.
std::optional<RuleGrid> rule_grid_of(Window& window);

/// The rule at a point of the window.
std::optional<int> rule_at(Window& window, Point where);

/// Selects a rule and scrolls it into view.
void select_rule(Window& window, int rule);

/// Shows the rows that the scroll bar stands for.
void follow_scroll_bar(Window& window);

/// Has the pane explain a rule.
void update_explain_item(Window& window, int rule);

/// Empties the pane. The rule stays the one that is explained when the pane is filled again.
void blank_explanation(Window& window);

} // namespace tracova
