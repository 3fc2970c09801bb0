/*
 * Builds one hook table on first use and shares it.
 */
#include "shell/hooks.h"

namespace tracova {

ShellHooks& shell_hooks()
{
    static ShellHooks hooks;
    return hooks;
}

} // namespace tracova
