#pragma once

// Turns the tracer's periodic counter packets into the values that the graphs show. Percentages,
// rates and ratios are all held in hundredths.

#include "monitors/statistics/measurement.h"
#include "records/bytes.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace tracova {

/// The most values that a time history keeps.
constexpr std::size_t kHistoryLength = 99;

/// What the graphs show of one counter.
struct StatDisplayElement {
    std::int64_t current = 0;
    std::int64_t average = 0;
    std::int64_t maximum = 0;
    std::int64_t minimum = 0;
    std::deque<std::int64_t> history; ///< Oldest first.
    std::string labelLine1;
    std::string labelLine2;
};

/// The raw figures behind a display element.
struct StatCounter {
    std::uint64_t lastCount = 0;
    std::uint64_t lastTimeBase = 0;
    std::uint64_t totalCount = 0; ///< Since the average was last restarted.
    std::uint64_t totalTime = 0;
    bool perPacket = false; ///< `totalTime` counts packets instead of adding up time bases.
};

/// A choice among the values that an element gathers over time.
struct Markers {
    bool maximum = false;
    bool minimum = false;
    bool average = false;

    bool operator==(const Markers&) const = default;
};

/// What the user chose in the marker dialogs.
struct StatDisplaySettings {
    Markers shown;
    Markers reset;
    bool autoResetOn = false;
    int autoResetSeconds = 0;
};

/// A reset of the markers that repeats.
struct AutoReset {
    Markers markers;
    std::int64_t start = 0; ///< Calendar seconds.
    std::int64_t interval = 1;
};

/// The whole state of a statistics run. Index k of both arrays belongs to counter k of a packet.
struct StatEngine {
    std::array<StatDisplayElement, kStatElements> elements;
    std::array<StatCounter, kStatElements> counters;
    StatDisplaySettings settings;
    std::optional<AutoReset> autoReset;
    bool firstPacketPending = true;
};

/// A rate per second as hundredths of a million, rounded.
std::int64_t hundredths_of_millions(std::uint64_t rate);

/// Forgets all values and arms the automatic reset if the settings ask for it.
void restart_statistics(StatEngine& engine);

/// Sets the markers back to the current values and switches the automatic reset off.
void reset_markers_now(StatEngine& engine, Markers markers);

/// Has the markers reset every so many seconds from now on.
void reset_markers_every(StatEngine& engine, Markers markers, int seconds);

/// Works one packet into the values and their labels. False for one without a time base, which is dropped.
bool take_stat_packet(StatEngine& engine, const Measurement& measurement, ByteView data);

/// Writes the two text lines under each bar.
void update_displel_strg(StatEngine& engine, const Measurement& measurement);

/// The line above a histogram, with the number of samples that its bars stand for.
std::string samples_text(const StatEngine& engine, const Measurement& measurement);

} // namespace tracova
