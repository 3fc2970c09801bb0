#pragma once

// The console window: a terminal onto the PCI exerciser's command interpreter. There is at most one.

#include "platform/toolkit/procedures.h"

namespace tracova {

/// Opens the console, or brings it to the front.
void drive_fnc(const MenuCall& call = {});

/// Ends what the console waited for from the exerciser, as the tracer has gone away.
void drive_link_lost();

/// Picks up where the exerciser stands, as the tracer is back.
void drive_link_back();

/// Sets the console's toolbar buttons.
void drive_toolbar_adjust(Window* window);

bool drive_closeproc(Window& window);
void drive_activateproc(Window& window, bool active);
void drive_eventproc(Window& window, Event& event);

// The actions of its items.
void drive_vert_scrollbar(Window& window, int item, ItemAction action);
void drive_horiz_scrollbar(Window& window, int item, ItemAction action);
void drive_newaddr_action(Window& window, int item, ItemAction action);
void drive_prev_action(Window& window, int item, ItemAction action);
void drive_same_action(Window& window, int item, ItemAction action);
void drive_next_action(Window& window, int item, ItemAction action);
void drive_quit_action(Window& window, int item, ItemAction action);

} // namespace tracova
