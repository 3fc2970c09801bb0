/*
 * Registers the procedures for choosing signals, editing search patterns, finding matches and
 * edges, comparing traces and counting. It touches no link events or hooks, so all of its effect
 * lies in the registrations.
 */
#include "app/bindings/bindings.h"
#include "display/compare/trace_compare.h"
#include "display/count/count_dialog.h"
#include "display/search/edge_search.h"
#include "display/search/pattern_window.h"
#include "display/search/search_commands.h"
#include "display/search/search_menu.h"
#include "grid/signal_dialog.h"

namespace tracova {

void bind_search()
{
    TRACOVA_BIND(signalsdlog_filterproc);
    TRACOVA_BIND(signalsdlog_closeproc);

    TRACOVA_BIND(srcdlog_eventproc);
    TRACOVA_BIND(srcdlog_activateproc);
    TRACOVA_BIND(srcdlog_closeproc);

    TRACOVA_BIND(searchmenu_itemproc);
    TRACOVA_BIND(editsearch_fnc);
    TRACOVA_BIND(extract_fnc);
    TRACOVA_BIND(search_fnc);
    TRACOVA_BIND(prevmatch_fnc);
    TRACOVA_BIND(nextmatch_fnc);
    TRACOVA_BIND(prevedgesearch_fnc);
    TRACOVA_BIND(nextedgesearch_fnc);
    TRACOVA_BIND(edgeoptionmenu_itemproc);

    TRACOVA_BIND(trccomp_fnc);
    TRACOVA_BIND(trccomp_itemproc);
    TRACOVA_BIND(trccompdlog_filterproc);

    // The macro is given the function's identifier, so renaming one of these functions also
    // changes what is registered here.
    TRACOVA_BIND(FncDlgCount);
    TRACOVA_BIND(FltProcDlgCount);
    TRACOVA_BIND(FltProcDlg2Count);
}

} // namespace tracova
