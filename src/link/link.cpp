#include "link/link.h"

#include <cstdio>
#include <cstdlib>

namespace tracova {
namespace {

/// The one pointer behind `the_link()`; set only by `InstalledLink`.
Link*& installed_link()
{
    static Link* link = nullptr;
    return link;
}

} // namespace

Link& the_link()
{
    Link* link = installed_link();
    if (!link) {
        std::fputs("The link was used before the program made one.\n", stderr);
        std::abort();
    }
    return *link;
}

InstalledLink::InstalledLink(Link& link) : previous_(std::exchange(installed_link(), &link)) {}

InstalledLink::~InstalledLink()
{
    installed_link() = previous_;
}

} // namespace tracova
