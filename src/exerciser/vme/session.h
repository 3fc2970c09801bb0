#pragma once

// What the VMEbus exerciser's dialogs share.

#include "exerciser/vme/model/commands.h"
#include "exerciser/vme/model/reports.h"
#include "link/tracer_status.h"

namespace tracova {

/// The option board that is fitted.
VmeVariant fitted_variant();

/// The slave settings as last read or set.
VmeSlaveParams& vgxr_slave();

/// Refreshes `vgxr_slave` from the tracer; a failure leaves it as it was.
Msg read_vgxr_slave();

/// Waits for the payload of the exerciser's next report; empty when none comes.
Bytes await_report();

/// Keeps completed traces from opening by themselves while a dialog of the exerciser is up.
class VgxrExecution {
public:
    VgxrExecution() { set_vgxr_executing(true); }
    ~VgxrExecution() { set_vgxr_executing(false); }
    VgxrExecution(const VgxrExecution&) = delete;
    VgxrExecution& operator=(const VgxrExecution&) = delete;
};

// The keys that a running command takes.
inline constexpr char kContinueKey = '\r';
inline constexpr char kRetryKey = 'R';
inline constexpr char kAbortKey = '\x1B';

} // namespace tracova
