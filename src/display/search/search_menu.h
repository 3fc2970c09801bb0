#pragma once

// Which search commands the front window offers, in the Search menu and on the toolbar.

#include "platform/toolkit/procedures.h"

namespace tracova {

inline constexpr MenuId kSearchMenu{2012};

/// Positions in the Search menu.
enum class SearchItem {
    EditPattern = 1,
    Extract = 3,
    Search,
    PreviousMatch,
    NextMatch,
    PreviousEdge = 8,
    NextEdge,
    EdgeOption,
};

/// Sets the enable and check marks of the Search menu for the front window.
void searchmenu_adjuststate();

void searchmenu_itemproc(const MenuCall& call);

/// Runs the command of a Search menu item for a key of the front window, if the item is enabled.
void run_search_item(SearchItem item);

/// Sets the search buttons for the front window.
void search_toolbar_adjust(Window* window);

} // namespace tracova
