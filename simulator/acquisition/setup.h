#pragma once

#include "records/bytes.h"
#include "simulator/bus/sampler.h"

#include <string>

namespace tracova::sim {

constexpr std::size_t kEventSlots = 8;
constexpr std::uint8_t kNone = 0xFF; ///< No branch, no state.

/// A pattern over the bits of a sample. Where `range` is set, `value` and `care` hold the two bounds.
struct Event {
    std::string name;
    Sample value{};
    Sample care{};
    Sample range{};
    Sample negate{};
};

/// A condition over the event slots, and what happens when it holds.
struct Branch {
    std::uint8_t next = kNone;
    std::array<std::uint16_t, 16> truth{};
    std::uint16_t expression = 0xFFFF;
    std::uint8_t target = 0; ///< The state slot to go to.
    bool implicit = false;
    bool trigger = false;
    bool halt = false;
    bool jump = false;
};

/// `State::kind`: counters and timers are numbered from their first kind.
namespace kind {
constexpr std::uint8_t kFirstCount = 0;
constexpr std::uint8_t kFirstDelay = 4;
constexpr std::uint8_t kIf = 7;
constexpr std::uint8_t kEnd = 8;
constexpr std::uint8_t kHalt = 9;
constexpr std::uint8_t kIdle = 10;
} // namespace kind

struct State {
    std::uint8_t number = 0;
    bool store_line_first = false;
    bool inherits_sampling = true;
    bool timing = false;
    bool no_store_line = true;
    Branch store;
    std::uint8_t kind = kind::kEnd;
    std::uint8_t first_branch = kNone;
    std::uint8_t last_branch = kNone;
};

enum class TriggerPosition : std::uint8_t { Start, Middle, End, Quarter, ThreeQuarters };

/// Bits of `Sequence::sampling`.
constexpr std::uint8_t kSampleTiming = 0x01;
constexpr std::uint8_t kSampleDetails = 0x02;
constexpr std::uint8_t kSampleMixed = 0x20;
constexpr std::uint8_t kSampleTimingBoard = 0x40;

/// A compiled sequencer program. The tracer only keeps `mode`, `last_line` and `pool` for the editor.
struct Sequence {
    std::uint8_t mode = 0;
    std::uint16_t last_line = 0;
    std::array<std::uint8_t, kEventSlots> slots{}; ///< Positions in the event list from 1; 0 is empty.
    std::uint8_t speed = 0;
    TriggerPosition trigger_position = TriggerPosition::Start;
    std::uint8_t sampling = 0;
    std::vector<Branch> branches;
    Bytes pool;
    std::array<std::uint32_t, 4> counts{};
    std::array<std::uint32_t, 3> delays{};
    std::array<std::uint8_t, 3> delay_units{};
    std::uint8_t halt_state = kNone;
    std::vector<State> states;
};

struct StatisticsSettings {
    std::uint8_t function = 0;
    std::uint32_t flags = 0;
    std::uint8_t speed = 0;
    std::uint8_t pci_mode = 0;
    std::uint16_t sample_k = 64;
    std::uint8_t seconds = 2;
    std::array<std::uint8_t, kEventSlots> counted{}; ///< Positions in the event list from 1; 0 is none.
};

struct Program {
    std::vector<Event> events;
    Sequence sequence;
    StatisticsSettings statistics;
};

/// Bits of `Setup::options`.
constexpr std::uint32_t kOptionTargetRetries = 0x0800;
constexpr std::uint32_t kOptionWideBus = 0x1000;
constexpr std::uint32_t kOptionGrantInputs = 0x2000;
constexpr std::uint32_t kOptionNoParity = 0x4000;

/// A setup as the tracer holds it.
struct Setup {
    std::string name;
    std::uint8_t max_events = 0;
    std::uint16_t duration_filter = 0;
    bool duration_less = false;
    std::uint32_t options = 0;
    std::uint16_t latency = 0;
    std::uint32_t clock_word = 0;
    std::uint8_t plane_bytes = 0;
    bool clock_program = false;    ///< The second of two programs is the one that runs.
    std::vector<Program> programs; ///< One, or the TRANSFER and the CLOCK program.

    const Program& active() const { return clock_program ? programs.back() : programs.front(); }
    Program& active() { return clock_program ? programs.back() : programs.front(); }
};

} // namespace tracova::sim
