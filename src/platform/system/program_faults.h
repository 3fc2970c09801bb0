#pragma once

// Faults of the program's own wiring, which no user can cause: a procedure called by a name that nothing
// bound, a hook that start-up left empty, a dialog or an item that does not exist, a `Result` made from
// success. The tests make each one abort with what it was; the program writes one line to standard
// error, and the caller does nothing.

#include <string_view>

namespace tracova {

/// Turned on by the tests, and by the program under the variable TRACOVA_STRICT.
void set_strict_faults(bool strict);

/// Reports a fault of the wiring: aborts when strict, else writes one line to standard error.
void program_fault(std::string_view what);

} // namespace tracova
