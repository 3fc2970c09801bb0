/*
 * Sets up the monitor's five status bar fields, fills them from a ViolationStatus and handles
 * clicks on them. The fields must be created before they are filled. Clicks on the state field
 * open the window or switch the monitor on and off, and a double click on a mode field flips that
 * mode. The handlers find their target by field id, so the enum and the mode table must stay in
 * step.
 */
#include "monitors/violations/status_line.h"

#include "monitors/violations/boards.h"
#include "monitors/violations/commands.h"
#include "monitors/violations/window.h"
#include "shell/documents.h"
#include "shell/frame/status_bar.h"

#include <fmt/format.h>

namespace tracova {
namespace {

// The values serve as field ids, and the modes must be consecutive from ManualClearField on.
enum Field { StateField, ManualClearField, ClearOnRunField, LockOnFirstField, BlackCockpitField };

constexpr int kWideScreen = 1100;

struct ModeField {
    MonitorMode mode;
    int narrow_width;
    int wide_width;
};

/// In the order of their fields, from `ManualClearField` on.
constexpr auto kModeFields = std::to_array<ModeField>({
    {MonitorMode::ManualClear, 12, 15},
    {MonitorMode::ClearOnRun, 10, 12},
    {MonitorMode::LockOnFirst, 10, 14},
    {MonitorMode::BlackCockpit, 10, 13},
});

void vqzm_status_click(const StatusField&)
{
    vqzm_fnc({});
}

void vqzm_status_dblclick(const StatusField&)
{
    // The line can outlast the window, because closing leaves it in place while the monitor is
    // enabled.
    Window* window = get_vqzm_window();
    if (!window)
        return;
    if (violations_of(window)->status.enabled)
        vqzmvioldisable_fnc({.window = window});
    else
        vqzmviolenable_func({.window = window});
}

void mode_dblclick(const StatusField& field)
{
    // Field 3 gives index 3 - 1 = 2, lock on first. An id outside the table makes at() throw.
    vqzm_toggle_mode(kModeFields.at(field.field_id - ManualClearField).mode);
}

} // namespace

void create_monitor_status_line()
{
    // The five widths add up to 83 on a wide screen and 65 on a narrow one.
    const bool wide = get_device_caps(DeviceCap::ScreenWidth) >= kWideScreen;
    init_status_line(kOptionStatusLine, StateField, wide ? 29 : 23, LedSide::Left, vqzm_status_click,
                     vqzm_status_dblclick);
    int id = ManualClearField;
    for (const ModeField& field : kModeFields)
        init_status_line(kOptionStatusLine, id++, wide ? field.wide_width : field.narrow_width, LedSide::None,
                         nullptr, mode_dblclick);
}

void vqzm_show_state(const ViolationStatus& status)
{
    const auto show = [](std::string_view state, LedColour colour, LedMode mode) {
        show_status(kOptionStatusLine, StateField, fmt::format("{} : {}", monitor_name(), state), true,
                    colour, mode);
    };
    // Disabled is tested first, so violations still latched in the status are not announced. With
    // automatic clear the text stays "Enabled" and only the LED tells of a violation.
    if (!status.enabled)
        show("Disabled", LedColour::Green, LedMode::Unlit);
    else if (has_violations(status))
        show(status.manualClear ? "Violations detected" : "Enabled", LedColour::Red, LedMode::Blinking);
    else
        show(status.manualClear ? "No violations detected" : "Enabled", LedColour::Green, LedMode::Lit);
}

void vqzm_show_modes(const ViolationStatus& status)
{
    show_status(kOptionStatusLine, ManualClearField, status.manualClear ? "Manual clear" : "Automatic clear");
    show_status(kOptionStatusLine, ClearOnRunField, "Clear on Run", status.clearOnRun);
    show_status(kOptionStatusLine, LockOnFirstField, status.lockOnFirst ? "Lock on first" : "Accumulate");
    show_status(kOptionStatusLine, BlackCockpitField, "Black cockpit", status.blackCockpit);
}

} // namespace tracova
