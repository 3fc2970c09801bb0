/*
 * Registers the procedures that do not depend on a tracer: leaving the program, arranging and
 * selecting windows, help, and the general message, input and progress dialogs. It also stores
 * adjust_bars in the shell's hooks, where bind_link_events puts poll_link and reset_statusbar.
 */
#include "app/bindings/bindings.h"

#include "app/frame/menu_bar.h"
#include "app/frame/window_menu.h"
#include "app/program.h"
#include "shell/dialogs/boxes.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/progress.h"
#include "shell/help.h"
#include "shell/hooks.h"

namespace tracova {

void bind_shell()
{
    // Through this hook the shell can have the bars adjusted without including the frame code that
    // does it.
    shell_hooks().adjust_bars = adjust_bars;

    TRACOVA_BIND(fileexit_fnc);

    TRACOVA_BIND(windowmenu_itemproc);
    TRACOVA_BIND(cascade_fnc);
    TRACOVA_BIND(tilehorz_fnc);
    TRACOVA_BIND(tilevert_fnc);
    TRACOVA_BIND(iconarrange_fnc);
    TRACOVA_BIND(windowlist_fnc);
    TRACOVA_BIND(windowwave_fnc);
    TRACOVA_BIND(morewindows_fnc);
    TRACOVA_BIND(selwindlog_filterproc);
    TRACOVA_BIND(selwindlog_eventproc);

    TRACOVA_BIND(helpmenu_itemproc);
    TRACOVA_BIND(helpindex_fnc);
    TRACOVA_BIND(helptopic_fnc);
    TRACOVA_BIND(helpcontext_fnc);
    TRACOVA_BIND(helpusing_fnc);
    TRACOVA_BIND(helpabout_fnc);
    TRACOVA_BIND(FltProcAbout);

    TRACOVA_BIND(singlebuttondlog_filterproc);
    TRACOVA_BIND(duobuttondlog_filterproc);
    TRACOVA_BIND(triplebuttondlog_filterproc);
    TRACOVA_BIND(userdatadlog_filterproc);
    TRACOVA_BIND(hiddendlog_activateproc);
    TRACOVA_BIND(percentdlog_drawproc);
    TRACOVA_BIND(percentdlog_closeproc);
    TRACOVA_BIND(percentcancelitm_actionproc);
}

} // namespace tracova
