/*
 * Registers the procedures of the setup window, of the Edit, trigger, sampling and setup menus,
 * and of the editors for names, patterns and ranges. It also ties the windows to the state of the
 * connection, by storing the two functions from connection_hooks in the link's on_line and
 * off_line slots. bind_setup is the entry point and calls the two helpers for menus and dialogs.
 */
#include "app/bindings/bindings.h"
#include "app/connection_hooks.h"
#include "app/edit/edit_menu.h"
#include "link/link_events.h"
#include "setup/editors/event_name_dialog.h"
#include "setup/editors/pattern_dialogs.h"
#include "setup/editors/value_name_dialog.h"
#include "setup/sampling/option_dialogs.h"
#include "setup/sampling/sampling_menus.h"
#include "setup/window/edit_state.h"
#include "setup/window/setup_menu.h"
#include "setup/window/setup_window.h"
#include "shell/dialogs/dialog.h"

namespace tracova {
namespace {

void bind_menus()
{
    TRACOVA_BIND(editmenu_itemproc);
    // The six commands from undo to insert look up the front window when they run; editopenseq_fnc
    // uses the window passed in its call instead.
    TRACOVA_BIND(editundo_fnc);
    TRACOVA_BIND(editcut_fnc);
    TRACOVA_BIND(editcopy_fnc);
    TRACOVA_BIND(editpaste_fnc);
    TRACOVA_BIND(editclear_fnc);
    TRACOVA_BIND(editinsert_fnc);
    TRACOVA_BIND(editopenseq_fnc);

    TRACOVA_BIND(triggermenu_itemproc);
    TRACOVA_BIND(samplingmodemenu_itemproc);
    TRACOVA_BIND(samplingoptionsmenu_itemproc);
    TRACOVA_BIND(pcisamplingmodemenu_itemproc);
    TRACOVA_BIND(statesampopt_fnc);
    TRACOVA_BIND(pcisampopt_fnc);
    TRACOVA_BIND(pwqnsampopt_fnc);
    TRACOVA_BIND(wqnduration_fnc);

    TRACOVA_BIND(setupmenu_itemproc);
    TRACOVA_BIND(setupinit_fnc);
    TRACOVA_BIND(setupload_fnc);
    TRACOVA_BIND(setupstore_fnc);
    TRACOVA_BIND(setupdelete_fnc);
    TRACOVA_BIND(setupmakecurrent_fnc);
}

void bind_dialogs()
{
    TRACOVA_BIND(eventnamedlog_filterproc);
    TRACOVA_BIND(bneddlog_filterproc);
    TRACOVA_BIND(rangedlog_filterproc);
    TRACOVA_BIND(range64_actionproc);
    TRACOVA_BIND(binedit_filterproc);
    TRACOVA_BIND(mnemdlog_filterproc);
    TRACOVA_BIND(mnemslct_actionproc);

    // The mnemonics in their resources are all that these dialogs need.
    for (const char* name :
         {"storedlog_filterproc", "setupselectdlog_filterproc", "statesampoptdlog_filterproc",
          "pcisamplingoptdlog_filterproc", "pcilatencyoptdlog_filterproc", "pwqnsamplingoptdlog_filterproc",
          "pwqn620bsamplingoptdlog_filterproc", "wqnfilterdlog_filterproc"})
        RSRC_Add(name, StdFltProc);
}

} // namespace

void bind_setup()
{
    TRACOVA_BIND(setupdlog_eventproc);
    TRACOVA_BIND(setupdlog_activateproc);
    TRACOVA_BIND(setupdlog_closeproc);
    bind_menus();
    bind_dialogs();

    // These slots open and close windows as the connection changes. They are separate from
    // came_on_line and went_off_line, which bind_link_events assigns, so both pairs have to be
    // kept.
    link_events().on_line = a_bottle_whisky;
    link_events().off_line = a_bottle_cognac;
}

} // namespace tracova
