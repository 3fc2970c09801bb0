#pragma once

// The units and full scales of the value axis. A full scale is in whole units.

#include "monitors/statistics/measurement.h"
#include "records/stat_window.h"

#include <span>

namespace tracova {

using ScaleTable = std::span<const int>;

/// What a graph's value axis can be set to.
struct ScaleChoices {
    std::string_view unit;
    int initial = 0;
    ScaleTable values; ///< Largest first.
};

/// The choices for a graph.
ScaleChoices scale_choices(const Measurement& measurement, const StatWindow& graph);

/// The full scales for rates in MByte/s.
ScaleTable megabyte_scales(ModelId model);

/// The full scales for rates in MXfer/s.
ScaleTable transfer_scales(ModelId model);

/// The full scales of the quick menu for plain counts.
ScaleTable count_scales();

/// The entry of `to` at the place that `full_scale` has in `from`, or the last one.
int corresponding_scale(int full_scale, ScaleTable from, ScaleTable to);

/// The full scale that the axis is set to.
int full_scale_of(const AxisRecord& axis);

/// Sets the full scale and puts the ticks at tenths of the next 1, 2 or 5 times a power of ten.
void set_scale_grid(int full_scale, AxisRecord& axis);

/// A value as the scale dialog lists it, padded so that the numbers line up.
std::string scale_label(int value, std::string_view unit);

} // namespace tracova
