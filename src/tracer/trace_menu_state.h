#pragma once

#include "platform/toolkit/procedures.h"

namespace tracova {

/// The Trace menu and its items.
namespace trace_menu {
inline constexpr MenuId kId{2003};
inline constexpr int kRun = 1;
inline constexpr int kRunMultiple = 2;
inline constexpr int kHalt = 4;
inline constexpr int kHaltAll = 5;
inline constexpr int kShow = 7;
inline constexpr int kSamplingStatus = 9;
} // namespace trace_menu

/// Sets the texts and states of the Trace menu for the front window.
void tracemenu_adjuststate();

/// Sets the toolbar's Run, Halt and Show buttons for a window.
void trace_toolbar_adjust(Window* window);

/// Sets the toolbar's terminal button.
void utilities_toolbar_adjust(Window* window);

/// Asks the tracer for its state and adjusts the Trace menu as it opens.
void tracemenu_itemproc(const MenuCall& call);

} // namespace tracova
