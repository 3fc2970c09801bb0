/*
 * Connects the exerciser's machine to the tracer. A request or a wake-up lets the machine run one
 * slice, whose bus cycles are injected into the tracer before the machine's packets are sent.
 * While a command runs, wake-ups follow the slice interval; otherwise they serve the periodic
 * status packet, if that is on.
 */
#include "simulator/exerciser/exercisers.h"
#include "simulator/exerciser/vme_machine.h"
#include "simulator/tracer.h"

#include <utility>

namespace tracova::sim {
namespace {

constexpr std::uint8_t kBoardStatus = 0xC5;
constexpr std::uint8_t kSwitchBoardStatus = 0xD3;

constexpr Time kSliceInterval = std::chrono::milliseconds(2);
constexpr Time kStatusInterval = std::chrono::seconds(1);

/// 5.02 V and 38 degrees Celsius, without alarm.
Packet board_status()
{
    ByteWriter out{{0}};
    for (const int value : {5, 2, 38, 100, 0})
        out.be(static_cast<std::int16_t>(value));
    return {kBoardStatus, out.bytes};
}

class VmeExerciser : public Extension {
public:
    explicit VmeExerciser(bool has_sensors) : has_sensors_(has_sensors), reports_status_(has_sensors) {}

    bool handle(Tracer& tracer, const Packet& request) override
    {
        // Without sensors the request is accepted but cannot turn the status on.
        if (request.type == kSwitchBoardStatus)
            reports_status_ = has_sensors_ && ByteReader(request.data).u8() != 0;
        else if (!machine_.handle(request))
            return false;
        work(tracer);
        return true;
    }

    std::optional<Time> next_wake() const override
    {
        // The slice time hides the status time here, but `wake` checks both, so a due status goes
        // out with the next slice.
        if (machine_.running())
            return next_slice_;
        return reports_status_ ? std::optional(next_status_) : std::nullopt;
    }

    void wake(Tracer& tracer) override
    {
        work(tracer);
        if (!reports_status_ || tracer.now < next_status_)
            return;
        // With packets still queued the status is dropped, not postponed, since the next time
        // moves on regardless.
        if (backlog(tracer) == 0)
            send(tracer, board_status());
        next_status_ = tracer.now + kStatusInterval;
    }

private:
    void work(Tracer& tracer)
    {
        machine_.run_slice();
        for (const BusCycle& cycle : machine_.take_cycles())
            inject_cycle(tracer, cycle);
        for (Packet& packet : std::exchange(machine_.output, {}))
            send(tracer, std::move(packet));
        next_slice_ = tracer.now + kSliceInterval;
    }

    VmeMachine machine_;
    bool has_sensors_;
    bool reports_status_;
    Time next_slice_{};
    Time next_status_ = kStatusInterval;
};

} // namespace

std::unique_ptr<Extension> make_vme_exerciser(const Board& board)
{
    return std::make_unique<VmeExerciser>((board.option_flags & option::kVmeStimuli) == 0);
}

} // namespace tracova::sim
