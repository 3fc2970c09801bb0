#pragma once

// Exerciser parameter files (*.drp): the settings, command values and histories of a console.

#include "exerciser/commands/pci_settings.h"
#include "records/bytes.h"
#include "records/console_record.h"
#include "records/result.h"

#include <map>
#include <string>

namespace tracova {

struct ExerciserParamFile {
    std::string record_script;
    std::string run_script;
    std::map<PciSlot, PciCommandParams> commands; ///< All but the load and save commands.
    DriveSlave target;
    PgxrOptions options;
    PgxrInterrupts interrupts = 0;
    CommandHistory command_history;
    CommandHistory reply_history;
    std::int32_t loop_count = 0;

    bool operator==(const ExerciserParamFile&) const = default;
};

/// The file's bytes. A script name too long for the format is left out.
Bytes encode_parameter_file(const ExerciserParamFile& file);

/// Checks the whole file. Fails with `Msg::SetupFileVersion` for another version and with
/// `Msg::NotSetupFile` for anything else that is wrong.
Result<ExerciserParamFile> parse_parameter_file(ByteView bytes);

} // namespace tracova
