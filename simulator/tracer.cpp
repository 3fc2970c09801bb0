/*
 * Drives the simulated board: bytes from the program become packets and then requests, and replies
 * wait in link.queue until advance sends them. receive_bytes and advance set Tracer::now, the only
 * time the rest works with, and next_wake tells the caller when to call advance again. While the
 * firmware's listener is not Packets, bytes go to the boot monitor and the other periodic work
 * rests. Packets queued here pass through enqueue, where faults and observers get at them.
 */
#include "simulator/tracer.h"

#include "records/model_file.h"
#include "simulator/acquisition/acquisition.h"
#include "simulator/firmware/boot_monitor.h"
#include "simulator/firmware/real_time_clock.h"
#include "simulator/firmware/self_test.h"
#include "simulator/requests.h"

#include <utility>

namespace tracova::sim {

namespace {

/// With nobody on the line, old reports make room for new ones.
constexpr std::size_t kLongestQueue = 1 << 14;

const Request* find_request(std::uint8_t type)
{
    // The first table with the type wins. The result points into that table, so the tables must
    // outlive the call.
    for (const auto table : {board_requests(), target_requests(), trace_requests()})
        if (const auto found = std::ranges::find(table, type, &Request::type); found != table.end())
            return &*found;
    return nullptr;
}

Bytes cross_line(Faults& faults, Direction direction, ByteView bytes)
{
    ByteWriter arrived;
    for (const std::uint8_t byte : bytes) {
        // Only bytes from the tracer are counted, but silence cuts off both directions. With
        // silent_after at 2 and five bytes to send, two pass, the third finds 0, and the rest are
        // lost. The count is then cleared, so that resetting silent alone brings the line back.
        faults.silent = faults.silent || faults.silent_after == 0u;
        if (faults.silent) {
            faults.silent_after.reset();
            break;
        }
        if (direction == Direction::FromTracer && faults.silent_after)
            --*faults.silent_after;
        if (faults.line)
            arrived.append(faults.line(direction, byte));
        else
            arrived.u8(byte);
    }
    return arrived.bytes;
}

void hear(Tracer& tracer, std::uint8_t byte)
{
    // Checked for each byte, so a change of listener in the middle of a batch takes effect at the
    // next byte.
    if (tracer.firmware.listener != Listener::Packets) {
        hear_in_boot_monitor(tracer, byte);
    } else if (const std::optional<Packet> packet = hear_byte(tracer.link, byte, tracer.now)) {
        if (tracer.on_received)
            tracer.on_received(*packet);
        // A copy, so that the function may remove itself.
        if (const auto intercept = tracer.faults.intercept; !intercept || !intercept(tracer, *packet))
            handle_request(tracer, *packet);
    }
}

void run_firmware(Tracer& tracer)
{
    continue_acquisitions(tracer);
    continue_self_test(tracer);
    sound_alarm(tracer);
    // An extension must not replace tracer.extensions from within wake, as restart does, because
    // this loop is walking the list.
    for (const auto& extension : tracer.extensions)
        if (const std::optional<Time> due = extension->next_wake(); due && *due <= tracer.now)
            extension->wake(tracer);
    // Last, so that what the steps above have queued can start on its way in the same call.
    transmit_next(tracer.link, tracer.now);
}

} // namespace

Result<std::unique_ptr<Tracer>> make_tracer(const Board& board, const Options& options)
{
    auto tracer = std::make_unique<Tracer>(Tracer{.board = board, .options = options});
    // A depth of 0 becomes 1.
    tracer->options.depth = std::clamp<std::size_t>(options.depth, 1, kMaxDepth);
    for (const ModelId id : board.models) {
        Result<ModelRecord> model = read_model_file(model_entry(id).file);
        if (!model)
            return model.error();
        model->id = id;
        tracer->targets.push_back({id, std::make_shared<const ModelRecord>(std::move(*model))});
    }
    // The targets have only an id and a model so far; this gives them their setups and picks the
    // configured ones.
    clear_memory(*tracer);
    tracer->extensions = make_extensions(board);
    return tracer;
}

void clear_memory(Tracer& tracer)
{
    std::array<bool, kBusKinds> taken{};
    for (Target& target : tracer.targets) {
        // Starting from a fresh Target also drops the run, the trace and the options. The first
        // target of each bus kind becomes configured: of two with kind 1, the first finds false in
        // taken and gets true, the second gets false. Kinds count from 1.
        target = {target.id, target.model,
                  !std::exchange(taken.at(model_entry(target.id).bus_kind - 1), true)};
        target.setup = default_setup(tracer.board, target);
        target.stored = {target.setup};
    }
    tracer.current = 0;
}

void restart(Tracer& tracer)
{
    // Setups, stored setups and options survive. The state is set directly, not by set_state, so
    // no status report is queued.
    for (Target& target : tracer.targets) {
        target.acquisition.reset();
        target.trace.reset();
        target.state = SamplingState::NotRunning;
    }
    requeue_interrupted(tracer.link);
    // Follows requeue_interrupted, so that nothing it may put in the queue outlives the restart.
    tracer.link.queue.clear();
    tracer.incoming_setup.clear();
    tracer.firmware.self_test = {};
    tracer.firmware.terminal_line.clear();
    ++tracer.firmware.resets;
    tracer.extensions = make_extensions(tracer.board);
}

void press_reset(Tracer& tracer)
{
    restart(tracer);
    // Without a boot time the board starts up within this call, with no wait for the next advance.
    if (tracer.options.boot_time > Time{})
        boot(tracer, tracer.now + tracer.options.boot_time);
    else
        start_up(tracer);
}

void press_reset_without_boot(Tracer& tracer)
{
    restart(tracer);
    start_up(tracer);
}

void receive_bytes(Tracer& tracer, ByteView bytes, Time now)
{
    tracer.now = now;
    for (const std::uint8_t byte : cross_line(tracer.faults, Direction::ToTracer, bytes))
        hear(tracer, byte);
}

Bytes advance(Tracer& tracer, Time now)
{
    tracer.now = now;
    // Goes before the test of the listener, so that a board which finishes booting here runs its
    // firmware in the same call.
    continue_boot_monitor(tracer);
    if (tracer.firmware.listener == Listener::Packets)
        run_firmware(tracer);
    // Emptying the output as it is taken delivers each byte once; bytes lost to silence are not
    // kept for later.
    return cross_line(tracer.faults, Direction::FromTracer, std::exchange(tracer.link.output, {}));
}

std::optional<Time> next_wake(const Tracer& tracer)
{
    if (!tracer.link.output.empty())
        return tracer.now;
    const Firmware& firmware = tracer.firmware;
    // run_firmware rests in this state, so its due times must not count: they would stay in the
    // past and keep the caller from sleeping.
    if (firmware.listener != Listener::Packets)
        return boot_monitor_due(tracer);
    // Whatever run_firmware does by time has to be included here, or the caller sleeps past it.
    std::optional<Time> due = earliest({boot_monitor_due(tracer), next_transmission(tracer.link),
                                        firmware.self_test.next_at, firmware.clock.alarm_at});
    for (const Target& target : tracer.targets)
        if (target.acquisition)
            due = earliest({due, target.acquisition->due});
    for (const auto& extension : tracer.extensions)
        due = earliest({due, extension->next_wake()});
    return due;
}

void handle_request(Tracer& tracer, const Packet& request)
{
    // Extensions come first, so one can take over a request that the tables also know.
    for (const auto& extension : tracer.extensions)
        if (extension->handle(tracer, request))
            return;
    const Request* known = find_request(request.type);
    if (!known)
        return send_error(tracer, Error::BadRequest);
    // Tested before the call, so a handler with needs_target may rely on current_target.
    if (known->needs_target && !current_target(tracer))
        return send_error(tracer, Error::NoTarget);
    ByteReader data(request.data);
    known->handle(tracer, data);
    // The handler has already run by now, so one that must not act on short data has to check the
    // reader itself.
    if (!data.ok())
        send_error(tracer, Error::BadRequest);
}

void enqueue(Tracer& tracer, Outgoing outgoing)
{
    // Tampering comes before the cut, so it cannot make a packet too long, and before on_sent,
    // which therefore sees the final packet.
    if (tracer.faults.tamper)
        tracer.faults.tamper(outgoing.packet);
    outgoing.packet.data.resize(std::min(outgoing.packet.data.size(), kMaxPacketData));
    if (tracer.link.queue.size() == kLongestQueue)
        tracer.link.queue.pop_front();
    if (tracer.on_sent)
        tracer.on_sent(outgoing.packet);
    tracer.link.queue.push_back(std::move(outgoing));
}

void send(Tracer& tracer, Packet packet)
{
    enqueue(tracer, {std::move(packet)});
}

void send_stream(Tracer& tracer, std::vector<Packet> packets)
{
    for (Packet& packet : packets) {
        // A lone packet is not marked as part of a stream. Of three, all are marked and only the
        // first opens it.
        const bool opens = &packet == &packets.front();
        enqueue(tracer, {std::move(packet), packets.size() > 1, opens});
    }
}

void send_error(Tracer& tracer, Error error)
{
    send(tracer, {type::kError, {static_cast<std::uint8_t>(error)}});
}

std::size_t backlog(const Tracer& tracer)
{
    // Counts the packet being sent as well, so 0 means that the link has nothing left to send.
    return tracer.link.queue.size() + (tracer.link.sending ? 1 : 0);
}

Target* current_target(Tracer& tracer)
{
    return tracer.current < tracer.targets.size() ? &tracer.targets[tracer.current] : nullptr;
}

Target* find_target(Tracer& tracer, ModelId id)
{
    const auto found = std::ranges::find(tracer.targets, id, &Target::id);
    return found == tracer.targets.end() ? nullptr : &*found;
}

Bytes sampling_status(const Tracer& tracer)
{
    // Kinds without a configured target keep 0, which is SamplingState::Absent.
    Bytes status(kBusKinds);
    for (const Target& target : tracer.targets)
        if (target.configured)
            status[model_entry(target.id).bus_kind - 1] = static_cast<std::uint8_t>(target.state);
    return status;
}

void set_state(Tracer& tracer, Target& target, SamplingState state)
{
    // Statistics use the same hardware.
    if (state != SamplingState::WaitingForTrigger && state != SamplingState::TriggerFound)
        target.acquisition.reset();
    // The new state is stored before the status is built, so the report contains it. Setting the
    // same state again sends nothing.
    if (std::exchange(target.state, state) != state)
        send(tracer, {type::kStatusReport, sampling_status(tracer)});
}

Traffic open_traffic(const Tracer& tracer, const Target& target)
{
    // The first target decides on the wide bus even for traffic of another, so the board must have
    // at least one. Equal seeds and run numbers give equal traffic.
    const Target& main = tracer.targets.front();
    return {.bus = model_entry(target.id).bus,
            .random = {Random{tracer.options.seed}.next() + tracer.runs},
            .script = tracer.script,
            .clock = bus_clock(tracer.board),
            .wide = is_pci_state_model(main.id) && (main.setup.options & kOptionWideBus) != 0};
}

void inject_cycle(Tracer& tracer, const BusCycle& cycle)
{
    constexpr std::size_t kMostWaiting = 1 << 18;
    for (Target& target : tracer.targets) {
        // Only runs on the first target's bus get the cycle, whereas the extensions see it even
        // when nothing runs.
        if (!target.acquisition || model_entry(target.id).bus != model_entry(tracer.targets.front().id).bus)
            continue;
        // Beyond 262,144 waiting cycles, new ones are dropped for that run.
        if (target.acquisition->traffic.injected.size() < kMostWaiting)
            target.acquisition->traffic.injected.push_back(cycle);
        // Makes the run due at once, so the next advance takes up the cycle.
        target.acquisition->due = tracer.now;
    }
    for (const auto& extension : tracer.extensions)
        extension->on_injected(tracer, cycle);
}

} // namespace tracova::sim
