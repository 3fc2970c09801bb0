// The input is what arrives on the line, in bursts, while the program has packets of its own to send.

#include "link/comm.h"
#include "link/wire/comm_status.h"
#include "link/wire/port.h"
#include "link/wire/protocol.h"
#include "link/wire/queues.h"
#include "platform/system/comm_pump.h"
#include "support/fresh_link.h"
#include "support/scratch.h"

#include <cstdlib>

using namespace tracova;

namespace {

/// Each burst is a count and that many bytes; a count of 0 is a silence that wakes the watchdog.
struct FuzzedLine : SerialLine {
    explicit FuzzedLine(ByteReader& bursts) : in(bursts) {}

    Bytes receive(Milliseconds patience) override
    {
        const ByteView burst = patience.count() == 0 ? ByteView() : in.take(in.u8());
        clock_sleep(burst.empty() ? patience : Milliseconds(0));
        return {burst.begin(), burst.end()};
    }

    void send(ByteView) override {}

    ByteReader& in;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tracova::FreshLink link;
    FakeClock clock;
    ByteReader in({data, size});
    set_port_opener([&](int) { return OpenedLine{std::make_unique<FuzzedLine>(in)}; });
    init_buf_system();
    init_queues();
    init_receive();
    init_hw(1, 38400);
    for (const auto type : {TracerCommand::Run, TracerCommand::CommSettings, TracerCommand::TerminalText})
        xsend(create_buf(type));

    while (in.ok())
        comm_event_wait(Milliseconds(1000));
    while (const PacketPtr packet = receive([](TracerCommand) { return true; }))
        if (packet->data.size() > kMaxPacketData)
            std::abort();
    exit_comm();
    return 0;
}
