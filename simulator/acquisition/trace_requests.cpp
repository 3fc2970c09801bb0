/*
 * Runs and halts the targets' acquisitions and serves what they leave behind. start() drops the
 * old trace and creates an acquisition, continue_acquisitions() advances those that are due, and
 * stop() turns the memory into target.trace and lets the acquisition go. Uploads and counts read
 * that trace, so during a run they find none. report_slots() sends the sequencer states and
 * remembers them, which spares a running acquisition from repeating unchanged ones.
 */
#include "simulator/acquisition/acquisition.h"
#include "simulator/acquisition/count.h"
#include "simulator/acquisition/upload.h"
#include "simulator/requests.h"

namespace tracova::sim {

namespace {

using namespace std::chrono_literals;

/// A program that loops changes its state far more often than anyone could read it.
constexpr Time kSlotReportInterval = 200ms;

// Bus kinds count from 1, so kind 5 fills slot 4. Kinds without a running acquisition show kNone.
Bytes sequencer_slots(const Tracer& tracer)
{
    Bytes slots(kBusKinds, kNone);
    for (const Target& target : tracer.targets)
        if (target.acquisition)
            slots[model_entry(target.id).bus_kind - 1] = target.acquisition->sequencer.state;
    return slots;
}

void report_slots(Tracer& tracer)
{
    tracer.reported_slots = sequencer_slots(tracer);
    tracer.slots_reported_at = tracer.now;
    send(tracer, {type::kSequencerState, tracer.reported_slots});
}

void start(Tracer& tracer, Target& target)
{
    // A damaged setup starts nothing and leaves the old trace in place, though run() still answers
    // with the slots.
    if (target.setup_damaged)
        return;
    target.trace.reset();
    target.acquisition = std::make_shared<Acquisition>(
        start_acquisition(tracer.board, target, open_traffic(tracer, target), tracer.options.depth));
    set_state(tracer, target, SamplingState::WaitingForTrigger);
    for (const auto& extension : tracer.extensions)
        extension->on_run(tracer, target);
}

void stop(Tracer& tracer, Target& target, SamplingState state)
{
    if (!target.acquisition)
        return;
    // The order matters: read_out() needs the memory and setup of the acquisition, and the slots
    // are reported after the reset so that they no longer show this run.
    target.trace = read_out(target.acquisition->memory, tracer.board, target, target.acquisition->setup);
    target.acquisition.reset();
    report_slots(tracer);
    set_state(tracer, target, state);
}

void run(Tracer& tracer, ByteReader&)
{
    ++tracer.runs;
    start(tracer, *current_target(tracer));
    report_slots(tracer);
}

void run_all(Tracer& tracer, ByteReader&)
{
    ++tracer.runs;
    for (Target& target : tracer.targets)
        if (target.configured)
            start(tracer, target);
    report_slots(tracer);
}

void halt(Tracer& tracer, ByteReader&)
{
    stop(tracer, *current_target(tracer), SamplingState::Halted);
}

void halt_all(Tracer& tracer, ByteReader&)
{
    for (Target& target : tracer.targets)
        stop(tracer, target, SamplingState::Halted);
}

void ask_status(Tracer& tracer, ByteReader&)
{
    send(tracer, {type::kStatus, sampling_status(tracer)});
}

void upload(Tracer& tracer, ByteReader& data)
{
    const std::optional<UploadRequest> request = read_upload_request(data.take_rest());
    if (!request)
        return send_error(tracer, Error::BadRequest);
    requeue_interrupted(tracer.link);
    // A new upload supersedes one still waiting, whose samples would otherwise mix with its own.
    std::erase_if(tracer.link.queue,
                  [](const Outgoing& stale) { return stale.packet.type == type::kSamples; });

    const bool searches = request->extract || (request->search && request->search->running);
    // The first packet waits for the search and the others follow at the pause: 2 s and 10 ms make
    // them due 2.00, 2.01 and 2.02 s from now.
    Time due = tracer.now + (searches ? tracer.faults.search_time : Time{});
    for (Outgoing& outgoing : write_upload(*current_target(tracer), *request, tracer.options.raw_uploads)) {
        outgoing.not_before = due;
        due += tracer.faults.upload_pause;
        enqueue(tracer, std::move(outgoing));
    }
}

void cancel(Tracer& tracer, ByteReader&)
{
    requeue_interrupted(tracer.link);
    // After a collision the program sends nothing until it has had a packet from us.
    if (!cut_upload_short(tracer.link.queue) && tracer.link.gave_way)
        report_slots(tracer);
}

void count(Tracer& tracer, ByteReader& data)
{
    // Braces evaluate from left to right, so the two numbers are read in wire order.
    const LineRange lines{data.le<std::int32_t>(), data.le<std::int32_t>()};
    if (!data.ok())
        return;
    const Target& target = *current_target(tracer);
    if (!target.trace || target.trace->samples.empty())
        return send_error(tracer, Error::NoTrace);
    const TransferCount result =
        count_transfers(target, clock_period(tracer.board, target), lines, tracer.faults.count_limit);
    send(tracer, {type::kCountResult, write_count(result)});
}

constexpr Request kRequests[] = {
    {type::kRun, run, true},
    {type::kRunAll, run_all, true},
    {type::kHalt, halt, true},
    {type::kHaltAll, halt_all},
    {type::kAskStatus, ask_status},
    {type::kAskSequencerState, [](Tracer& tracer, ByteReader&) { report_slots(tracer); }},
    {type::kUpload, upload, true},
    {type::kCancel, cancel},
    {type::kCount, count, true},
};

void continue_acquisition(Tracer& tracer, Target& target)
{
    Acquisition& acquisition = *target.acquisition;
    acquire(acquisition, tracer.now);
    const bool triggered = acquisition.memory.since_trigger.has_value();
    if (triggered)
        set_state(tracer, target, SamplingState::TriggerFound);
    // stop() lets go of the acquisition, so the reference must not be used after it. A run that
    // ends without a trigger counts as halted.
    if (is_finished(acquisition))
        return stop(tracer, target, triggered ? SamplingState::Completed : SamplingState::Halted);
    // With nothing due, no later step may come to report the last state, so it is sent at once. A
    // busy acquisition waits 200 ms between reports and for an empty backlog.
    const bool quiet = !acquisition.due;
    const bool time_to_tell =
        tracer.now >= tracer.slots_reported_at + kSlotReportInterval && backlog(tracer) == 0;
    if ((quiet || time_to_tell) && sequencer_slots(tracer) != tracer.reported_slots)
        report_slots(tracer);
}

} // namespace

std::span<const Request> trace_requests()
{
    return kRequests;
}

// An acquisition without a due time is passed over until it gets one.
void continue_acquisitions(Tracer& tracer)
{
    for (Target& target : tracer.targets)
        if (target.acquisition && target.acquisition->due && *target.acquisition->due <= tracer.now)
            continue_acquisition(tracer, target);
}

} // namespace tracova::sim
