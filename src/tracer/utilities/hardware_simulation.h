#pragma once

#include "platform/toolkit/procedures.h"
#include "records/tracer_config.h"

namespace tracova {

/// What the user wants the program to take for connected while it is off line.
struct SimulatedHardware {
    MainProduct product = MainProduct::None;
    int sim_p2 = 1;
    PiggybackOptions options;
};

/// Asks for the hardware to work with off line; nothing after Cancel.
std::optional<SimulatedHardware> piggybackdlog_create();

/// The procedure of the dialog's menus.
void hwsimmenu_itemproc(const MenuCall& call);

/// The name of the option board that is fitted; empty for an unknown one.
std::string option_board_name();

} // namespace tracova
