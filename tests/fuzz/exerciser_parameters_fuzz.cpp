/*
 * Reads the input as a parameter file, builds commands from it, and aborts unless the file
 * survives being encoded and parsed again.
 */
#include "exerciser/commands/command_line.h"
#include "exerciser/files/parameter_file.h"
#include "support/fresh_link.h"

#include <cstdlib>

using namespace tracova;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tracova::FreshLink link;
    const auto file = parse_parameter_file({data, size});
    if (!file)
        return 0;
    for (const auto& [slot, params] : file->commands)
        drive_build_command(slot, params);
    drive_target_command(file->target);
    drive_opt_command(file->options);

    // Compares parsed values, not bytes, since an input may differ from its own encoding.
    const auto again = parse_parameter_file(encode_parameter_file(*file));
    if (!again || *again != *file)
        std::abort();
    return 0;
}
