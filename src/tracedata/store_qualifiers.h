#pragma once

// A program that does not store every sample makes the times of some traces meaningless.

#include "records/setup_record.h"

namespace tracova {

/// Whether any state of the active program stores only some samples.
bool isStoreQ(const SetupRecord& setup);

/// Whether a state does so while it samples in timing mode.
bool AsynchStoreQ(const SetupRecord& setup);

/// `isStoreQ` on a tracer that runs at 66 MHz.
bool isStoreQ66MHz(const SetupRecord& setup);

} // namespace tracova
