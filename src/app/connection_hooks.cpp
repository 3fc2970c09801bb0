/*
 * Keeps the open windows in step with the connection: a_bottle_whisky opens the target setups when
 * the tracer comes on line, and a_bottle_cognac closes whatever depends on it when it goes.
 */
#include "app/connection_hooks.h"

#include "app/target_setups.h"
#include "exerciser/pci/console_window.h"
#include "link/targets.h"
#include "monitors/statistics/session.h"
#include "records/trace_info.h"
#include "shell/documents.h"
#include "shell/messages.h"
#include "tracer/target_windows.h"
#include "tracer/utilities/self_test.h"

namespace tracova {
namespace {

bool depends_on_tracer(const WindowHub* hub)
{
    // A window without a hub counts as dependent and is closed as well.
    if (!hub)
        return true;
    switch (hub->kind) {
    case WindowKind::Terminal:
    case WindowKind::SelfTest:
    case WindowKind::SamplingStatus:
    case WindowKind::Statistics: return true;
    default: return hub->trace && hub->trace->name == kTracerSource;
    }
}

} // namespace

void a_bottle_whisky()
{
    update_targetmenu();
    drive_link_back();
    // show_failure returns true when it had a failure to report; the menu bar is then left as it
    // is.
    if (!show_failure(seltargetsetups_create(), MessageKind::Box))
        menubar_onoffline();
}

void a_bottle_cognac()
{
    // Statistics that use the tracer are ended first, since the loop below disposes of statistics
    // windows whatever their source.
    if (check_tracer_in_statistics())
        exitstat_fnc({});
    seltargetsetups_close(kNoTarget);
    update_targetmenu();
    // Disposing of one window may close another in this list, so each is checked again before it
    // is touched.
    for (Window* window : WND_List()) {
        if (WND_IsOpen(*window) && depends_on_tracer(hub_of(window)))
            WND_Dispose(*window);
    }
    selftestmessage_dispose();
    drive_link_lost();
    menubar_onoffline();
}

} // namespace tracova
