/*
 * Connects the PCI and VME exercisers to the rest of the program in two ways. Window, menu and
 * dialog procedures are bound to names, many of them one to one and some through the shared
 * handlers of Form. Then four entries of the table from link_events are filled, through which the
 * link code can call up into the exerciser's console and status procedures. All of it runs from
 * bind_exerciser.
 */
#include "app/bindings/bindings.h"
#include "exerciser/form.h"
#include "exerciser/pci/console_host.h"
#include "exerciser/pci/console_view.h"
#include "exerciser/pci/console_window.h"
#include "exerciser/pci/edit_menu.h"
#include "exerciser/pci/memory_menus.h"
#include "exerciser/pci/print_dialog.h"
#include "exerciser/pci/script_menu.h"
#include "exerciser/pci/setting_dialogs.h"
#include "exerciser/vme/memory_window.h"
#include "exerciser/vme/menus.h"
#include "exerciser/vme/run_dialogs.h"
#include "exerciser/vme/setting_dialogs.h"
#include "exerciser/vme/slave_dialog.h"
#include "exerciser/vme/status_line.h"
#include "link/link_events.h"

namespace tracova {
namespace {

// Names with a procedure of their own stand here, while names that share a Form handler are in
// bind_forms, so look in both when one seems to be missing.
void bind_pci_exerciser()
{
    TRACOVA_BIND(drive_resizeproc);
    TRACOVA_BIND(drive_drawproc);

    TRACOVA_BIND(drive_fnc);
    TRACOVA_BIND(drive_closeproc);
    TRACOVA_BIND(drive_activateproc);
    TRACOVA_BIND(drive_eventproc);
    TRACOVA_BIND(drive_vert_scrollbar);
    TRACOVA_BIND(drive_horiz_scrollbar);
    TRACOVA_BIND(drive_newaddr_action);
    TRACOVA_BIND(drive_prev_action);
    TRACOVA_BIND(drive_same_action);
    TRACOVA_BIND(drive_next_action);
    TRACOVA_BIND(drive_quit_action);

    TRACOVA_BIND(driveeditmenu_itemproc);
    TRACOVA_BIND(driveeditcut_fnc);
    TRACOVA_BIND(driveeditcopy_fnc);
    TRACOVA_BIND(driveeditpaste_fnc);
    TRACOVA_BIND(driveeditclear_fnc);
    TRACOVA_BIND(driveeditselectall_fnc);

    TRACOVA_BIND(drivemastermenu_itemproc);
    TRACOVA_BIND(drivecommon_fnc);
    TRACOVA_BIND(drivelocalcommon_fnc);
    TRACOVA_BIND(drivemasterload_fnc);
    TRACOVA_BIND(drivemastersave_fnc);
    TRACOVA_BIND(drivelocalload_fnc);
    TRACOVA_BIND(drivelocalsave_fnc);
    TRACOVA_BIND(driveconfigscan_fnc);
    TRACOVA_BIND(drivedmaabort_fnc);

    TRACOVA_BIND(driveprintdlog_filterproc);

    TRACOVA_BIND(scriptmenu_itemproc);
    TRACOVA_BIND(drivescriptload_fnc);
    TRACOVA_BIND(drivescriptrun_fnc);
    TRACOVA_BIND(drivescriptrunloop_fnc);
    TRACOVA_BIND(drivescriptstop_fnc);
    TRACOVA_BIND(drivescriptrecord_fnc);
    TRACOVA_BIND(drivescriptpause_fnc);
    TRACOVA_BIND(drivescriptcomment_fnc);
    TRACOVA_BIND(drivescriptstoprecord_fnc);
    TRACOVA_BIND(scriptloopdlog_filterproc);
    TRACOVA_BIND(scriptcommentdlog_filterproc);

    TRACOVA_BIND(driveslave_fnc);
    TRACOVA_BIND(driveoptions_fnc);
    TRACOVA_BIND(driveinterrupts_fnc);
    TRACOVA_BIND(resetexerciser_fnc);
}

void bind_vme_exerciser()
{
    TRACOVA_BIND(vgxrshow_filterproc);

    TRACOVA_BIND(vgxrcommon_fnc);
    TRACOVA_BIND(sgxrblockseqmenu_fnc);
    TRACOVA_BIND(vgxrinit_fnc);
    TRACOVA_BIND(sgxrinitpars_fnc);
    TRACOVA_BIND(vgxra_itemproc);
    TRACOVA_BIND(vgxrb_itemproc);
    TRACOVA_BIND(sgxr_itemproc);

    // Bound with the VME procedures although its name begins like the PCI ones, so a search by
    // prefix has to cover both functions.
    TRACOVA_BIND(driveabort_filterproc);
    TRACOVA_BIND(vgxrtrace_filterproc);
    TRACOVA_BIND(vgxrstep_filterproc);
    TRACOVA_BIND(vgxrerror_filterproc);

    TRACOVA_BIND(vgxrsystemctrl_fnc);
    TRACOVA_BIND(vgxrintrruptrequest_fnc);
    TRACOVA_BIND(vgxracknowledge);
    TRACOVA_BIND(vgxroptionsfairness_fnc);
    TRACOVA_BIND(sgxrtemplates_fnc);

    TRACOVA_BIND(vgxrslave_fnc);
}

/// These dialogs and their choice menus differ only in the rules that the code running them supplies.
void bind_forms()
{
    // RSRC_Add is called directly because many names lead to one procedure, which the one-argument
    // TRACOVA_BIND cannot express. Eleven dialogs share Form::filter; one that needs a filter of
    // its own must leave this list and be bound by itself.
    for (const char* name :
         {"drivedlog_filterproc", "driveslave_filterproc", "pgxrinterrupt_filterproc",
          "pgxroptions_filterproc", "sgxrtemp_filterproc", "vgxrdlog_filterproc", "vgxrfairness_filterproc",
          "vgxriack_filterproc", "vgxrirq_filterproc", "vgxrslave_filterproc", "vgxrsysctrl_filterproc"})
        RSRC_Add(name, Form::filter);
    // Seven menu names lead to Form::choice_made in the same way; a new choice menu of a form gets
    // its name added here.
    for (const char* name : {"drivemenu_itemproc", "driveoptionmenu_itemproc", "driveslavemenu_itemproc",
                             "vgxrfairnessmenu_itemproc", "vgxrmenu_itemproc", "vgxrslavemenu_itemproc",
                             "vgxrsysctrlmenu_itemproc"})
        RSRC_Add(name, Form::choice_made);
}

} // namespace

void bind_exerciser()
{
    bind_pci_exerciser();
    bind_vme_exerciser();
    bind_forms();

    // Taken by reference, so that the assignments reach the shared table and not a copy.
    // check_hooks reports any of these four entries that stays empty.
    LinkEvents& events = link_events();
    events.console_prompt = drive_set_promptmode;
    events.console_status = drive_status_update;
    events.console_text = drive_find_and_write_string;
    events.vgxr_statusinfo = vgxr_statusinfo;
}

} // namespace tracova
