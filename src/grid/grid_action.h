#pragma once

#include "platform/toolkit/events.h"

namespace tracova {

/// What a key, click or scroll-bar step asks of a grid.
enum class GridAction {
    None,

    Down,
    Up,
    Left,
    Right,
    PageUp,
    PageDown,
    Home,
    End,
    FirstCell, ///< Ctrl+Home.
    LastCell,  ///< Ctrl+End.
    ExtendLeft,
    ExtendRight,
    ExtendUp,
    ExtendDown,
    ExtendHome,
    ExtendEnd,

    Click,
    ExtendClick, ///< With Shift.
    ToggleClick, ///< With Ctrl.

    LineDown, ///< The arrows and the thumb of a bar that scrolls through a trace.
    LineUp,
    Thumb,

    Hide,      ///< Removes every highlight and keeps the recorded selection.
    UnmarkRow, ///< Removes the highlight of a state list's cursor row.
};

/// True for the steps towards the first row.
bool is_backward(GridAction action);

/// The action of a navigation key with its Shift and Ctrl; `None` for any other key.
GridAction key_action(const Event& event);

/// The action of a click with its Shift and Ctrl.
GridAction click_action(const Event& event);

/// The action of a scroll bar that stands for a whole trace; `None` for what is no scrolling.
GridAction trace_bar_action(ItemAction action);

} // namespace tracova
