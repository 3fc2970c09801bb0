#pragma once

// Which Edit commands the front window allows, and the menu items, toolbar buttons and keys that offer them.

#include "grid/grid.h"
#include "platform/toolkit/procedures.h"

namespace tracova {

/// The Edit commands that are possible.
struct EditFlags {
    bool undo = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool clear = false;
    bool insert = false;

    bool operator==(const EditFlags&) const = default;
};

/// Whether whole rows are selected, and not columns or a cell.
bool rows_are_selected(const Grid& grid);

/// What can be done with the selection of the front window; nothing unless that is a grid window.
EditFlags check_edit_possibility();

/// Runs the command of Delete, Insert or Ctrl+Z, X, C or V if it is possible. Tells whether the key is one
/// of these.
bool run_edit_key(const Event& event);

/// Sets the items of the Edit menu for the front window.
void editmenu_adjuststate();
void editmenu_itemproc(const MenuCall& call);

/// Sets the toolbar's Edit buttons, and for a setup window those of sampling mode and trigger position.
void edit_toolbar_adjust(Window* front);

} // namespace tracova
