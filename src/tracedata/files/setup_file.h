#pragma once

#include "records/window_hub.h"
#include "tracedata/files/setup_format.h"

#include <string>

namespace tracova {

/// The extension of the setup that lies beside a trace file.
inline constexpr std::string_view kCompanionExtension = ".tsp";

/// Reads a setup file and connects its model.
Result<StoredSetup> read_setup_file(const std::string& path);

/// Writes a setup file. The file that it replaces survives every failure.
Msg write_setup_file(const std::string& path, const SetupRecord& setup, const ModelRecord& model);

/// Gives a window the setup and the model of the file that it names, or of the analyzer: its current setup,
/// or the one stored in `slot`. On failure the window stays as it was.
Msg load_setup(WindowHub& hub, int slot);

/// Writes a window's setup to the file that it names, or sends it to the analyzer as its current setup or
/// as a new stored one.
Msg save_setup(WindowHub& hub);

} // namespace tracova
