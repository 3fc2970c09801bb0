/*
 * Keeps one hook table, built on first use, and skips renaming while statistics have no owner.
 */
#include "setup/window/hooks.h"

#include "link/tracer_status.h"

namespace tracova {

SetupHooks& setup_hooks()
{
    static SetupHooks hooks;
    return hooks;
}

void notify_events_changed()
{
    set_stat_cant_cont();
    if (setup_hooks().statistics_owner())
        setup_hooks().update_stat_event_names();
}

} // namespace tracova
