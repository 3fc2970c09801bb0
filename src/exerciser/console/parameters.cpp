#include "exerciser/console/parameters.h"

#include "exerciser/commands/command_line.h"
#include "exerciser/console/feeder.h"
#include "exerciser/files/script_file.h"
#include "platform/system/files.h"

namespace tracova {

ExerciserParamFile collect_parameters(const ConsoleRecord& record, const PciSettings& settings)
{
    return {.record_script = record.record_script,
            .run_script = record.run_script,
            .commands = settings.commands,
            .target = settings.target,
            .options = settings.options,
            .interrupts = settings.interrupts,
            .command_history = record.command_history,
            .reply_history = record.reply_history,
            .loop_count = record.loop_count};
}

void apply_parameters(ConsoleRecord& record, PciSettings& settings, const ExerciserParamFile& file)
{
    stop_script(record);
    // Recording appends at once, and a file from elsewhere may name anything.
    const bool may_record =
        is_script_file(file.record_script) && !is_same_file(file.record_script, file.run_script);
    record.record_script = may_record ? file.record_script : "";
    record.run_script = file.run_script;
    record.command_history = file.command_history;
    record.reply_history = file.reply_history;
    record.loop_count = file.loop_count;

    for (const auto& [slot, params] : file.commands)
        settings.commands[slot] = params;
    settings.target = file.target;
    settings.options = file.options;
    settings.interrupts = file.interrupts;

    record.queued_lines = {drive_target_command(file.target), drive_opt_command(file.options)};
    if (file.interrupts != 0)
        record.queued_lines.push_back(drive_int_command(file.interrupts));
}

} // namespace tracova
