/*
 * Chooses which model the tracer works on, and starts and stops sampling. The chosen model of each
 * bus kind is kept in the link's tracer state, while the mark for the current target lives in the
 * catalogue and is refreshed by asking the tracer. Run and halt commands for one model carry no
 * model number, so that model has to be made current first.
 */
#include "link/targets.h"

#include "link/connection.h"
#include "link/link.h"
#include "link/requests.h"
#include "link/setup_transfer.h"
#include "link/status_load.h"
#include "link/tracer_status.h"

namespace tracova {
namespace {

SelectedModels& selected()
{
    return the_link().tracer.selected;
}

// Must follow the change of target, because put_setup sends to the current target and refuses a
// window of another model.
Msg send_current_setup(ModelId model)
{
    WindowHub* window = model_info(model).current_setup;
    return window ? put_setup(*window, kRunSetupSlot) : Msg::BadModel;
}

} // namespace

const SelectedModels& get_selmodelidx()
{
    return selected();
}

void select_configured_targets()
{
    selected() = {};
    // Where several configured models share a bus kind, the last one in the catalogue wins.
    for (const ModelInfo& entry : get_all_models_info())
        if (entry.present && entry.configured)
            selected()[bus_index(entry.bus_kind)] = entry.id;
}

bool is_selected_target(ModelId model)
{
    // kNoTarget is ruled out first, or it would match a bus kind that has no target.
    return model != kNoTarget && selected()[bus_index(model_info(model).bus_kind)] == model;
}

Msg switch_target(ModelId model)
{
    // These cases return Msg::None although nothing was switched, so success does not prove that
    // the model is current. That is why run tests tracer_reachable itself.
    if (check_offline() || check_tracerselftest() || !is_selected_target(model))
        return Msg::None;
    return set_current_target(model);
}

Msg set_current_target(ModelId model)
{
    if (!tracer_reachable())
        return Msg::TracerOffLine;
    const ModelInfo& entry = model_info(model);
    if (!entry.present || !entry.configured)
        return Msg::ModelNotPresent;
    if (entry.current)
        return Msg::None;
    if (!entry.model)
        connect_model(model);
    if (const auto done = query(TracerCommand::SetTarget, TracerCommand::Done, Bytes{model_number(model)});
        !done)
        return done.error();
    if (const Msg error = ask_current_target(); error != Msg::None)
        return error;
    // entry refers to the catalogue, so this reads the mark that ask_current_target has just
    // renewed: Done alone is not taken as proof of the change.
    return entry.current ? Msg::None : Msg::ModelNotCurrent;
}

Msg reconfig_model(std::span<const ModelId> models)
{
    Bytes numbers(models.size());
    std::ranges::transform(models, numbers.begin(), model_number);
    const auto done = query(TracerCommand::Reconfigure, TracerCommand::Done, numbers);
    // The reload is requested only after the tracer has accepted the new set.
    if (done)
        request_status_reload();
    return done.error();
}

Msg run(ModelId model)
{
    if (!tracer_reachable())
        return Msg::TracerOffLine;
    Msg result = switch_target(model);
    if (result == Msg::None)
        result = send_current_setup(model);
    return result == Msg::None ? send_command(TracerCommand::Run) : result;
}

Msg run_all()
{
    for (const ModelInfo& entry : get_all_models_info()) {
        if (!entry.present || !entry.configured)
            continue;
        // A target that cannot be given its setup must not be started on an old one.
        Msg result = set_current_target(entry.id);
        if (result == Msg::None)
            result = send_current_setup(entry.id);
        if (result != Msg::None)
            return result;
    }
    // Reached only when each configured target has its setup; the last one in the catalogue stays
    // current.
    return send_command(TracerCommand::RunAll);
}

Msg halt(ModelId model)
{
    // Unlike run, this goes past switch_target, so a model that cannot be made current gives an
    // error and no Halt is sent.
    const Msg result = set_current_target(model);
    return result == Msg::None ? send_command(TracerCommand::Halt) : result;
}

Msg halt_all()
{
    return send_command(TracerCommand::HaltAll);
}

} // namespace tracova
