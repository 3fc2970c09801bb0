#pragma once

#include "simulator/exerciser/pci_session.h"

namespace tracova::sim {

/// Takes one packet's text from the console: a line with its carriage return, a key, or data.
void take_console_input(PciSession& session, std::string_view input);

/// Stops all work, brings the settings back and tells the console. Memory keeps its contents.
void reset_pci_session(PciSession& session);

} // namespace tracova::sim
