#pragma once

// Each floor has a function here that binds its procedures to their names and fills its entries in the
// tables through which lower floors call upwards.

#include <string>
#include <vector>

namespace tracova {

void bind_shell();
void bind_link();
void bind_tracedata();
void bind_setup();
void bind_sequencer();
void bind_display();
void bind_search();
void bind_monitors();
void bind_exerciser();

/// The entries of the hook tables that are still empty, by name.
std::vector<std::string> unfilled_hooks();

/// Reports each empty entry as a fault of the program's, once every floor is bound.
void check_hooks();

} // namespace tracova
