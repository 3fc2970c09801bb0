/*
 * Runs the link code against a simulated tracer: a port that the link opens is a Wire, which
 * passes bytes to the simulator and collects its replies as the clock moves on. The link's events
 * become lists and counters that a test can read. A board is plugged in first, which drops the
 * former connection; then connect opens the link, and pump or acquire keeps it running. Coming on
 * line fills a setup record per selected target, and going off line drops those records.
 */
#include "link_fixture.h"

#include "link/setup_transfer.h"
#include "link/targets.h"
#include "link/tracer_status.h"

namespace tracova {

// Looks up the fixture's tracer at each call, so the same Wire follows a change of board.
class LinkTest::Wire : public SerialLine {
public:
    explicit Wire(LinkTest& test) : test_(test) {}

    Bytes receive(Milliseconds patience) override
    {
        const Milliseconds end = clock_now() + patience;
        while (true) {
            Bytes bytes = sim::advance(*test_.tracer, clock_now());
            if (!bytes.empty() || clock_now() >= end) {
                // Bytes take time, or an endless exchange would never meet a time limit.
                clock_sleep(Milliseconds(bytes.empty() ? 0 : 1));
                return bytes;
            }
            // The wait ends at the simulator's next event or at the time limit. Rounding up and
            // the minimum of 1 ms make each turn move the clock, so the loop ends. With the limit
            // 50 ms off and an event due in 3.2 ms, it sleeps 4 ms.
            const auto wake = std::chrono::ceil<Milliseconds>(sim::next_wake(*test_.tracer).value_or(end));
            clock_sleep(std::clamp(wake, clock_now() + Milliseconds(1), end) - clock_now());
        }
    }

    void send(ByteView bytes) override { sim::receive_bytes(*test_.tracer, bytes, clock_now()); }

    bool set_speed(int baud) override
    {
        test_.port_speed_set = baud;
        return true;
    }

private:
    LinkTest& test_;
};

LinkTest::LinkTest()
{
    write_comm_settings({.port = 1});
    set_port_opener([this](int) { return OpenedLine{std::make_unique<Wire>(*this)}; });
    link_events().message_box = [this](Msg number) { boxes.push_back(number); };
    link_events().tracer_error = [this](Msg number) { boxes.push_back(number); };
    link_events().status_message = [this](Msg number) { status_messages.push_back(number); };
    link_events().ask_reconnect = [this](LinkFault fault) {
        faults.push_back(fault);
        return true;
    };
    link_events().on_line = [this] { open_current_setups(); };
    link_events().off_line = [this] {
        ++times_off_line;
        close_current_setups();
    };
    plug_in("vme");
}

LinkTest::~LinkTest()
{
    // The handlers capture this fixture, so they go before exit_comm can raise an event. The
    // members, the tracer among them, still exist while the link closes.
    link_events() = {};
    link_events() = {};
    exit_comm();
    init_event_mgr();
    set_port_opener({});
}

void LinkTest::plug_in(const sim::Board& board, sim::Options options)
{
    exit_comm();
    close_current_setups();
    init_event_mgr();
    // The link is closed by now, so nothing is exchanged with the old tracer while it is replaced.
    // The handler belongs to the tracer object and has to be set again. The on-line and off-line
    // counters, faults and status messages carry on from the former board.
    tracer = std::move(*sim::make_tracer(board, options));
    tracer->on_received = [this](const sim::Packet& request) { requests.push_back(request); };
    requests.clear();
    boxes.clear();
}

void LinkTest::plug_in(std::string_view board, sim::Options options)
{
    plug_in(*sim::find_board(board), options);
}

bool LinkTest::connect()
{
    // The on_line event raises the counter, so a link that was on line before does not pass for a
    // new connection.
    const int before = times_on_line;
    init_comm();
    comm_event_mgr();
    return times_on_line > before;
}

void LinkTest::pump(Milliseconds duration)
{
    for (const Milliseconds end = clock_now() + duration; clock_now() < end; comm_event_mgr())
        comm_event_wait(kTick);
}

Msg LinkTest::acquire(ModelId model)
{
    if (const Msg error = run(model); error != Msg::None)
        return error;
    // Gives up after 300 rounds of 100 ms, which is 30 seconds on the test's clock.
    for (int round = 0; round < 300; ++round) {
        pump(Milliseconds(100));
        if (check_targetstate(model) == SamplingState::TraceCompleted)
            return Msg::None;
    }
    return Msg::MissingReply;
}

std::unique_ptr<WindowHub> LinkTest::trace_window(ModelId model)
{
    auto hub = windowhub_create();
    hub->kind = WindowKind::List;
    hub->trace->name = kTracerSource;
    hub->trace->model = connect_model(model);
    return hub;
}

SerialPort LinkTest::raw_port()
{
    return SerialPort(std::make_unique<Wire>(*this));
}

void LinkTest::answer(TracerCommand request, std::vector<sim::Packet> replies)
{
    // There is one intercept, so a second call replaces the first. The replies are captured by
    // copy and serve any number of requests.
    tracer->faults.intercept = [=](sim::Tracer& self, const sim::Packet& asked) {
        if (TracerCommand{asked.type} != request)
            return false;
        for (const sim::Packet& reply : replies)
            sim::send(self, reply);
        return true;
    };
}

std::vector<Bytes> LinkTest::received(TracerCommand type)
{
    // What did not go out was not received, which is what the caller asks.
    ignore(drain_output());
    std::vector<Bytes> found;
    for (const sim::Packet& request : requests)
        if (TracerCommand{request.type} == type)
            found.push_back(request.data);
    return found;
}

void LinkTest::open_current_setups()
{
    ++times_on_line;
    select_configured_targets();
    for (const ModelId model : get_selmodelidx()) {
        auto hub = windowhub_create();
        if (model == kNoTarget || set_current_target(model) != Msg::None ||
            get_setup(*hub, kRunSetupSlot) != Msg::None)
            continue;
        hub->trace->setup->columns = hub->trace->model->setup_columns[0];
        hub->trace->setup->columns_other = hub->trace->model->setup_columns[1];
        // The model's entry only borrows the record; the map owns it. The entry is switched before
        // the map lets go of an earlier record for the same model.
        model_info(model).current_setup = hub.get();
        current_setups[model] = std::move(hub);
    }
}

void LinkTest::close_current_setups()
{
    // The borrowed pointers are cleared first, or they would dangle once the map frees the
    // records.
    for (ModelInfo& entry : get_all_models_info())
        entry.current_setup = nullptr;
    current_setups.clear();
}

} // namespace tracova
