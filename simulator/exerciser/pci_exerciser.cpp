#include "simulator/exerciser/exercisers.h"
#include "simulator/exerciser/pci_interpreter.h"
#include "simulator/tracer.h"

#include <utility>

namespace tracova::sim {
namespace {

constexpr Time kSliceInterval = std::chrono::milliseconds(2);

/// A job that prints stays this many packets ahead of the line, so that it can still be aborted.
constexpr std::size_t kMostPacketsAhead = 16;

class PciExerciser : public Extension {
public:
    bool handle(Tracer& tracer, const Packet& request) override
    {
        if (request.type == kConsolePacket)
            take_console_input(session_, ByteReader(request.data).c_string());
        else if (request.type == type::kSystemReset)
            reset_pci_session(session_);
        else
            return false;
        wake(tracer);
        return true;
    }

    std::optional<Time> next_wake() const override
    {
        return session_.job || session_.dma ? std::optional(next_slice_) : std::nullopt;
    }

    void wake(Tracer& tracer) override
    {
        if (session_.dma && !session_.dma())
            session_.dma = {};
        flush(tracer);
        while (session_.job && backlog(tracer) < kMostPacketsAhead) {
            if (!session_.job())
                session_.job = {};
            if (!flush(tracer))
                break;
        }
        next_slice_ = tracer.now + kSliceInterval;
    }

private:
    /// Tells whether there was anything to send.
    bool flush(Tracer& tracer)
    {
        for (const BusCycle& cycle : std::exchange(session_.bus.cycles, {}))
            inject_cycle(tracer, cycle);
        const std::vector<Packet> packets = std::exchange(session_.output, {});
        for (const Packet& packet : packets)
            send(tracer, packet);
        return !packets.empty();
    }

    PciSession session_;
    Time next_slice_{};
};

} // namespace

std::unique_ptr<Extension> make_pci_exerciser()
{
    return std::make_unique<PciExerciser>();
}

} // namespace tracova::sim
