// The whole program under a flood of statistics packets, with the four graphs of the PCI profile open.

#include "figure.h"
#include "support/fresh_link.h"

#include "rig/app.h"
#include "simulator/monitors/statistics.h"

#include <fstream>
#include <thread>

using namespace tracova;

namespace {

constexpr unsigned kBaud = 38'400;

/// Well over the number of packet buffers, so that a program that falls behind runs out of them.
constexpr int kWarmUpPackets = 200;
constexpr int kPackets = 1000;

double resident_pages(const App& app)
{
    double size = 0;
    double resident = 0;
    std::ifstream(fmt::format("/proc/{}/statm", app.process_id())) >> size >> resident;
    return resident;
}

void flood(App& app, int packets)
{
    sim::Random random;
    for (int i = 0; i < packets; ++i) {
        sim::Counters counters{};
        std::ranges::generate(counters, [&] { return random.below(5000); });
        app.tracer().report(sim::counters_report(counters));
    }
    while (app.tracer().with([](sim::Tracer& tracer) { return sim::backlog(tracer); }) > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

} // namespace

int main()
{
    const tracova::FreshLink link;
    App app(Launch{.board = "pci", .options = {.baud = kBaud}});
    app.choose({"Statistics"});
    app.choose({"Function", "Bus Profile"});
    app.choose({"Session", "Run"});
    app.tracer().wait_for(sim::type::kRunStatistics);

    flood(app, kWarmUpPackets);
    const double before = resident_pages(app);
    flood(app, kPackets);
    const auto busy = app.tracer().with([](sim::Tracer& tracer) { return tracer.link.busy_answers; });

    print_figure("statistics back to back at 38,400 baud, four graphs: BUSY answers",
                 static_cast<double>(busy), Limit::AtMost, 0);
    print_figure("the same: memory after 1000 more packets / memory before", resident_pages(app) / before,
                 Limit::AtMost, 1.01);
}
