#pragma once

// The menus, buttons and modes dialog of the violation monitor. Each command works on the monitor
// window it is called for.

#include "monitors/violations/status.h"
#include "platform/toolkit/procedures.h"

namespace tracova {

/// Has the tracer start watching the bus.
void vqzmviolenable_func(const MenuCall& call);

/// Has it stop.
void vqzmvioldisable_fnc(const MenuCall& call);

/// Asks, then clears the latched violations.
void vqzmviolclear_fnc(const MenuCall& call);

/// Makes up some violations, to try the window without a tracer.
void vqzmviolsimulate_fnc(const MenuCall& call);

/// Switches between the black cockpit and all rules, where the masks can be edited.
void vqzmmaskselect_fnc(const MenuCall& call);

/// Has every rule count.
void vqzmmaskselectall_fnc(const MenuCall& call);

/// Masks every rule.
void vqzmmaskselectnone_fnc(const MenuCall& call);

/// Runs the modes dialog.
void vqzmmodes_fnc(const MenuCall& call);
int vqzmmodes_filterproc(Window& dialog, Event& event);

/// Flips one mode of the open monitor.
void vqzm_toggle_mode(MonitorMode mode);

/// Set the states of the monitor menu and of the mask menu.
void vqzmviolenable_itemproc(const MenuCall& call);
void vqzmmask_itemproc(const MenuCall& call);

/// Sets the states and help texts of the monitor's buttons.
void vqzm_toolbar_adjust(Window* window);

} // namespace tracova
