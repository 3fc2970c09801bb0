#pragma once

#include "records/event_record.h"
#include "records/index_list.h"
#include "records/model_id.h"
#include "records/seq_data.h"
#include "records/time_value.h"

#include <array>
#include <cstdint>
#include <string>

namespace tracova {

struct ModelRecord;

/// What a statistics run measures.
enum class StatFunction : std::uint8_t {
    EventCounting = 0,
    BusUtilization = 2,
    BusTransferRate = 3,
    PciProfile = 6,
};

/// Bits of `StatSettings::flags`.
inline constexpr std::uint32_t kStatCountedOnly = 0x1; ///< VMEbus: four bars instead of nine.
inline constexpr std::uint32_t kStatAccumulate = 0x2;
inline constexpr std::uint32_t kStatStartOnTrigger = 0x4;
inline constexpr std::uint32_t kStatSampleLimit = 0x8;    ///< Limited by `sample_k`, not by `seconds`.
inline constexpr std::uint32_t kStatTransfers = 0x2000;   ///< Set with the transfer rate and the profile.
inline constexpr std::uint32_t kStatMegabytes = 0x800000; ///< The rate is in MByte/s, not MXfer/s.

/// The statistics settings that go with one event list.
struct StatSettings {
    StatFunction function = StatFunction::EventCounting;
    std::uint32_t flags = 0;
    std::array<EventId, 8> counted{};
    std::uint8_t speed = 0;         ///< As `SeqData::speed`.
    SamplingModeFlags pci_mode = 0; ///< 0 transfer, 1 clock, 3 transfer details.
    std::int16_t sample_k = 64;     ///< Sample limit, in units of 1024.
    std::uint8_t seconds = 2;       ///< Time limit.

    bool operator==(const StatSettings&) const = default;
};

/// Values of `SetupRecord::tracer_slot` besides the numbers of stored setups.
inline constexpr int kRunSetupSlot = 255;   ///< The target's current setup.
inline constexpr int kTraceSetupSlot = 254; ///< The setup that the last trace was acquired with.

/// Values of `SetupRecord::program_select`. They also index the pairs of lists of a `ModelRecord`.
inline constexpr std::uint8_t kTransferProgram = 0;
inline constexpr std::uint8_t kClockProgram = 1;

/// Bits of `SetupRecord::options`.
inline constexpr std::uint32_t kOptionSignalGroup = 0x1C; ///< PCI timing boards: the extra signals sampled.
inline constexpr std::uint32_t kOptionPciT = 0x800;
inline constexpr std::uint32_t kOptionBus64 = 0x1000;
inline constexpr std::uint32_t kOptionFromColumns = 0x2000; ///< Worked out whenever the setup is sent.
inline constexpr std::uint32_t kOptionPciPOff = 0x4000;
inline constexpr std::uint32_t kOptionOldTrace = 0x10000; ///< Read from a trace older than version 1.6.
inline constexpr std::uint32_t kDefaultOptions = 0x400 | kOptionSignalGroup;

/// Parts of `SetupRecord::duration_filter`.
inline constexpr std::uint16_t kDurationNanoseconds = 0x7FFF; ///< 0 switches the filter off.
inline constexpr std::uint16_t kDurationExtended = 0x8000;    ///< The board has the long duration counter.

/// Everything the tracer is told before an acquisition. Of each pair of members the first belongs to the
/// active program; the `_other` lists are empty on models with one program.
struct SetupRecord {
    std::string name;
    int tracer_slot = kRunSetupSlot;
    TimeValue sample_period;
    bool loaded_with_trace = false; ///< Later loads of the same trace window keep this setup.
    bool modified = false;
    bool is_current = false; ///< The target's current setup, shown in a window.
    std::uint8_t program_select = kTransferProgram;

    IndexList columns;
    IndexList columns_other;
    EventList events;
    EventList events_other;
    StatSettings stat;
    StatSettings stat_other{.pci_mode = kSamplingTiming};
    SeqData seq = default_seq_data();
    SeqData seq_other = default_other_seq_data();

    std::uint8_t max_events = 0; ///< How many events a program can watch; never the length of a list.
    std::uint16_t duration_filter = 0;
    bool duration_less = false; ///< The filter passes what is shorter, not what is longer.
    std::uint32_t options = kDefaultOptions;
    std::uint32_t clock_word = 0x10000; ///< Travels in files and packets; its low half is the period.
    std::uint16_t clock_period = 30000; ///< In picoseconds.
    std::int16_t latency = 2;
    std::uint32_t clock_hz = 33'300'000;

    bool operator==(const SetupRecord&) const = default;
};

/// The setup that a model starts with: "AnyThing", `named_events` more events and the default program.
SetupRecord default_setup(const ModelRecord& model, std::uint8_t named_events);

/// Gives a new setup of a PCI model the clock settings that were measured for another one.
void take_pci_clock(SetupRecord& setup, const SetupRecord& source, ModelId model);

/// Makes the other program of a two-program setup the active one.
void swap_programs(SetupRecord& setup);

/// The sample clock period of a model's default setup, in picoseconds.
std::uint16_t default_clock_period(ModelId model);

/// The period to calculate with: the model's default when the setup's own is below a nanosecond.
std::uint16_t usable_clock_period(const SetupRecord& setup, ModelId model);

} // namespace tracova
