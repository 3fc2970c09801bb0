#pragma once

#include "records/model_record.h"
#include "simulator/acquisition/setup.h"
#include "simulator/boards.h"

#include <memory>
#include <optional>

namespace tracova::sim {

struct Acquisition;

constexpr std::size_t kMaxStoredSetups = 20;

enum class SamplingState : std::uint8_t {
    Absent,
    NotRunning,
    WaitingForTrigger,
    TriggerFound,
    Halted,
    Completed,
    Statistics,
    Counting,
};

/// Sampling options that the tracer keeps outside the setup.
struct StateOptions {
    bool extended_tags = false;
    bool stretch_requests = true;
    bool stretch_interrupts = true;
};

/// The contents of the trace memory after a run.
struct Trace {
    Setup setup;
    std::vector<Sample> samples;
    /// For each sample, the sum of the time tags since the trigger or, without one, since the last sample.
    std::vector<BusTime> times;
    std::optional<std::size_t> trigger;
    bool long_mantissa = false;
};

/// One analyzer of the board.
struct Target {
    ModelId id = ModelId::Dummy;
    std::shared_ptr<const ModelRecord> model;
    bool configured = false;
    SamplingState state = SamplingState::NotRunning;
    Setup setup;                ///< What the next run uses.
    bool setup_damaged = false; ///< The last one sent was refused, so a run would use the wrong one.
    std::vector<Setup> stored;
    StateOptions options;
    std::uint16_t trigger_out = 0;
    std::uint8_t trigger_in = 0;
    std::shared_ptr<Acquisition> acquisition; ///< Null unless it runs.
    std::optional<Trace> trace;
};

/// The setup that a target has when it leaves the factory: store everything, trigger at once.
Setup default_setup(const Board& board, const Target& target);

/// True for the timing boards, which have no time tags.
bool samples_only_timing(const Target& target);

/// The period of the PCI clock.
BusTime bus_clock(const Board& board);

/// Connects the target to its bus, with the options of `setup`.
Sampler make_sampler(const Board& board, const Target& target, const Setup& setup);

/// The period of the target's own clock: the PCI clock, the fixed rate of a PCI timing board, or the time-tag
/// tick.
BusTime clock_period(const Board& board, const Target& target);

/// The time between samples in timing or clock mode at a speed index.
BusTime sample_period(const Board& board, const Target& target, std::uint8_t speed);

} // namespace tracova::sim
