#pragma once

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

} // namespace tracova
