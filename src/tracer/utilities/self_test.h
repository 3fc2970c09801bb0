#pragma once

#include "platform/toolkit/procedures.h"

namespace tracova {

/// Asks which boards to test and runs the tracer's self test. `before_test` is called once the
/// user has said OK, as the test overwrites the traces.
void run_self_test(void (*before_test)());

/// Removes the self test's progress box, if it shows.
void selftestmessage_dispose();

/// The filter of the dialog that chooses the boards.
int selftestdlog_filterproc(Window& dialog, Event& event);

/// The filter of the two failure dialogs, which no stray key may dismiss.
int selftest_failure_filter(Window& dialog, Event& event);

} // namespace tracova
