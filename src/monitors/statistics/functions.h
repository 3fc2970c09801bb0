#pragma once

// The Function menu, which chooses what the statistics measure, and the commands that open graphs.

#include "monitors/statistics/windows.h"

namespace tracova {

/// Whether the four histograms of the PCI profile are spread over the desktop.
enum class Tiling { None, Profile };

/// Opens the histograms of the parent's function, with all values at zero.
void open_function_windows(const StatParent& parent, Tiling tiling);

/// The frames of the PCI profile's histograms: three above, one below.
std::array<Rect, 4> profile_frames(Size desktop);

/// Sets the states of the Function menu.
void functionmenu_itemproc(const MenuCall& call);

/// Sets the four function buttons.
void function_toolbar_adjust(Window* window);

/// Switch to event counting, bus utilization, the transfer rate and the PCI profile.
void stateventcount_fnc(const MenuCall& call);
void statbusutil_fnc(const MenuCall& call);
void statbustransfer_fnc(const MenuCall& call);
void statbuslatency_fnc(const MenuCall& call);

/// Opens the function's histograms, or brings them forward.
void stathistogram_fnc(const MenuCall& call);

/// Lists the bars in their menu, or opens the time history of the bar whose index is the item.
void stattimehist_itemproc(const MenuCall& call);

} // namespace tracova
