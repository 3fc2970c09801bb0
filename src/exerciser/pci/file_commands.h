#pragma once

// The console's share of the File menu: its parameter file.

#include "platform/toolkit/procedures.h"
#include "records/messages.h"

#include <string>

namespace tracova {

/// Writes the parameters to the console's file, and asks for a name when it has none.
void drivefilesave_fnc(const MenuCall& call);
void drivefilesaveas_fnc(const MenuCall& call);

/// Opens the console with the parameters of a file. A file that fails changes nothing.
Msg load_exerciser_file(const std::string& path);

} // namespace tracova
