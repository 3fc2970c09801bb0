#pragma once

#include "records/event_record.h"

#include <cstdint>

namespace tracova {

enum class SearchDirection : std::uint8_t { Backward = 0, Forward = 1 };

/// Which changes of a single-bit signal an edge search stops at, judged on the raw sample bit.
enum class EdgeOption : std::uint8_t { Any = 1, Falling = 2, Rising = 3 };

/// Bits of `SearchState::window_edges`.
constexpr std::uint16_t kWindowAtTraceStart = 0x01;
constexpr std::uint16_t kWindowAtTraceEnd = 0x02;

/// `SearchState::position` after a load that found no match.
constexpr std::int64_t kNoSearchMatch = -1;

/// The search and extract patterns of a trace window, with the switches and results of its loads.
///
/// Trace files and the analyzer serve a load of n samples from sample f by the same rules:
/// - A sample matches when it equals a pattern's value in every bit that the pattern cares about. In a
///   waveform it is the other way round: the first sample that differs is the hit.
/// - With `search_on` and `running`, the trace is scanned from `position` in `direction`. The hit is loaded
///   at row n / 2 where there is room, but the window never moves from f against the direction.
/// - Without `running`, or without a hit, the samples from f on are loaded, so paging skips nothing.
/// - With `extract_on`, only the matches of the extract pattern from f on are loaded. A running search looks
///   among those and keeps at most n / 2 of them before its hit.
/// - With `search_on`, the "search" bit of every loaded sample of a list tells whether it matches.
struct SearchState {
    /// In a waveform window the negate plane marks the bits whose edges are tracked.
    EventRecord search_pattern;
    EventRecord extract_pattern;
    /// Before a load, the sample to search from (itself excluded); after it, the row of the match,
    /// counted from 1, or `kNoSearchMatch`.
    std::int64_t position = 0;
    /// After an extract load, the last matching sample before the loaded ones, else the trace's first.
    std::int64_t extract_anchor = 0;
    /// After a load, which ends of the trace the loaded samples touch.
    std::uint16_t window_edges = 0;
    bool extract_on = false;
    bool search_on = false;
    SearchDirection direction = SearchDirection::Forward;
    /// Set while a command looks for the next match; without it a load only marks the matches.
    bool running = false;
    /// Whether the current command may still offer to go on from the other end of the trace.
    bool wrap_allowed = false;
    EdgeOption edge_option = EdgeOption::Any;
};

/// True when the pattern cares about no bit, so that there is nothing to look for.
inline bool pattern_is_empty(const EventRecord& pattern)
{
    return pattern.care == decltype(pattern.care){};
}

/// True when both patterns match the same samples; searches ignore ranges and negations.
inline bool pattern_equals(const EventRecord& a, const EventRecord& b)
{
    return a.value == b.value && a.care == b.care;
}

} // namespace tracova
