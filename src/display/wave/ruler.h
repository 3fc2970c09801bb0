#pragma once

// The ticks and labels above a waveform. Positions are pixels from the start of the first sample on screen.

#include "records/grid_state.h"
#include "records/trace_info.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tracova {

/// The sample period, in picoseconds, of the timing boards that record no times.
inline constexpr std::int64_t kTimingBoardPeriod = 5000;

inline constexpr int kShortTick = 6;
inline constexpr int kMiddleTick = 10;
inline constexpr int kLongTick = 14;

struct RulerTick {
    int x = 0;
    int length = kShortTick;

    bool operator==(const RulerTick&) const = default;
};

struct RulerLabel {
    int x = 0; ///< Of its tick, which belongs under the decimal point or else under its middle.
    std::string text;

    bool operator==(const RulerLabel&) const = default;
};

struct Ruler {
    std::string_view unit;
    std::vector<RulerTick> ticks;
    std::vector<RulerLabel> labels;
};

/// What a ruler has to cover.
struct RulerView {
    SampleNo first_line = 0; ///< The first sample on screen, counted from the trigger.
    SampleNo samples = 0;    ///< The number on screen.
    int scale = kDefaultWaveScale;
    int width = 0;
    int char_width = 0;
};

/// Counts samples, with room for the line numbers of a trace of `total`.
Ruler sample_ruler(const RulerView& view, std::uint32_t total);

/// Counts time, at `period` picoseconds a sample; nothing where that cannot be laid out.
std::optional<Ruler> time_ruler(const RulerView& view, std::int64_t period);

/// The period of a trace whose samples are evenly spaced in time.
std::optional<std::int64_t> even_sample_period(const TraceInfo& trace);

/// The time ruler where the trace allows one, else the sample ruler.
Ruler make_ruler(const TraceInfo& trace, const RulerView& view);

} // namespace tracova
