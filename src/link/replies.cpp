#include "link/replies.h"

#include "link/link.h"
#include "link/link_events.h"
#include "link/reports.h"
#include "link/requests.h"
#include "link/wire/protocol.h"
#include "link/wire/queues.h"
#include "link/wire/watchdog.h"
#include "platform/system/comm_pump.h"

#include <algorithm>

namespace tracova {
namespace {

/// The tracer's error when it holds no trace to work in.
constexpr std::uint8_t kNoTraceError = 24;

std::vector<TracerCommand>& awaited()
{
    return the_link().awaited;
}

class Awaiting {
public:
    explicit Awaiting(TracerCommand type) { awaited().push_back(type); }
    ~Awaiting() { awaited().pop_back(); }
    Awaiting(const Awaiting&) = delete;
    Awaiting& operator=(const Awaiting&) = delete;
};

/// The next packet that is not meant for one of the `outer` waits. The tracer answers in the order
/// of the requests, so the first packet of an outer wait's type, or an error before it, is theirs.
PacketPtr receive_unclaimed(const std::vector<TracerCommand>& outer, TracerCommand own_type)
{
    std::vector<TracerCommand> unanswered = outer;
    return receive([&](TracerCommand type) {
        const auto claim =
            type == TracerCommand::Error ? unanswered.begin() : std::ranges::find(unanswered, type);
        if (claim != unanswered.end()) {
            unanswered.erase(claim);
            return false;
        }
        return type == own_type || std::ranges::find(outer, type) == outer.end();
    });
}

/// Waits for a packet. `idle` runs whenever none has arrived, and may end the wait with an error.
Result<PacketPtr> await(TracerCommand type, std::optional<Milliseconds> patience,
                        const std::function<Msg()>& idle)
{
    const std::vector<TracerCommand> outer = awaited();
    const Awaiting awaiting(type);
    const unsigned outages = outage_count();
    // Reports that arrive meanwhile, such as those of running statistics, say nothing of this answer.
    const Milliseconds began = clock_now();
    while (tracer_reachable() && outage_count() == outages) {
        if (PacketPtr packet = receive_unclaimed(outer, type)) {
            if (packet->type == type)
                return packet;
            if (packet->type == TracerCommand::Error)
                return !packet->data.empty() && packet->data[0] == kNoTraceError ? Msg::TraceLost
                                                                                 : Msg::MissingReply;
            dispatch_packet(*packet);
        } else if (patience && clock_now() - began > *patience) {
            return Msg::MissingReply;
        } else if (const Msg error = idle(); error != Msg::None) {
            return error;
        }
    }
    return Msg::TracerOffLine;
}

Msg serve_link()
{
    comm_event_wait(kWatchdogInterval);
    return Msg::None;
}

} // namespace

Result<PacketPtr> wait_for_answer(TracerCommand type)
{
    return await(type, std::nullopt, serve_link);
}

Result<PacketPtr> wait_for_prompt_answer(TracerCommand type)
{
    return await(type, kReplyPatience, serve_link);
}

Result<PacketPtr> wait_for_answer_count(TracerCommand type, int limit)
{
    const Milliseconds end = clock_now() + limit * kTick;
    return await(type, std::nullopt, [end] {
        if (clock_now() > end)
            return Msg::MissingReply;
        link_events().user_events();
        comm_event_wait(kTick);
        return Msg::None;
    });
}

Result<PacketPtr> wait_for_answer2(TracerCommand type, const CancelToken& cancel,
                                   std::optional<Milliseconds> patience)
{
    return await(type, patience, [&cancel] {
        comm_event_wait(kTick);
        link_events().user_events();
        return cancel.cancelled ? Msg::Cancelled : Msg::None;
    });
}

void discard_until_quiet(TracerCommand type, Milliseconds quiet)
{
    Milliseconds end = clock_now() + quiet;
    const auto idle = [&end, quiet] {
        // A packet on its way may be one more of them, however long a slow line takes to bring it.
        if (!protocol_idle())
            end = clock_now() + quiet;
        if (clock_now() > end)
            return Msg::MissingReply;
        comm_event_wait(kTick);
        return Msg::None;
    };
    while (await(type, std::nullopt, idle))
        end = clock_now() + quiet;
}

Result<PacketPtr> check_if_answer(TracerCommand type)
{
    if (!tracer_reachable())
        return Msg::TracerOffLine;
    PacketPtr packet = receive_unclaimed(awaited(), type);
    if (packet && !dispatch_packet(*packet) && packet->type == type)
        return packet;
    return Msg::MissingReply;
}

void poll_link()
{
    while (tracer_reachable()) {
        const PacketPtr packet = receive_unclaimed(awaited(), TracerCommand::None);
        if (!packet)
            break;
        dispatch_packet(*packet);
    }
}

void drop_unclaimed(TracerCommand type)
{
    if (std::ranges::find(awaited(), type) == awaited().end())
        while (get_next_input_packet(type)) {
        }
}

bool awaiting_answer()
{
    return !awaited().empty();
}

} // namespace tracova
