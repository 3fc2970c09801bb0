#pragma once

#include "records/model_catalogue.h"
#include "records/tracer_config.h"

#include <functional>
#include <memory>

namespace tracova {

/// Forgets the models and the tracer's status, which is loaded as soon as the tracer is on line.
void init_event_mgr();

/// One pass of the link pump: recovers from faults, hands reports to their owners, and follows
/// the tracer on and off line.
void comm_event_mgr();

/// Makes the pump load the tracer's status afresh.
void request_status_reload();

/// Runs `action` from the pump once no command waits for the tracer, unless the tracer goes off
/// line first. For reports whose handling sends commands or closes windows.
void when_link_idle(std::function<void()> action);

/// The description of a model, loaded on first use; null after a message when that fails. When the
/// connected configuration has changed, every window is closed and every model dropped first.
std::shared_ptr<ModelRecord> connect_model(ModelId id);

} // namespace tracova
