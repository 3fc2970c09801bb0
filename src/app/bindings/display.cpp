/*
 * Binds the procedures of the list and wave windows and of the jump, format and template menus to
 * their names, in one unconditional pass that fills no hook table.
 */
#include "app/bindings/bindings.h"

#include "display/list/list_window.h"
#include "display/menus/format_menu.h"
#include "display/menus/jump_menu.h"
#include "display/menus/template_menu.h"
#include "display/wave/markers.h"
#include "display/wave/wave_window.h"

namespace tracova {

// The names are listed by hand, one line for each procedure, so a new window, menu or dialog
// procedure has to be added to its group here.
void bind_display()
{
    TRACOVA_BIND(listdlog_eventproc);
    TRACOVA_BIND(listdlog_closeproc);
    TRACOVA_BIND(wavedlog_eventproc);
    TRACOVA_BIND(wavedlog_closeproc);
    TRACOVA_BIND(markermenu_itemproc);

    TRACOVA_BIND(jumpmenu_itemproc);
    TRACOVA_BIND(jumpfirstline_fnc);
    TRACOVA_BIND(jumplastline_fnc);
    TRACOVA_BIND(jumptriggerline_fnc);
    TRACOVA_BIND(jumpmakery_fnc);
    TRACOVA_BIND(jumpmarkerz_fnc);
    TRACOVA_BIND(jumplinenumber_fnc);
    TRACOVA_BIND(linenmbrdlog_filterproc);

    TRACOVA_BIND(formatmenu_itemproc);
    TRACOVA_BIND(formatscale_fnc);
    TRACOVA_BIND(scaledlog_filterproc);
    TRACOVA_BIND(scalescroll_actionproc);
    TRACOVA_BIND(formatzoomin_fnc);
    TRACOVA_BIND(formatzoomout_fnc);
    TRACOVA_BIND(formatdecode_fnc);
    TRACOVA_BIND(decodedlog_filterproc);

    TRACOVA_BIND(tracesignalsmenu_itemproc);
    TRACOVA_BIND(opentemplate_fnc);
    TRACOVA_BIND(savetemplate_fnc);
    TRACOVA_BIND(deletetemplate_fnc);
    TRACOVA_BIND(templateopendlog_filterproc);
}

} // namespace tracova
