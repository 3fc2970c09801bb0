/*
 * Registers the procedures of the File menu, its New submenu and toolbar button, and the dialogs
 * for dumping, printing and printer setup.
 */
#include "app/bindings/bindings.h"
#include "app/file/file_menu.h"
#include "app/printing/printing.h"

namespace tracova {

void bind_tracedata()
{
    TRACOVA_BIND(filemenu_itemproc);
    TRACOVA_BIND(filenewmenu_itemproc);
    TRACOVA_BIND(filenewmenu_toolproc);
    TRACOVA_BIND(open_fnc);
    TRACOVA_BIND(filesave_fnc);
    TRACOVA_BIND(filesaveas_fnc);
    TRACOVA_BIND(fileprint_fnc);
    TRACOVA_BIND(fileprintsetup_fnc);
    TRACOVA_BIND(savesettings_fnc);

    TRACOVA_BIND(dumpdlog_filterproc);
    TRACOVA_BIND(printdlog_filterproc);
    TRACOVA_BIND(prtsetupdlog_filterproc);
}

} // namespace tracova
