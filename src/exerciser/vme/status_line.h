#pragma once

// The status line of the VMEbus exerciser: its slave windows, supply voltage and temperature.

#include "exerciser/vme/model/records.h"
#include "records/bytes.h"

namespace tracova {

/// Shows the slave windows. Like `vgxr_statusinfo`, it makes the line when there is none.
void vgxr_status_slaveinfo(const VmeSlaveParams& slave);

/// Shows a voltage and temperature report.
void vgxr_statusinfo(ByteView report);

/// Reads the slave windows from the tracer and shows them. Being off line is no failure.
Msg update_vgxr_slave();

/// Removes the option boards' status line, whoever has written it.
void vgxr_remove_status_line();

} // namespace tracova
