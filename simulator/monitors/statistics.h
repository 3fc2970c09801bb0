#pragma once

#include "simulator/acquisition/sequencer.h"
#include "simulator/extension.h"
#include "simulator/monitors/meter.h"

namespace tracova::sim {

namespace type {
constexpr std::uint8_t kExitStatistics = 0x31;
constexpr std::uint8_t kRunStatistics = 0x32;
constexpr std::uint8_t kContinueStatistics = 0x33;
constexpr std::uint8_t kHaltStatistics = 0x34;
constexpr std::uint8_t kCounters = 0xA3;
} // namespace type

/// The report that carries these counters. A test sends it to show exact values.
Packet counters_report(const Counters& counters);

/// Measures the traffic that the current target would trace, and reports once in each interval.
class Statistics : public Extension {
public:
    bool handle(Tracer& tracer, const Packet& request) override;
    std::optional<Time> next_wake() const override { return due_; }
    void wake(Tracer& tracer) override;
    void on_injected(Tracer& tracer, const BusCycle& cycle) override;

    /// Cleared by a test that wants to see only the counters that it sends itself.
    bool reporting = true;

private:
    struct Run {
        ModelId target;
        Meter meter;
        Traffic traffic;
        std::optional<Sequencer> awaited_trigger = {};
        BusTime waited{};
        std::optional<Counters> counting = {}; ///< What the interval under way will report.
    };

    void start(Tracer& tracer);
    void resume(Tracer& tracer);
    void halt(Tracer& tracer);
    static bool find_trigger(Run& run);

    std::optional<Run> run_;
    std::optional<Time> due_; ///< Not set while halted.
};

} // namespace tracova::sim
