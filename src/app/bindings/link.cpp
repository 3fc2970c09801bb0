/*
 * Connects the tracer link to the user interface. It stores functions in the shell's hooks and in
 * the link's event slots, so that the link can report progress, errors and questions without
 * knowing the windows that show them. It then registers the menu, window and dialog procedures for
 * acquisition and for the utilities. bind_link is the entry point and runs the four steps in turn.
 * The event slots are shared state: bind_statistics, bind_violation_monitor, bind_sequencer and
 * bind_setup fill further slots of the same object.
 */
#include "app/bindings/bindings.h"
#include "app/link_session.h"
#include "app/tracer/sampling_status.h"
#include "app/tracer/trace_menu.h"
#include "app/tracer/utilities.h"
#include "link/link_events.h"
#include "link/replies.h"
#include "platform/toolkit/desktop.h"
#include "shell/dialogs/dialog.h"
#include "shell/documents.h"
#include "shell/event_loop.h"
#include "shell/hooks.h"
#include "tracer/firmware_commands.h"
#include "tracer/link_view.h"
#include "tracer/target_windows.h"
#include "tracer/trace_menu_state.h"
#include "tracer/utilities/board_data.h"
#include "tracer/utilities/clock_dialog.h"
#include "tracer/utilities/hardware_simulation.h"
#include "tracer/utilities/port_dialog.h"
#include "tracer/utilities/reconfigure.h"
#include "tracer/utilities/self_test.h"
#include "tracer/utilities/signal_dialogs.h"
#include "tracer/utilities/terminal.h"
#include "tracer/utilities/utilities_menu.h"

namespace tracova {
namespace {

// Stores by plain assignment, so a slot has one handler at a time and a later assignment would
// replace the one made here. The on_line and off_line slots are not among these; bind_setup
// assigns them.
void bind_link_events()
{
    shell_hooks().poll_link = poll_link;
    shell_hooks().reset_statusbar = reset_statusbar;

    // This has to be a reference: handlers assigned to a copy would be lost on return.
    LinkEvents& events = link_events();
    events.status_message = show_link_message;
    events.message_box = show_link_box;
    events.tracer_error = show_tracer_error;
    events.not_connected = show_not_connected;
    events.went_off_line = show_off_line;
    events.came_on_line = show_on_line;
    events.ask_reconnect = ask_link_reconnect;
    events.port_in_use = ask_to_free_port;
    events.choose_port = commportdlog_create;
    events.status_load_progress = show_load_progress;
    events.models_known = make_target_fields;
    events.board_revision_known = keep_board_revision;
    events.filter_progress = show_filter_progress;
    events.close_all_windows = close_all_windows;
    events.user_events = wndx_event_poll;
    events.sampling_status = sampstatus_window;
    events.terminal_text = transparant_window;
    events.tracer_alarm = WX_Beep;
    events.board_status = krn752_statusinfo;
    events.option_boards_known = show_option_boards;
}

void bind_acquisition()
{
    TRACOVA_BIND(tracemenu_itemproc);
    TRACOVA_BIND(tracerun_fnc);
    TRACOVA_BIND(tracerunmult_fnc);
    TRACOVA_BIND(tracehalt_fnc);
    TRACOVA_BIND(tracehaltall_fnc);
    TRACOVA_BIND(traceshow_fnc);
    TRACOVA_BIND(targetmenu_itemproc);
    TRACOVA_BIND(samplingstatus_fnc);
    TRACOVA_BIND(sampstate_eventproc);
    TRACOVA_BIND(sampstate_activateproc);
    TRACOVA_BIND(sampstate_closeproc);
    TRACOVA_BIND(sampstathalt_actionproc);
    TRACOVA_BIND(sampstathide_actionproc);
}

void bind_utilities_menu()
{
    TRACOVA_BIND(utilitiesmenu_itemproc);
    TRACOVA_BIND(utilcommmenu_itemproc);
    TRACOVA_BIND(commconnect_fnc);
    TRACOVA_BIND(commdisconnect_fnc);
    TRACOVA_BIND(commportset_fnc);
    TRACOVA_BIND(update_fnc);
    TRACOVA_BIND(clearnv_fnc);
    TRACOVA_BIND(transparent_fnc);
    TRACOVA_BIND(reconfigure_fnc);
    TRACOVA_BIND(trigout_fnc);
    TRACOVA_BIND(xtrigin_fnc);
    TRACOVA_BIND(led_fnc);
    TRACOVA_BIND(piggyback_fnc);
    TRACOVA_BIND(userinterface_fnc);
    TRACOVA_BIND(selftest_fnc);
    TRACOVA_BIND(resetanalyzer_fnc);
    TRACOVA_BIND(sysreset_fnc);
    TRACOVA_BIND(specialmenu_itemproc);
    TRACOVA_BIND(timedate_fnc);
    TRACOVA_BIND(fw_fnc);
    TRACOVA_BIND(eco_fnc);
}

void bind_utility_dialogs()
{
    TRACOVA_BIND(commportmenu_itemproc);
    TRACOVA_BIND(hwsimmenu_itemproc);
    TRACOVA_BIND(rtcdaymenu_itemproc);
    TRACOVA_BIND(rtcmonthmenu_itemproc);
    TRACOVA_BIND(rtcwhatmenu_itemproc);
    TRACOVA_BIND(leddlog_filterproc);
    TRACOVA_BIND(ecodlog_filterproc);
    TRACOVA_BIND(selftestdlog_filterproc);
    TRACOVA_BIND(transparentdlog_filterproc);
    TRACOVA_BIND(transparentdlog_closeproc);
    TRACOVA_BIND(transparentdlog_activateproc);

    // Dialogs without a filter of their own share one function under several names. These names
    // are plain strings, so a misspelled one still compiles. The eight in this list get
    // link_polling_filter.
    for (const char* name :
         {"reconfigdlog_filterproc", "trigoutdlog_filterproc", "pwqnqzmtrigoutdlog_filterproc",
          "xtrigindlog_filterproc", "commportdlog_filterproc", "piggyback_filterproc",
          "uioptiondlog_filterproc", "rtcdlog_filterproc"})
        RSRC_Add(name, link_polling_filter);
    // The firmware dialogs get StdFltProc instead of the link_polling_filter of the group before.
    for (const char* name :
         {"updatefwdlog_filterproc", "updatefwpiggydlog_filterproc", "fwload752_filterproc"})
        RSRC_Add(name, StdFltProc);
    // Both self-test failure dialogs share a filter, while the self-test dialog itself has its
    // own, bound with the other dialogs above.
    for (const char* name : {"selftestmiscerrdlog_filterproc", "selftestmemerrdlog_filterproc"})
        RSRC_Add(name, selftest_failure_filter);
    // These two close procedures do nothing but return true. The unary plus turns the captureless
    // lambda into an ordinary function pointer, so RSRC_Add receives a pointer and not a closure
    // object.
    for (const char* name : {"reconfigdlog_closeproc", "selftestdlog_closeproc"})
        RSRC_Add(
            name, +[](Window&) { return true; });
}

} // namespace

// No name or slot occurs in more than one of the four steps, so none of them overwrites what
// another has stored.
void bind_link()
{
    bind_link_events();
    bind_acquisition();
    bind_utilities_menu();
    bind_utility_dialogs();
}

} // namespace tracova
