#pragma once

// The status line of the PCI exerciser, which is there while the console is. A double click on a field
// changes what it shows.

#include "records/console_record.h"

namespace tracova {

void create_statusline_drive();
void update_statusline_drive(const ConsoleRecord& record);
void remove_statusline_drive();

} // namespace tracova
