#pragma once

#include "simulator/bus/traffic.h"
#include "simulator/extension.h"

namespace tracova::sim {

namespace type {
constexpr std::uint8_t kAskViolations = 0x41;
constexpr std::uint8_t kAskViolationMask = 0x42;
constexpr std::uint8_t kAskMonitorModes = 0x43;
constexpr std::uint8_t kEnableMonitor = 0x44;
constexpr std::uint8_t kDisableMonitor = 0x45;
constexpr std::uint8_t kClearViolations = 0x46;
constexpr std::uint8_t kViolationReport = 0xB8;
constexpr std::uint8_t kViolations = 0xB9;
constexpr std::uint8_t kViolationMask = 0xBA;
constexpr std::uint8_t kMonitorModes = 0xBB;
} // namespace type

/// Whether the board carries a violation monitor.
bool has_violation_monitor(const Board& board);

/// A monitor board. Its bus breaks one of the rules every few seconds.
class ViolationMonitor : public Extension {
public:
    explicit ViolationMonitor(const Board& board);

    bool handle(Tracer& tracer, const Packet& request) override;
    std::optional<Time> next_wake() const override;
    void wake(Tracer& tracer) override;
    void on_run(Tracer& tracer, Target& target) override;

    /// Breaks the rule with this status bit, numbered as in the board's rule table.
    void violate(Tracer& tracer, int bit);

    /// Cleared by a test that wants no violations but its own.
    bool spontaneous = true;

private:
    /// Bit n stands for rule n; only the wire has the board's own order.
    using Bits = std::uint64_t;

    Bytes to_wire(Bits bits) const;
    Bits unmasked(Bits violations) const;
    void set_latch(Tracer& tracer, Bits latch);
    bool take_setting(Tracer& tracer, const Packet& request);

    Bits rules_ = 0;
    bool pci_ = false;
    bool reversed_ = false;

    Bits latch_ = 0;
    Bits mask_ = 0;
    bool enabled_ = false;
    bool manual_clear_ = true;
    bool clear_on_run_ = false;
    bool lock_on_first_ = false;
    bool black_cockpit_ = false;

    Random random_;
    Time next_violation_{};
    std::optional<Time> automatic_clear_;
};

} // namespace tracova::sim
