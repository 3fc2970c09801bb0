#include "link/trace_upload.h"

#include "link/replies.h"
#include "link/requests.h"
#include "link/setup_transfer.h"
#include "link/targets.h"
#include "link/upload_codec.h"
#include "link/wire/protocol.h"
#include "link/wire/watchdog.h"
#include "records/window_hub.h"

namespace tracova {

namespace {

constexpr std::uint16_t kStandardTick = 20'000; // Picoseconds.
/// Longer than the gap between two packets of a stream at 9600 baud.
constexpr Milliseconds kStreamGap{500};

bool samples_clock(const SetupRecord& setup)
{
    return (setup.seq.sampling & (kSamplingTiming | kSamplingDetails)) == kSamplingTiming;
}

/// Column lists do not travel, so a fetched setup borrows those of the target's current setup.
void borrow_columns(SetupRecord& setup, const ModelRecord& model)
{
    const WindowHub* window = model_info(model.id).current_setup;
    if (!window || !window->trace->setup)
        return;
    const SetupRecord& current = *window->trace->setup;
    setup.columns = current.columns;
    if ((model.modelflag & kModelTwoListSets) == 0)
        return;
    setup.columns_other = current.columns_other;
    if (samples_clock(setup) != samples_clock(current))
        std::swap(setup.columns, setup.columns_other);
}

Msg fetch_trace_setup(WindowHub& window)
{
    // An outage is told as such; anything else leaves the trace without what it needs.
    if (const Msg error = get_setup(window, kTraceSetupSlot); error != Msg::None)
        return error == Msg::TracerOffLine ? error : Msg::NoMemory;
    const ModelRecord& model = *window.trace->model;
    SetupRecord& setup = *window.trace->setup;
    borrow_columns(setup, model);
    if (setup.columns.empty()) {
        window.trace->setup.reset();
        return Msg::NoMemory;
    }
    if (const std::size_t rate = setup.seq.speed + 1u; rate < model.rates.size())
        setup.sample_period = model.rates[rate].period;
    return Msg::None;
}

/// Waits for a packet of the reply. Escape ends the wait for any of them, as on a slow line the later ones
/// take as long as the first.
Result<PacketPtr> await_packet(const UploadQuery& query, bool first)
{
    // A search takes as long as it takes.
    const bool searching = first && query.search != nullptr;
    const auto patience = searching ? std::nullopt : std::optional(kReplyPatience);
    if (query.cancel)
        return wait_for_answer2(TracerCommand::TraceData, *query.cancel, patience);
    return searching ? wait_for_answer(TracerCommand::TraceData)
                     : wait_for_prompt_answer(TracerCommand::TraceData);
}

void finish_times(const TraceInfo& trace, SampleBuffer& buffer, bool extracted)
{
    const ModelRecord& model = *trace.model;
    if (!model.reltime.empty() && !extracted)
        return add_abs_times(trace, buffer);
    const std::uint16_t tick =
        is_pci_model(model.id) ? usable_clock_period(*trace.setup, model.id) : kStandardTick;
    set_time_tag_base(tick, false, tick);
}

/// What an upload's header tells of the whole trace.
struct TraceHeader {
    std::uint32_t total = 0;
    std::uint32_t count = 0;
    std::int32_t trigger = kNoTrigger;
    bool mantissa = false;
};

TraceHeader header_of(const TraceInfo& trace)
{
    return {trace.total, trace.count, trace.trigger, trace.mantissa};
}

/// Keeps the window on what it showed until the restart closes it, so that nothing reckons with a trace
/// that is not there.
void restore_header(TraceInfo& trace, const TraceHeader& shown)
{
    trace.total = shown.total;
    trace.count = shown.count;
    trace.trigger = shown.trigger;
    trace.mantissa = shown.mantissa;
}

} // namespace

Msg load_tracerdata(WindowHub& window, SampleBuffer& buffer, const UploadQuery& query)
{
    if (!tracer_reachable())
        return Msg::TracerOffLine;
    // Started from the user interface inside another upload, the two streams could not be told apart.
    if (awaiting_answer())
        return Msg::Cancelled;
    TraceInfo& trace = *window.trace;
    if (const Msg error = switch_target(trace.model->id); error != Msg::None)
        return error;
    if (!trace.setup)
        if (const Msg error = fetch_trace_setup(window); error != Msg::None)
            return error;
    trace.setup->loaded_with_trace = true;

    SearchState* search = query.search;
    const Bytes request = encode_upload_request(trace, buffer, search, window.kind == WindowKind::Waveform);
    const auto disturbed = [before = disturbance_count()] { return disturbance_count() != before; };
    if (const Msg error = send_request(TracerCommand::AskTraceData, TracerCommand::TraceData, request);
        error != Msg::None)
        return error;
    // What the window shows of the trace, which the header below replaces.
    const TraceHeader shown = header_of(trace);
    auto first = await_packet(query, true);
    // What the tracer still sends of a cancelled upload would pass for the reply to the next request.
    if (first.error() == Msg::Cancelled)
        discard_until_quiet(TracerCommand::TraceData, kStreamGap);
    if (!first)
        return first.error();
    const auto next = [&]() -> Result<Bytes> {
        auto packet = await_packet(query, false);
        if (!packet)
            return packet.error();
        return std::move((*packet)->data);
    };
    const Msg result = receive_stream(std::move((*first)->data), next, [&](StreamReader& in) {
        return decode_upload(in, trace, buffer, search, disturbed);
    });
    if (result == Msg::Cancelled)
        discard_until_quiet(TracerCommand::TraceData, kStreamGap);
    // A trace shrinks only when the tracer has started afresh since it was shown.
    if (trace.total < shown.total) {
        restore_header(trace, shown);
        note_tracer_restart();
        return Msg::TraceLost;
    }
    if (result == Msg::None)
        finish_times(trace, buffer, search && search->extract_on);
    return result;
}

} // namespace tracova
