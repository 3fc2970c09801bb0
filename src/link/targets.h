#pragma once

#include "records/messages.h"
#include "records/model_catalogue.h"

#include <array>
#include <span>

namespace tracova {

/// The target of each bus kind, by `bus_index`; `kNoTarget` where there is none.
using SelectedModels = std::array<ModelId, kBusKindCount>;
inline constexpr ModelId kNoTarget = ModelId::Dummy;

/// The targets as they were when the tracer last came on line.
const SelectedModels& get_selmodelidx();

/// Takes the targets from the catalogue.
void select_configured_targets();

/// True when the model is the target of its bus kind.
bool is_selected_target(ModelId model);

/// Makes a model the tracer's current target. Does nothing off line, during the self test and for
/// a model that is no target.
Msg switch_target(ModelId model);

/// Makes a present and configured model the tracer's current target.
Msg set_current_target(ModelId model);

/// Makes these models the targets of their bus kinds; the pump then reloads the status.
Msg reconfig_model(std::span<const ModelId> models);

/// Sends a target its current setup and starts it.
Msg run(ModelId model);

/// Sends every target its current setup and starts them together.
Msg run_all();

/// Stops one target, or all.
Msg halt(ModelId model);
Msg halt_all();

} // namespace tracova
