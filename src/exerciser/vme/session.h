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

/// True while a command or a setup dialog of the exerciser runs; no completed trace opens by itself
/// meanwhile.
bool check_vgxrexecuting();

/// Marks a command or a setup dialog of the exerciser as running for its lifetime.
class VgxrExecution {
public:
    VgxrExecution();
    ~VgxrExecution();
    VgxrExecution(const VgxrExecution&) = delete;
    VgxrExecution& operator=(const VgxrExecution&) = delete;
};

// The keys that a running command takes.
inline constexpr char kContinueKey = '\r';
inline constexpr char kRetryKey = 'R';
inline constexpr char kAbortKey = '\x1B';

} // namespace tracova
