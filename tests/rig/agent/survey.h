#pragma once

// What the agent tells a test that does not know what to expect. See rig/situation.h for the other end.

#include "rig/channel.h"

class QWidget;

namespace tracova {

/// The words of a `Situation`.
Words describe_situation();

/// The window's items that can be operated: six numbers for each `Control`.
Words describe_controls();

/// The help viewer while it shows, else null.
QWidget* help_viewer();

/// Makes the program's clock run so many times faster from now on.
void hurry_clock(int factor);

} // namespace tracova
