#pragma once

// A console and its parameter file.

#include "exerciser/console/console.h"
#include "exerciser/files/parameter_file.h"

namespace tracova {

/// What a parameter file keeps of a console.
ExerciserParamFile collect_parameters(const ConsoleRecord& record, const PciSettings& settings);

/// Takes a parameter file over, and queues the commands that bring the exerciser into line with it.
/// They are built at once, since the echoes that come in between overwrite the settings.
void apply_parameters(ConsoleRecord& record, PciSettings& settings, const ExerciserParamFile& file);

} // namespace tracova
