#pragma once

#include "link/comm.h"
#include "link/connection.h"
#include "link/link_events.h"
#include "link/requests.h"
#include "platform/system/comm_pump.h"
#include "platform/system/serial_port.h"
#include "records/sample_buffer.h"
#include "records/trace_info.h"
#include "records/window_hub.h"
#include "simulator/tracer.h"
#include "support/fresh_link.h"
#include "support/scratch.h"

#include <gmock/gmock.h>

#include <map>

namespace tracova {

/// The link, without any window, wired straight to a simulated tracer. Time passes only in waits.
class LinkTest : public testing::Test {
protected:
    LinkTest();
    ~LinkTest() override;

    /// Puts a board, fresh from its box, at the end of COM1 and forgets the last connection.
    void plug_in(const sim::Board& board, sim::Options options = {.depth = 1024});
    void plug_in(std::string_view board, sim::Options options = {.depth = 1024});

    /// Opens the link and runs one pass of its pump. Tells whether the tracer came on line.
    bool connect();

    /// Runs the pump as the main loop does.
    void pump(Milliseconds duration);

    /// Runs a target until its trace is complete.
    Msg acquire(ModelId model);

    /// The record of a window on the tracer's trace of a model.
    static std::unique_ptr<WindowHub> trace_window(ModelId model);

    /// A port of the tracer's that the link does not serve.
    SerialPort raw_port();

    /// Has every later request of a type answered by these packets.
    void answer(TracerCommand request, std::vector<sim::Packet> replies);

    /// The data of the packets of a type that the tracer has received.
    std::vector<Bytes> received(TracerCommand type);

    FreshLink link;
    Scratch scratch;
    FakeClock clock;
    std::unique_ptr<sim::Tracer> tracer;
    std::vector<sim::Packet> requests;
    std::map<ModelId, std::unique_ptr<WindowHub>> current_setups;
    std::vector<Msg> boxes;
    std::vector<Msg> status_messages;
    std::vector<LinkFault> faults;
    int times_on_line = 0;
    int times_off_line = 0;
    int port_speed_set = 0;

private:
    class Wire;
    void open_current_setups();
    void close_current_setups();
};

inline sim::Packet packet(TracerCommand type, Bytes data = {})
{
    return {static_cast<std::uint8_t>(type), std::move(data)};
}

} // namespace tracova
