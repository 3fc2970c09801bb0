/*
 * Shows and edits what the board reports of itself: product and firmware versions, PCB revision
 * and ECO level, and the temperature alarm. The version box and the edit both start from
 * `get_eco()` and end with a message if that fails. A temperature report drives a field of the
 * main status line; on the change from good to too hot it also has the tracer's trace windows
 * closed, once the link is idle.
 */
#include "tracer/utilities/board_data.h"

#include "link/commands.h"
#include "link/connection.h"
#include "link/tracer_status.h"
#include "platform/system/text.h"
#include "platform/toolkit/desktop.h"
#include "shell/dialogs/boxes.h"
#include "shell/dialogs/dialog.h"
#include "shell/documents.h"
#include "shell/frame/status_bar.h"
#include "shell/messages.h"
#include "tracer/target_windows.h"
#include "tracer/utilities/hardware_simulation.h"

#include <fmt/core.h>

namespace tracova {
namespace {

constexpr DialogId kEcoDialog{2038};
enum Item { Revision = 4, Level = 6, Ok = 8, SerialNumber = 10 };

constexpr int kTempAlarmField = 7;
constexpr int kTempAlarmWidth = 10;

/// A field that holds no usable value leaves the board's own as it is.
bool edit_eco(EcoData& eco)
{
    Dialog dialog(kEcoDialog);
    DLG_SetText(dialog, SerialNumber, fmt::format("Serial Number: {}", eco.serial_number));
    // A blank or control character as revision shows as an empty field, and so survives Ok unless
    // the user types something.
    DLG_SetText(dialog, Revision, eco.pcb_revision > ' ' ? std::string(1, eco.pcb_revision) : "");
    DLG_SetText(dialog, Level, std::to_string(eco.eco_level));
    DLG_SetFocus(dialog, Revision);
    if (dialog.run() != Ok)
        return false;
    if (const std::string revision = DLG_GetText(dialog, Revision); !revision.empty())
        eco.pcb_revision = to_upper(revision.front());
    // The level has to fit a byte: 255 is taken, while 300 leaves the old level standing.
    if (const auto level = leading_number(DLG_GetText(dialog, Level));
        level && std::in_range<std::uint8_t>(*level))
        eco.eco_level = static_cast<std::uint8_t>(*level);
    return true;
}

void discard_overheated_traces()
{
    // The dereference of `model_of()` relies on `shows_tracer_data()` letting through only records
    // that have a model, so the order of the two tests matters.
    for (Window* window : WND_List())
        if (const WindowHub* hub = hub_of(window);
            shows_tracer_data(hub) && has_temperature_alarm(*model_of(hub)))
            dlog_dispose(window);
    dlog_singlebutton("Temperature Alarm",
                      "The temperature on the PWQNQZM620 is too high for reliable operation.\n"
                      "Additional fan cooling is required.\nYou may continue to use the PCI state analyzer. ",
                      "OK", BoxIcon::Warning);
}

} // namespace

void show_versions(std::string_view exerciser_version)
{
    const auto eco = get_eco();
    // `show_failure()` tells whether there was a failure to show, so `eco` is read only after a
    // successful answer.
    if (show_failure(eco.error(), MessageKind::Box))
        return;
    std::string text =
        fmt::format("Main Product         : {}\nPiggyback            : {}\n\nAnalyzer FW Version  : {}\n",
                    eco->main_product, option_board_name(), eco->firmware_version);
    if (is_pci_board() && !exerciser_version.empty())
        text += fmt::format("Exerciser FW Version : {}", exerciser_version);
    dlog_singlebutton("HW & Firmware Version", text, "OK", BoxIcon::None);
}

void eco_fnc(const MenuCall&)
{
    auto eco = get_eco();
    // Cancel ends the command here, with nothing sent to the board.
    if (!show_failure(eco.error(), MessageKind::Box) && edit_eco(*eco))
        show_failure(set_eco(eco->eco_level, eco->pcb_revision), MessageKind::Box);
}

// Keeps typing to letters and digits and turns letters into capitals: "b" goes on as "B", while
// "#" beeps and is not passed on. What remains goes to `link_polling_filter()`.
int ecodlog_filterproc(Window& dialog, Event& event)
{
    // Blanks, control characters and combinations with Alt or Ctrl pass unchanged. Delete is
    // exempted by its key, whatever character comes with it.
    if (event.kind == EventKind::KeyDown && !event.alt && !event.ctrl && event.character > ' ' &&
        event.key != Key::Delete) {
        const char typed = to_upper(event.character);
        if ((typed < 'A' || typed > 'Z') && (typed < '0' || typed > '9')) {
            WX_Beep();
            return 0;
        }
        event = character_event(typed);
    }
    return link_polling_filter(dialog, event);
}

// `was_ok` is the state before this report. A repeated alarm therefore refreshes the field but
// does not close windows and warn a second time.
void krn752_statusinfo(bool temperature_ok, bool was_ok)
{
    if (temperature_ok)
        return remove_status_line(kMainStatusLine, kTempAlarmField);
    init_status_line(kMainStatusLine, kTempAlarmField, kTempAlarmWidth, LedSide::Left);
    show_status(kMainStatusLine, kTempAlarmField, "Temp Alarm", true, LedColour::Red, LedMode::Blinking);
    // The report may have come in the middle of an upload for one of the windows.
    if (was_ok)
        when_link_idle(discard_overheated_traces);
}

} // namespace tracova
