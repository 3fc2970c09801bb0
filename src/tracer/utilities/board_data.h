#pragma once

#include "platform/toolkit/procedures.h"

namespace tracova {

/// Shows what the tracer is and the versions of its firmware, and of the exerciser's when that is known.
void show_versions(std::string_view exerciser_version);

/// Lets the user correct the board's PCB revision and ECO level.
void eco_fnc(const MenuCall& call);
int ecodlog_filterproc(Window& dialog, Event& event);

/// Shows a temperature report of the PCI timing board. Too hot, its traces are not to be trusted.
void krn752_statusinfo(bool temperature_ok, bool was_ok);

} // namespace tracova
