#pragma once

#include "platform/toolkit/procedures.h"
#include "records/model_id.h"
#include "records/seq_data.h"

namespace tracova {

/// The commands of the Trace menu.
void tracerun_fnc(const MenuCall& call);
void tracerunmult_fnc(const MenuCall& call);
void tracehalt_fnc(const MenuCall& call);
void tracehaltall_fnc(const MenuCall& call);
void traceshow_fnc(const MenuCall& call);

/// Opens the trace that the tracer holds for a model, in the kinds of window that showed its last
/// trace of this sampling mode.
void traceshow(ModelId model, SamplingModeFlags sampling);

} // namespace tracova
