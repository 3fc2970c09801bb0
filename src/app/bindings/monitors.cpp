/*
 * Connects the statistics and the violation monitor to the menus, the link and the setup window.
 * Procedures are registered for menus, windows and dialogs, while data from the link arrives
 * through the stat_data, stat_restart and violation_data slots of the shared link events. Two
 * setup hooks lead the other way, letting the setup code reach the statistics through a stored
 * function. bind_monitors runs the three steps in sequence.
 */
#include "app/bindings/bindings.h"
#include "link/link_events.h"
#include "monitors/statistics/dialogs.h"
#include "monitors/statistics/functions.h"
#include "monitors/statistics/options.h"
#include "monitors/statistics/session.h"
#include "monitors/statistics/windows.h"
#include "monitors/violations/commands.h"
#include "monitors/violations/rule_view.h"
#include "monitors/violations/window.h"
#include "setup/window/hooks.h"

namespace tracova {
namespace {

void bind_statistics()
{
    TRACOVA_BIND(statdlog_drawproc);
    TRACOVA_BIND(statdlog_activateproc);

    TRACOVA_BIND(statistics_fnc);
    // Besides serving the menu, this is called by a_bottle_cognac with an empty MenuCall when the
    // link goes, so it must not count on a window or an item in its argument.
    TRACOVA_BIND(exitstat_fnc);
    TRACOVA_BIND(sessionmenu_itemproc);
    TRACOVA_BIND(statrun_fnc);
    TRACOVA_BIND(statcont_fnc);
    TRACOVA_BIND(stathalt_fnc);
    TRACOVA_BIND(statimmediate_fnc);
    TRACOVA_BIND(statstarttrigger_fnc);
    TRACOVA_BIND(statsimul_fnc);
    TRACOVA_BIND(statdlog_filterproc);
    TRACOVA_BIND(statdlog_closeproc);

    TRACOVA_BIND(functionmenu_itemproc);
    TRACOVA_BIND(stateventcount_fnc);
    TRACOVA_BIND(statbusutil_fnc);
    TRACOVA_BIND(statbustransfer_fnc);
    TRACOVA_BIND(statbuslatency_fnc);
    TRACOVA_BIND(stathistogram_fnc);
    TRACOVA_BIND(stattimehist_itemproc);

    TRACOVA_BIND(optionsmenu_itemproc);
    TRACOVA_BIND(optionssampmodemenu_itemproc);
    TRACOVA_BIND(pcioptionssampmodemenu_itemproc);
    TRACOVA_BIND(statgraphoptmenu_itemproc);
    TRACOVA_BIND(statoptgrid_fnc);
    TRACOVA_BIND(statscalembyte_itemproc);
    TRACOVA_BIND(statscalemxfer_itemproc);
    TRACOVA_BIND(statscaletime_itemproc);
    TRACOVA_BIND(statunit_itemproc);

    link_events().stat_data = update_stat_data;
    // The order inside matters: the calculation is initialised first, so that the refresh shows
    // the restarted state and not the old figures. The lambda captures nothing and so holds no
    // reference that could outlive its object.
    link_events().stat_restart = [] {
        init_stat_calc();
        refresh_stat_window();
    };
    // The setup code calls these through its hooks, which spares it a direct dependency on the
    // statistics.
    setup_hooks().statistics_owner = get_parent;
    setup_hooks().update_stat_event_names = update_stat_event_names;
}

void bind_statistics_dialogs()
{
    TRACOVA_BIND(statscale_itemproc);
    TRACOVA_BIND(FltProcStatScale);
    TRACOVA_BIND(statmarkershow_fnc);
    TRACOVA_BIND(markershow_filterproc);
    TRACOVA_BIND(statmarkerreset_fnc);
    TRACOVA_BIND(markerreset_filterproc);
    TRACOVA_BIND(resetautotimeunit_itemproc);
    TRACOVA_BIND(countoptions_fnc);
    TRACOVA_BIND(countoptions_filterproc);
    TRACOVA_BIND(updatecountsamp_itemproc);
    TRACOVA_BIND(updatetimesec_itemproc);
    TRACOVA_BIND(selectevents_fnc);
    TRACOVA_BIND(selecteventsdlog_filterproc);
    TRACOVA_BIND(selecteventsmenu_itemproc);
}

void bind_violation_monitor()
{
    TRACOVA_BIND(vqzm_fnc);
    TRACOVA_BIND(vqzm_eventproc);
    TRACOVA_BIND(vqzm_activateproc);
    TRACOVA_BIND(vqzm_resizeproc);
    TRACOVA_BIND(vqzm_closeproc);

    TRACOVA_BIND(vqzm_drawproc);

    TRACOVA_BIND(vqzmviolenable_func);
    TRACOVA_BIND(vqzmvioldisable_fnc);
    TRACOVA_BIND(vqzmviolclear_fnc);
    TRACOVA_BIND(vqzmviolsimulate_fnc);
    TRACOVA_BIND(vqzmmaskselect_fnc);
    TRACOVA_BIND(vqzmmaskselectall_fnc);
    TRACOVA_BIND(vqzmmaskselectnone_fnc);
    TRACOVA_BIND(vqzmmodes_fnc);
    TRACOVA_BIND(vqzmmodes_filterproc);
    TRACOVA_BIND(vqzmviolenable_itemproc);
    TRACOVA_BIND(vqzmmask_itemproc);

    // Without this assignment the link's violation data would not reach vqzm_data, even though the
    // window's procedures are registered.
    link_events().violation_data = vqzm_data;
}

} // namespace

void bind_monitors()
{
    bind_statistics();
    bind_statistics_dialogs();
    bind_violation_monitor();
}

} // namespace tracova
