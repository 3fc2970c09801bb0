/*
 * Moves setups between a window and the tracer's current target, and deletes stored ones. Each
 * public call first tests that the tracer can be reached and that there is a target, then
 * exchanges the data, and changes the stored names or takes over a fetched setup only after the
 * tracer's part has succeeded. The position of a name in the target's setup_names is the slot
 * number that del_setup sends, so that list must keep step with the tracer.
 */
#include "link/setup_transfer.h"

#include "link/comm.h"
#include "link/connection.h"
#include "link/requests.h"
#include "link/setup_codec.h"
#include "records/trace_info.h"
#include "records/window_hub.h"

namespace tracova {
namespace {

/// The PCI columns that tell which signals the shared inputs sample; the first one decides.
constexpr IndexCode kExternalSignalsColumn = 10;
constexpr std::array<IndexCode, 2> kGrantSignalsColumns{11, 51};

// The earliest column with one of these codes settles it: 51 before 10 gives true, 10 before 51
// gives false, and a list with none of them gives false.
bool columns_ask_for_grants(const IndexList& columns)
{
    for (const IndexNode& column : columns) {
        if (column.code == kExternalSignalsColumn)
            return false;
        if (std::ranges::count(kGrantSignalsColumns, column.code) > 0)
            return true;
    }
    return false;
}

// For statistics the extra options go only into the returned value. For a trace kOptionFromColumns
// is worked out afresh and also kept in the setup, even when the sending fails later.
std::uint32_t options_to_send(SetupRecord& setup, SetupUse use)
{
    if (use == SetupUse::Statistics)
        return setup.options | kOptionFromColumns | kOptionPciPOff;
    setup.options &= ~kOptionFromColumns;
    if (columns_ask_for_grants(setup.columns))
        setup.options |= kOptionFromColumns;
    return setup.options;
}

Msg query_setup(int slot, const std::function<Msg(StreamReader&)>& parse)
{
    if (slot == kRunSetupSlot)
        return query_stream(TracerCommand::AskRunSetup, TracerCommand::RunSetup, {}, parse);
    if (slot == kTraceSetupSlot)
        return query_stream(TracerCommand::AskTraceSetup, TracerCommand::TraceSetup, {}, parse);
    const Bytes number{static_cast<std::uint8_t>(slot)};
    return query_stream(TracerCommand::AskStoredSetup, TracerCommand::StoredSetup, number, parse);
}

} // namespace

Msg put_setup(WindowHub& window, int slot, SetupUse use)
{
    if (!tracer_reachable())
        return Msg::TracerOffLine;
    TraceInfo& trace = *window.trace;
    // The setup is encoded for the window's model, so the current target must be that same model.
    ModelInfo* target = current_target_info();
    if (!target || !trace.model || target->display_name != trace.model->name)
        return Msg::BadModel;
    if (!trace.setup)
        return Msg::NoSetup;
    const bool stored = slot != kRunSetupSlot;
    if (stored && target->setup_names.size() >= kMaxStoredSetups)
        return Msg::SlotOutOfRange;

    SetupRecord& setup = *trace.setup;
    const std::uint32_t options = options_to_send(setup, use);
    const TracerCommand type = stored ? TracerCommand::StoredSetup : TracerCommand::RunSetup;
    if (const Msg error = send_stream(type, encode_setup(setup, *trace.model, options)); error != Msg::None)
        return error;
    // The window may hold the only copy, so the setup counts as saved only once the tracer has all of it.
    if (const Msg error = drain_output(); error != Msg::None)
        return error;
    // A new stored setup takes the place behind the existing names; the slot argument only tells
    // stored from run.
    if (stored)
        target->setup_names.push_back(setup.name);
    setup.modified = false;
    return Msg::None;
}

Msg get_setup(WindowHub& window, int slot)
{
    if (!tracer_reachable())
        return Msg::TracerOffLine;
    const ModelInfo* target = current_target_info();
    const auto model = target ? connect_model(target->id) : nullptr;
    if (!model)
        return Msg::BadModel;

    // Decoding works on a copy, so a stream that fails halfway leaves the window's setup alone.
    // Starting from the old setup keeps the members that decode_setup does not fill.
    SetupRecord setup = window.trace->setup.value_or(SetupRecord());
    setup.tracer_slot = slot;
    const Msg result = query_setup(slot, [&](StreamReader& in) { return decode_setup(in, *model, setup); });
    if (result == Msg::None) {
        window.trace->model = model;
        window.trace->setup = std::move(setup);
    }
    return result;
}

Msg del_setup(int slot)
{
    if (!tracer_reachable())
        return Msg::TracerOffLine;
    ModelInfo* target = current_target_info();
    if (!target)
        return Msg::BadModel;
    if (slot < 0 || slot >= std::ssize(target->setup_names))
        return Msg::SlotOutOfRange;
    const Msg result = send_command(TracerCommand::DeleteSetup, Bytes{static_cast<std::uint8_t>(slot)});
    // Erasing moves the later names down by one, so after slot 1 is deleted the former slot 2
    // answers to 1.
    if (result == Msg::None)
        target->setup_names.erase(target->setup_names.begin() + slot);
    return result;
}

} // namespace tracova
