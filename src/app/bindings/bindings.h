#pragma once

// Each floor has a function here that binds its procedures to their names and fills its entries in the
// tables through which lower floors call upwards.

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

} // namespace tracova
