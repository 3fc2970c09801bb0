#pragma once

#include "platform/toolkit/procedures.h"
#include "records/model_catalogue.h"

namespace tracova {

/// Shows what the tracer has reported of its targets, and opens a trace that has just been completed.
void sampstatus_window();

/// Notes that one target is being started, or with none given that all are. The traces of a run of
/// all targets do not open by themselves.
void expect_acquisition(std::optional<BusKind> target);

/// Opens the sampling-status window, or brings it forward.
void open_sampling_status_window();
void samplingstatus_fnc(const MenuCall& call);

/// The window's procedures.
void sampstate_eventproc(Window& window, Event& event);
void sampstate_activateproc(Window& window, bool active);
bool sampstate_closeproc(Window& window);
void sampstathalt_actionproc(Window& window, int item, ItemAction action);
void sampstathide_actionproc(Window& window, int item, ItemAction action);

} // namespace tracova
