#include "link/link_events.h"

namespace tracova {

LinkEvents& link_events()
{
    static LinkEvents events;
    return events;
}

} // namespace tracova
