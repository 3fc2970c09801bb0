/*
 * Writes the console's parameters to a file and reads them back, with the file's path kept in the
 * record so that a later Save knows where to go. Loading parses the file completely before it
 * opens or touches a console.
 */
#include "exerciser/pci/file_commands.h"

#include "exerciser/console/parameters.h"
#include "exerciser/pci/console_host.h"
#include "exerciser/pci/console_window.h"
#include "exerciser/pci/status_line.h"
#include "platform/system/files.h"

#include <array>

namespace tracova {
namespace {

constexpr ConsoleFileType kParameterFiles{"Exerciser File", "drp"};

/// More than the longest parameter file. File Open tries every file as one, long traces too.
constexpr std::size_t kMostBytesRead = 4096;

void save_parameters(const Console& console, const std::string& path)
{
    // The path is taken over just after a successful write, so a failed Save As leaves the console
    // with its former file.
    if (replace_file(path,
                     text_of(encode_parameter_file(collect_parameters(console.record, console.settings)))))
        console.record.parameter_file = path;
    else
        console.host.report(Msg::CannotOpenFile);
}

void save_parameters_as(const Console& console)
{
    // A cancelled dialog gives no path, and nothing is written or changed.
    if (const auto path =
            choose_console_file("Save Exerciser Parameteres as", kParameterFiles, FileUse::Create))
        save_parameters(console, *path);
}

Result<ExerciserParamFile> read_parameter_file(const std::string& path)
{
    const File file = open_file(path, "rb");
    if (!file)
        return Msg::CannotOpenFile;
    std::array<std::uint8_t, kMostBytesRead> bytes{};
    // The parser gets just the bytes that were read, not the zeros behind them.
    return parse_parameter_file(ByteView(bytes).first(std::fread(bytes.data(), 1, bytes.size(), file.get())));
}

} // namespace

void drivefilesave_fnc(const MenuCall& call)
{
    with_console(call, [](const Console& console) {
        if (console.record.parameter_file.empty())
            save_parameters_as(console);
        else
            save_parameters(console, console.record.parameter_file);
    });
}

void drivefilesaveas_fnc(const MenuCall& call)
{
    with_console(call, save_parameters_as);
}

Msg load_exerciser_file(const std::string& path)
{
    const auto file = read_parameter_file(path);
    if (!file)
        return file.error();
    // Makes sure that there is a console for the parameters to go to, be it new or already open.
    drive_fnc();
    with_console(get_drive_window(), [&](const Console& console) {
        console.record.parameter_file = path;
        apply_parameters(console.record, console.settings, *file);
        if (!console.host.on_line())
            update_statusline_drive(console.record);
    });
    return Msg::None;
}

} // namespace tracova
