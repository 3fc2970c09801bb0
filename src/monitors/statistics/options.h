#pragma once

// The Options menu of a statistics window: sampling mode, grid, scales and unit.

#include "platform/toolkit/procedures.h"

namespace tracova {

/// Sets the states of the Options menu and hangs the model's sampling-mode menu into it.
void optionsmenu_itemproc(const MenuCall& call);

/// Sets the count options button.
void option_toolbar_adjust(Window* window);

/// State or timing sampling on the VMEbus models.
void optionssampmodemenu_itemproc(const MenuCall& call);

/// Transfer, transfer-details or clock sampling on the PCI models.
void pcioptionssampmodemenu_itemproc(const MenuCall& call);

/// Sets the states of the graph options.
void statgraphoptmenu_itemproc(const MenuCall& call);

/// Switches the grid of the front graph on or off.
void statoptgrid_fnc(const MenuCall& call);

/// The quick scale menus for MByte/s, MXfer/s and plain counts.
void statscalembyte_itemproc(const MenuCall& call);
void statscalemxfer_itemproc(const MenuCall& call);
void statscaletime_itemproc(const MenuCall& call);

/// The units of the transfer rate, numbered as in their menu.
enum class RateUnit { Transfers = 1, Megabytes };

/// Shows every graph of the transfer rate in this unit, at the full scale that corresponds to its old one.
void set_rate_unit(RateUnit unit);

/// The unit menu.
void statunit_itemproc(const MenuCall& call);

} // namespace tracova
