#pragma once

// Edit > Insert: which columns or waveform rows to add to a window.

#include "platform/toolkit/procedures.h"
#include "records/index_list.h"
#include "records/model_record.h"
#include "records/setup_record.h"
#include "records/window_hub.h"

#include <string>
#include <vector>

namespace tracova {

struct OfferedSignal {
    std::string name;
    IndexCode code = kCodeEnd;

    bool operator==(const OfferedSignal&) const = default;
};

/// What the model offers a kind of window and the connected hardware supports, sorted by name.
std::vector<OfferedSignal> offered_signals(WindowKind kind, const ModelRecord& model,
                                           const SetupRecord& setup);

/// Lets the user pick signals and gives their codes, without an end marker; none after Cancel.
IndexList signaldlog_createmodal(const WindowHub& hub);

int signalsdlog_filterproc(Window& dialog, Event& event);
bool signalsdlog_closeproc(Window& dialog);

} // namespace tracova
