/*
 * Registers the sequencer's menu, dialog and edit procedures, and directs the link's seq_state
 * event to set_seq_state.
 */
#include "app/bindings/bindings.h"
#include "link/link_events.h"
#include "setup/sequencer/sequencer_dialogs.h"
#include "setup/sequencer/sequencer_view.h"

namespace tracova {

void bind_sequencer()
{
    TRACOVA_BIND(seqcommandmenu_itemproc);
    TRACOVA_BIND(seqeditdlog_filterproc);
    TRACOVA_BIND(seqedited_actionproc);
    link_events().seq_state = set_seq_state;
}

} // namespace tracova
