#pragma once

#include "records/result.h"
#include "simulator/bus/traffic.h"
#include "simulator/extension.h"
#include "simulator/faults.h"
#include "simulator/firmware/firmware.h"
#include "simulator/target.h"
#include "simulator/wire/link_end.h"

#include <ctime>

namespace tracova::sim {

constexpr std::size_t kDefaultDepth = 65'536;
constexpr std::size_t kMaxDepth = 2'097'152;

struct Options {
    std::uint64_t seed = 1;
    std::size_t depth = kDefaultDepth; ///< Samples in each trace memory.
    bool raw_uploads = false;          ///< Send samples as they are, not in zlib blocks.
    unsigned baud = 0;                 ///< The pace of the served line; 0 for none.
    Time erase_time{};                 ///< How long the boot monitor takes to erase the flash.
    Time self_test_step = std::chrono::milliseconds(60); ///< Between two reports of the self test.
    Time boot_time = std::chrono::seconds(3); ///< How long the board is deaf and dumb after its reset button.
    std::time_t start_time = 0; ///< What the real-time clock shows at power-on, as if it were UTC.
};

/// A simulated analyzer: bytes in, bytes out, and no clock but the time it is given.
struct Tracer {
    Board board;
    Options options;
    Script script;
    Faults faults;
    /// Sees every packet that arrives, pings included.
    std::function<void(const Packet&)> on_received;
    /// Sees every packet queued for the program, as it will go on the line.
    std::function<void(const Packet&)> on_sent;

    Time now{};
    LinkEnd link;
    Firmware firmware;
    std::vector<Target> targets;
    std::size_t current = 0; ///< Index into `targets`.
    std::uint64_t runs = 0;  ///< Each run meets other traffic.
    Bytes incoming_setup;
    Bytes reported_slots; ///< The sequencer states as last reported.
    Time slots_reported_at{};
    std::vector<std::unique_ptr<Extension>> extensions;
};

/// Switches a board on. Fails when one of its model files cannot be read.
Result<std::unique_ptr<Tracer>> make_tracer(const Board& board, const Options& options = {});

// The line

/// Takes bytes from the program. Nothing is answered before `advance`.
void receive_bytes(Tracer& tracer, ByteView bytes, Time now);

/// Does what is due, a short stretch of each running acquisition included, and gives the bytes for the
/// program.
Bytes advance(Tracer& tracer, Time now);

/// When `advance` has more to do even if no byte arrives.
std::optional<Time> next_wake(const Tracer& tracer);

/// The reset button: traces are lost, and after the board's boot time the start-up prompt appears.
void press_reset(Tracer& tracer);
/// The same on a board that boots at once.
void press_reset_without_boot(Tracer& tracer);

// For request handlers, extensions and tests

/// Carries out a request as if it had come over the line.
void handle_request(Tracer& tracer, const Packet& request);

/// Queues a reply or a report. Data beyond `kMaxPacketData` is cut off.
void send(Tracer& tracer, Packet packet);
void send_stream(Tracer& tracer, std::vector<Packet> packets);
void send_error(Tracer& tracer, Error error);

/// How many packets wait for the line. Whoever reports periodically holds back while it is congested or
/// unplugged.
std::size_t backlog(const Tracer& tracer);

/// Null on a board without analyzers.
Target* current_target(Tracer& tracer);

/// Null when the board does not carry that model.
Target* find_target(Tracer& tracer, ModelId id);

/// Changes the target's state and reports the change.
void set_state(Tracer& tracer, Target& target, SamplingState state);

/// The traffic on the target's bus from the start of a run. Add one to `Tracer::runs` first to get fresh
/// traffic.
Traffic open_traffic(const Tracer& tracer, const Target& target);

/// Puts a cycle on the main bus now, where running acquisitions and the extensions see it.
void inject_cycle(Tracer& tracer, const BusCycle& cycle);

/// Null when the board does not carry that extension.
template <typename T>
T* find_extension(Tracer& tracer)
{
    for (const auto& extension : tracer.extensions)
        if (auto* found = dynamic_cast<T*>(extension.get()))
            return found;
    return nullptr;
}

} // namespace tracova::sim
