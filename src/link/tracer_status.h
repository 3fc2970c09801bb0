#pragma once

#include "records/model_catalogue.h"
#include "records/tracer_config.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tracova {

/// What one target is doing. The tracer may report other values.
enum class SamplingState : std::uint8_t {
    OffLine,
    NotRunning,
    WaitingForTrigger,
    TriggerFound,
    Halted,
    TraceCompleted,
    StatisticsMode,
    Counting,
};

/// The state of each bus kind's target, by `bus_index`.
using TracerStatus = std::array<SamplingState, kBusKindCount>;

/// The states last reported; all `OffLine` while the tracer is.
const TracerStatus& get_status_info();

/// Stores the states of a report. States that it lacks, and always the sixth, become `OffLine`.
void set_status_info(std::span<const std::uint8_t> report);

/// The name of a state; empty for an unknown one.
std::string_view sampling_state_text(SamplingState state);

/// True when the tracer is off line or reports no target.
bool check_offline_or_notargets();

/// True while any target acquires, counts or gathers statistics.
bool check_tracerrunning();

/// True while any target counts or gathers statistics.
bool check_statrunning();

/// The state of a model's target; `Counting` during its statistics run.
SamplingState check_targetstate(ModelId model);

/// The marks of the targets that have a statistics run.
void set_runflag(BusKind kind);
void reset_runflag(BusKind kind);
bool statistics_running(BusKind kind);

/// Notes that the tracer has been put to other use, so that a halted statistics run cannot go on.
void set_stat_cant_cont(bool cannot_continue = true);
bool stat_cant_cont();

/// True while `selftest_tracer` runs.
bool check_tracerselftest();

/// False while the PCI timing board reports that it is too hot.
bool krn752_checktempstatusinfo();

/// True for the models on that board.
constexpr bool has_temperature_alarm(ModelId model)
{
    return model == ModelId::Pci620A || model == ModelId::Pci620B;
}

} // namespace tracova
