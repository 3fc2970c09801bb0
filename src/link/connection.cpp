#include "link/connection.h"

#include "link/comm.h"
#include "link/commands.h"
#include "link/link.h"
#include "link/link_events.h"
#include "link/replies.h"
#include "link/reports.h"
#include "link/status_load.h"
#include "link/tracer_status.h"
#include "link/wire/comm_status.h"
#include "link/wire/watchdog.h"
#include "records/model_file.h"

#include <deque>
#include <tuple>
#include <utility>

namespace tracova {
namespace {

using Phase = ConnectionPhase;

/// What the loaded models depend on.
ConfigSnapshot config_snapshot()
{
    const TracerConfig& config = tracer_config();
    // Having worked off line is no change of hardware, and must not cost the user the open windows.
    return std::tuple(config.main_product, config.option_flags & ~piggy::kOffLineOrExerciser,
                      config.tracer_id, config.pcb_revision, config.eco_level);
}

Connection& manager()
{
    return the_link().connection;
}

void clear_tracer_state()
{
    for (ModelInfo& entry : get_all_models_info()) {
        entry.present = entry.configured = entry.current = false;
        entry.setup_names.clear();
    }
    set_status_info({});
}

void leave_connection()
{
    manager().phase = Phase::StatusPending;
    manager().idle_actions.clear();
    clear_tracer_state();
    for (const BusKind kind : kAllBusKinds)
        reset_runflag(kind);
    link_events().off_line();
}

void enter_connection()
{
    manager().phase = Phase::StatusLoading;
    manager().reload_requested = false;
    clear_tracer_state();
    const Msg result = load_tracer_status();
    if (result != Msg::None) {
        // A tracer that has gone off line meanwhile is simply tried again when it is back.
        if (result != Msg::TracerOffLine) {
            link_events().message_box(result);
            exit_comm();
            link_events().status_message(Msg::LinkClosed);
        }
        manager().phase = Phase::StatusPending;
        return;
    }
    manager().outages_handled = outage_count();
    link_events().on_line();
    link_events().sampling_status();
    if (!check_offline())
        link_events().came_on_line(take_tuning_lost());
    // The windows it held have closed as on an outage, which the user may not have seen.
    if (std::exchange(manager().restarts_told, restart_count()) != restart_count())
        link_events().message_box(Msg::TracerRestarted);
    // The tracer's front panel only mirrors the program; an outage is the pump's to report.
    ignore(set_led_display(FrontDisplay::Normal));
    manager().phase = Phase::Connected;
}

bool connection_is_stale()
{
    return check_offline() || manager().outages_handled != outage_count() || manager().reload_requested;
}

void run_idle_actions()
{
    while (!manager().idle_actions.empty() && !connection_is_stale()) {
        const auto action = std::move(manager().idle_actions.front());
        manager().idle_actions.pop_front();
        action();
    }
}

} // namespace

void init_event_mgr()
{
    manager() = {};
    reset_model_catalogue();
    set_status_info({});
}

void comm_event_mgr()
{
    // What follows closes windows, of which a waiting command may hold one.
    if (manager().phase == Phase::StatusLoading || awaiting_answer())
        return;
    if (comm_status(kLinkFaults)) {
        reset_comm();
        leave_connection();
    }
    if (manager().phase == Phase::Connected)
        poll_link();
    else if (!check_offline())
        enter_connection();

    if (manager().phase != Phase::Connected)
        return;
    if (connection_is_stale())
        leave_connection();
    else
        run_idle_actions();
}

void request_status_reload()
{
    manager().reload_requested = true;
}

void when_link_idle(std::function<void()> action)
{
    manager().idle_actions.push_back(std::move(action));
}

std::shared_ptr<ModelRecord> connect_model(ModelId id)
{
    if (!to_model_id(model_number(id))) {
        link_events().status_message(Msg::BadModel);
        return nullptr;
    }
    if (manager().models_loaded_for && *manager().models_loaded_for != config_snapshot()) {
        manager().models_loaded_for.reset();
        link_events().close_all_windows();
        for (ModelInfo& other : get_all_models_info())
            other.model.reset();
    }
    ModelInfo& entry = model_info(id);
    if (entry.model)
        return entry.model;

    auto loaded = load_model(entry.file_name);
    if (!loaded) {
        link_events().message_box(loaded.error());
        return nullptr;
    }
    loaded->id = id;
    loaded->name = entry.display_name;
    entry.model = std::make_shared<ModelRecord>(std::move(*loaded));
    manager().models_loaded_for = config_snapshot();
    return entry.model;
}

} // namespace tracova
