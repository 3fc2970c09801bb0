#pragma once

#include "link/link.h"

namespace tracova {

/// A link of one test's own, installed while it lives, so that no test sees another's leftovers.
struct FreshLink {
    Link link;
    InstalledLink installed{link};
};

} // namespace tracova
