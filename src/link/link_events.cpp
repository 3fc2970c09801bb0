#include "link/link_events.h"

#include "link/link_view.h"

namespace tracova {

LinkEvents& link_events()
{
    static LinkEvents events;
    return events;
}

LinkView& link_view()
{
    static LinkView view;
    return view;
}

} // namespace tracova
