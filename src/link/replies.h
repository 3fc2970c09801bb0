#pragma once

#include "link/wire/packet.h"
#include "platform/system/clock.h"
#include "records/result.h"
#include "records/upload_query.h"

namespace tracova {

// Waiting for the tracer. Reports that arrive meanwhile go to their owners, packets that an outer
// wait awaits are kept for it, and all others are dropped. Every wait ends with `TracerOffLine`
// when the tracer is off line or the link is at fault, and with `MissingReply` when the tracer
// sends an error report, or `TraceLost` when that says that it holds no trace.

/// Waits, without a time limit and without user input, for a packet of the type.
Result<PacketPtr> wait_for_answer(TracerCommand type);

/// How long a tracer that answers pings may take over something that it owes at once.
inline constexpr Milliseconds kReplyPatience{60'000};

/// Like `wait_for_answer`, but gives up with `MissingReply` when the packet has not come within
/// `kReplyPatience`, as a bad line may have lost the request.
Result<PacketPtr> wait_for_prompt_answer(TracerCommand type);

/// Waits for at most `limit` ticks while the user interface runs; then `MissingReply`.
Result<PacketPtr> wait_for_answer_count(TracerCommand type, int limit);

/// Waits while the user interface runs, until that cancels the token; then `Cancelled`.
Result<PacketPtr> wait_for_answer2(TracerCommand type, const CancelToken& cancel,
                                   std::optional<Milliseconds> patience = {});

/// Drops the packets of a type as they arrive, until none has for the time `quiet`, nor begun to.
void discard_until_quiet(TracerCommand type, Milliseconds quiet);

/// Takes one received packet, if there is one; `MissingReply` unless it is of the type.
Result<PacketPtr> check_if_answer(TracerCommand type);

/// Hands the reports that have arrived to their owners, for dialogs that wait for the user.
void poll_link();

/// Drops the received packets of a type that nobody waits for.
void drop_unclaimed(TracerCommand type);

/// True while a command waits for the tracer.
bool awaiting_answer();

} // namespace tracova
