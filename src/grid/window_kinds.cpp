/*
 * Keeps one entry of procedures per window kind; asking for an unknown kind adds one with null
 * procedures.
 */
#include "grid/window_kinds.h"

#include <map>

namespace tracova {

WindowKindProcs& window_kind_procs(WindowKind kind)
{
    static std::map<WindowKind, WindowKindProcs> table;
    return table[kind];
}

} // namespace tracova
