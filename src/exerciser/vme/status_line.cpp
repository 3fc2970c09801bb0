/*
 * Draws the exerciser's slave windows, voltage and temperature as fields of the option boards'
 * status line. Both show functions first call the init function, which creates the fields once and
 * does nothing while `line_exists` is set, so callers need no set-up call. Removing the line
 * clears that flag, and the next report builds it anew.
 */
#include "exerciser/vme/status_line.h"

#include "exerciser/vme/model/setting_rules.h"
#include "exerciser/vme/session.h"
#include "exerciser/vme/slave_dialog.h"
#include "shell/documents.h"
#include "shell/frame/status_bar.h"

#include <utility>

#include <fmt/core.h>

namespace tracova {
namespace {

enum Field { DtackWindow, MemoryWindow, Voltage, Temperature };

constexpr int kWideScreen = 1100;

bool line_exists = false;
std::optional<int> celsius_shown;

void open_slave_dialog(const StatusField&)
{
    vgxrslave_fnc({});
}

void vgxr_init_status_line()
{
    if (std::exchange(line_exists, true))
        return;
    const bool wide = get_device_caps(DeviceCap::ScreenWidth) >= kWideScreen;
    init_status_line(kOptionStatusLine, DtackWindow, wide ? 40 : 35, LedSide::None, nullptr,
                     open_slave_dialog);
    if (isPiggy(piggy::kExerciserB))
        init_status_line(kOptionStatusLine, MemoryWindow, wide ? 25 : 22, LedSide::None, nullptr,
                         open_slave_dialog);
    init_status_line(kOptionStatusLine, Voltage, 5);
    init_status_line(kOptionStatusLine, Temperature, 9, LedSide::Right);
    // Forgetting the last temperature makes the next report write it into the new field even when
    // the value has not changed.
    celsius_shown.reset();
}

} // namespace

void vgxr_status_slaveinfo(const VmeSlaveParams& slave)
{
    vgxr_init_status_line();
    show_status(kOptionStatusLine, DtackWindow, dtack_status_text(slave));
    show_status(kOptionStatusLine, MemoryWindow, memory_status_text(slave));
}

void vgxr_statusinfo(ByteView report)
{
    const auto status = parse_board_status(report);
    if (!status)
        return;
    vgxr_init_status_line();
    show_status(kOptionStatusLine, Voltage, fmt::format("{}.{:02}V", status->volts, status->hundredths));
    // Stores the new value and compares the old one in one step, so an unchanged Celsius value
    // causes no redraw. An empty `celsius_shown` equals no value, which lets the first report
    // through.
    if (std::exchange(celsius_shown, status->celsius) != status->celsius)
        show_status(kOptionStatusLine, Temperature,
                    fmt::format("{}{}C/{}F", status->celsius, '\xB0', status->fahrenheit), true,
                    status->alarm ? LedColour::Red : LedColour::None, LedMode::Blinking);
}

Msg update_vgxr_slave()
{
    // Off line passes as success, and the values that `vgxr_slave` then gives are shown. Any other
    // error ends here, before the line is touched.
    if (const Msg error = read_vgxr_slave(); error != Msg::None && error != Msg::TracerOffLine)
        return error;
    vgxr_status_slaveinfo(vgxr_slave());
    return Msg::None;
}

void vgxr_remove_status_line()
{
    remove_status_line(kOptionStatusLine, kWholeLine);
    line_exists = false;
}

} // namespace tracova
