#pragma once

// Where the panes and the scroll bars of a state list lie.

#include "grid/panes.h"

namespace tracova {

inline constexpr PaneBars kListBars{.left = 8, .right = 9, .vertical = 7};

/// Places the panes and the scroll bars for the window's size and the widths of its columns.
void listdlog_layout(const Grid& grid);

} // namespace tracova
