/*
 * Turns events of the link into lamp states, status texts and boxes. The on-line and off-line
 * handlers check the present state before they draw, as it may differ from the one they were
 * called for. make_target_fields builds the target fields of the status line, and show_off_line
 * later resets those that exist.
 */
#include "tracer/link_view.h"

#include "link/tracer_status.h"
#include "shell/dialogs/boxes.h"
#include "shell/dialogs/progress.h"
#include "shell/documents.h"
#include "shell/event_loop.h"
#include "shell/frame/status_bar.h"
#include "shell/messages.h"
#include "shell/settings/options.h"
#include "tracer/target_windows.h"

#include <fmt/core.h>
#include <utility>

namespace tracova {

namespace {

// The lamp's field has no text; only the mode tells the states apart.
void show_link_led(LedMode mode)
{
    show_status(kMainStatusLine, kLinkField, "", true, LedColour::Green, mode);
}

} // namespace

void show_not_connected()
{
    show_link_led(LedMode::Unlit);
    show_msg(Msg::NotConnected);
}

void show_off_line()
{
    // Nothing is drawn once the program is on its way out.
    if (check_tracova_exit())
        return;
    show_link_led(LedMode::Unlit);
    // The loop after this gives each target field its own text back with the flag off. Bus kinds
    // without a field are skipped, as make_target_fields leaves out those with no model present.
    statusbar_adjustmess(sampling_state_text(SamplingState::OffLine));
    // What the targets are doing is no longer known.
    for (const BusKind kind : kReportingBusKinds)
        if (const StatusField* field = find_status_field(kMainStatusLine, target_field(kind)))
            show_status(kMainStatusLine, target_field(kind), std::string(field->text), false);
}

void show_on_line(bool tuning_lost)
{
    // The warning comes first, and the lamp is lit only after the user has answered it.
    if (tuning_lost) {
        dlog_singlebutton("Tuning Parameters Lost",
                          "In order to ensure reliable operation of your board,\n"
                          "the tuning parameters must be re-entered from the\n"
                          "\"Native Mode\" of the Tracer. Please refer to the manual\n"
                          "for how to use a terminal to run it in \"Native Mode\".\n \n"
                          "Please identify the serial number, PCB revision, and\n"
                          "ECO level on the bottom side of the board, and contact\n"
                          "ORMEKA to get the correct tuning parameters.\n \n",
                          "OK", BoxIcon::Warning);
    }
    // The line may have gone down while the box was open, and lighting the lamp then would hide
    // the outage.
    if (check_offline())
        return;
    show_link_led(LedMode::Lit);
    show_msg(Msg::TracerOnLine);
}

void show_tracer_error(Msg number)
{
    show_msg(number, MessageKind::TracerError);
}

void ask_to_free_port()
{
    dlog_singlebutton("Error",
                      "The selected COM port is used by another application.\n"
                      "Close this application and select continue,\n"
                      "or just select continue to change COM port.",
                      "Continue", BoxIcon::Warning);
}

void show_load_progress(int percent)
{
    // The option governs only the bar. The cursor is restored at 100 percent in either case, so a
    // load must report its end even when no bar is shown.
    if (GetUiOptions().connect_dialog)
        percentbar_adjust("Loading tracer status ...", percent, false);
    if (percent >= 100)
        reset_old_cursor();
}

void make_target_fields()
{
    for (const BusKind kind : kReportingBusKinds) {
        // Each field is removed before it is built again, so a bus kind whose models are no longer
        // present loses its field.
        remove_status_line(kMainStatusLine, target_field(kind));
        // The first present model of the bus kind is taken, and each later one that is configured
        // replaces it. With A present, B configured and C present, in that order, B names the
        // field; of two configured models the later one does.
        const ModelInfo* named = nullptr;
        for (const ModelInfo& entry : get_all_models_info())
            if (entry.present && entry.bus_kind == kind && (!named || entry.configured))
                named = &entry;
        if (!named)
            continue;
        // A name of 8 characters gets a width of 9, or 7 on a narrow screen. The size is cast
        // first so that the sum is done with signed numbers.
        const int width = static_cast<int>(named->display_name.size()) + (is_narrow_screen() ? -1 : 1);
        init_status_line(kMainStatusLine, target_field(kind), width, LedSide::Right, target_field_click,
                         target_field_dblclick);
    }
}

void show_filter_progress(int percent)
{
    // Once the filtering no longer runs, the empty text clears the message, whatever percentage
    // came with the call.
    statusbar_adjustmess(check_statrunning() ? fmt::format("Filtering trace buffer. {}% finished.", percent)
                                             : "");
    update_status_line();
}

void show_link_message(Msg number)
{
    show_msg(number);
}

void show_link_box(Msg number)
{
    show_msg(number, MessageKind::Box);
}

bool ask_link_reconnect(LinkFault fault)
{
    // Any answer other than Reconnect counts as a no.
    return comm_message(fault) == LinkChoice::Reconnect;
}

void keep_board_revision(char pcb_revision, std::uint8_t eco_level)
{
    SetPCB_ECO({pcb_revision, eco_level});
}

} // namespace tracova
