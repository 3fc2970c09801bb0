/*
 * One flag, first set by the mere presence of TRACOVA_STRICT, even when empty, decides whether a
 * printed fault also aborts.
 */
#include "platform/system/program_faults.h"

#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

namespace tracova {
namespace {

bool strict = std::getenv("TRACOVA_STRICT") != nullptr;

} // namespace

void set_strict_faults(bool on)
{
    strict = on;
}

void program_fault(std::string_view what)
{
    fmt::print(stderr, "tracova: {}\n", what);
    if (strict)
        std::abort();
}

} // namespace tracova
