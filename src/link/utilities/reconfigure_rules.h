#pragma once

// The analyzers that share the P2 connector must agree on the bus that they expect there.

#include "records/model_catalogue.h"

#include <span>

namespace tracova {

/// The models that the tracer carries, by bus kind and then by id.
std::vector<ModelId> present_models();

/// True when these models, none of them configured yet, may become the targets of their bus kinds.
bool reconfiguration_allowed(std::span<const ModelId> chosen);

/// True when the change may need jumpers to be moved.
bool reconfiguration_needs_jumpers(std::span<const ModelId> chosen);

} // namespace tracova
