/*
 * Finds the hooks in the installed link, so each link brings its own.
 */
#include "link/link_events.h"

#include "link/link.h"

namespace tracova {

LinkEvents& link_events()
{
    return the_link().events;
}

} // namespace tracova
