/*
 * Runs the two commands that rewrite the tracer's memory, and connects again afterwards. Off line,
 * talk_to_boot_monitor closes the link, opens the same COM port directly and hands it to a talk
 * function; on line, clearing goes over the link itself. Both commands end in connect_afresh,
 * which drops the link and the stored window settings before it starts communication anew.
 * Cancelling or a failed talk ends a command before that.
 */
#include "tracer/firmware_commands.h"

#include "link/comm.h"
#include "link/commands.h"
#include "link/firmware/boot_monitor.h"
#include "link/firmware/update_error.h"
#include "platform/system/comm_pump.h"
#include "platform/system/files.h"
#include "records/tracer_config.h"
#include "shell/dialogs/boxes.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/progress.h"
#include "shell/messages.h"
#include "shell/settings/window_slots.h"
#include "tracer/utilities/notice_box.h"

namespace tracova {
namespace {

constexpr DialogId kInstructionsDialog{2047};
constexpr DialogId kPartsDialog{2083};
constexpr DialogId kUpdateNotice{2221};

constexpr int kClearingTicks = 20;
constexpr int kRestartTicks = 60;

using Outcome = std::optional<UpdateFailure>;

/// Takes the port away from the link for one talk, and shows how that has failed.
bool talk_to_boot_monitor(int baud, const std::function<Outcome(SerialPort&)>& talk)
{
    // The link has to let go of the port before open_com_port can have it.
    exit_comm();
    // Set in advance, so that port number 0 and a port that does not open are both reported as bad
    // settings. A talk that takes place replaces it with its own outcome.
    Outcome failure = UpdateFailure{update_error_text(UpdateError::BadSettings)};
    const int number = get_comm_settings().port;
    if (auto line = number == 0 ? nullptr : open_com_port(number, baud).line) {
        SerialPort port(std::move(line));
        failure = talk(port);
    }
    reset_old_cursor();
    // An empty text marks a talk that the user has called off: no box appears, yet the result is
    // still false. The port object is gone by now, so the box does not keep the line in use.
    if (failure && !failure->text.empty())
        dlog_singlebutton("Error", failure->text, failure->hardware ? "Continue" : "OK", BoxIcon::Warning);
    return !failure;
}

void updatemessage_display(std::string_view text)
{
    // Static, so that a later call with an empty text removes the box that an earlier call put up.
    static NoticeBox box(kUpdateNotice);
    if (text.empty())
        box.remove();
    else
        box.show(text);
}

// Both parts start out checked. Leaving the dialog by anything but Ok yields neither part,
// whatever is checked.
FirmwareParts choose_parts()
{
    // Numbers of the dialog's items; Exerciser follows as 3 and Ok as 4.
    enum Item { Analyzer = 2, Exerciser, Ok };
    Dialog dialog(kPartsDialog);
    DLG_SetChecked(dialog, Analyzer);
    DLG_SetChecked(dialog, Exerciser);
    const bool ok = dialog.run() == Ok;
    set_cursor_busy();
    return {ok && DLG_IsChecked(dialog, Analyzer), ok && DLG_IsChecked(dialog, Exerciser)};
}

Outcome guide_update(SerialPort& port)
{
    constexpr int kContinue = 7;
    // The port is open already, so that it catches what the tracer says when the user resets it.
    if (Dialog(kInstructionsDialog).run() != kContinue)
        return UpdateFailure();
    EVNT_FlushAll();
    set_cursor_busy();
    // The hooks through which the running update asks for the parts and shows its notices and
    // progress.
    const UpdateObserver observer{
        .choose_parts = choose_parts,
        .notice = updatemessage_display,
        .progress = [](std::string_view title, int percent) { percentbar_adjust(title, percent, false); },
    };
    return update_firmware(port, get_comm_settings(), get_path(), observer);
}

/// The stored window settings may be of targets that the tracer no longer has.
void connect_afresh(int pause_ticks)
{
    cursor_busy();
    // After a talk with the boot monitor the link is down already, but clearing on line arrives
    // here with it still up.
    exit_comm();
    reset_tracova_ini();
    EventDelay(pause_ticks);
    init_comm();
}

bool confirm(std::string_view title, std::string_view text)
{
    const bool confirmed = dlog_duobutton(title, text, "OK", "Cancel", BoxIcon::Warning) == Answer::First;
    if (confirmed)
        cursor_busy();
    return confirmed;
}

} // namespace

void update_fnc(const MenuCall&)
{
    // Does nothing while the tracer is on line. The port is opened only after that test.
    if (!check_offline() || !talk_to_boot_monitor(kBootSpeed, guide_update))
        return;
    dlog_singlebutton(
        "Updating Firmware",
        "Update of firmware finished.\nPlease RESET the Tracer and\nselect Continue to connect Tracova.",
        "Continue", BoxIcon::None);
    // No pause is needed, because the user answers the box after resetting the tracer.
    connect_afresh(0);
}

void clearnv_fnc(const MenuCall&)
{
    // Off line, the user must reset the tracer before choosing OK, since the talk that follows
    // addresses its boot phase. It uses the configured speed, whereas the update uses kBootSpeed.
    if (check_offline()) {
        if (!confirm("Clear Non-Volatile Memory and Connect",
                     "1. RESET the Tracer\n\n2. Select OK to clear the non-volatile memory\n"
                     "   and connect Tracova with the Tracer") ||
            !talk_to_boot_monitor(port_speed(get_comm_settings()), clear_memory_at_boot))
            return;
    } else {
        if (!confirm("Clear Non-Volatile Memory", "Clearing the non-volatile memory will reset the\n"
                                                  "Tracer, and setup and trace data will be lost."))
            return;
        // A failure is shown but does not end the command; the link is set up again either way.
        show_failure(clear_nv(), MessageKind::Box);
    }
    // Together with the pause in connect_afresh, 20 + 60 = 80 ticks pass before communication
    // starts again, the last 60 with the link closed.
    EventDelay(kClearingTicks);
    connect_afresh(kRestartTicks);
}

} // namespace tracova
