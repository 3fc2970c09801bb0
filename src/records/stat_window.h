#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tracova {

struct WindowHub;

/// What a statistics window draws.
enum class StatWindowKind { Histogram, TimeHistory };

/// Which histogram a window shows. The PCI profile has four; every other function has one.
enum class HistogramType {
    Single = 0,
    BusUtilization = 5,
    WaitCycles = 8,
    DataTransfers = 9,
    TransferRate = 10,
};

/// One labelled tick of the value axis.
struct AxisTick {
    std::string label;
    std::int32_t value = 0; ///< In hundredths of the axis unit.
};

/// The value axis of a graph. It starts at 0.
struct AxisRecord {
    bool gridOn = true;
    std::string unitText;
    std::vector<AxisTick> ticks; ///< Ascending, none above `plotTop`.
    std::int32_t plotTop = 0;    ///< The full scale, in hundredths of the unit.
};

/// One bar of a histogram, or the curve of a time history.
struct StatBar {
    int index = 0;   ///< Its place in the table of all bars.
    int element = 0; ///< The display element that holds its values.
    std::string title;
    bool shown = true; ///< False for a counted-event slot without an event.
};

/// Everything a statistics window shows but the values, which the engine keeps.
struct StatWindow {
    StatWindowKind windowKind = StatWindowKind::Histogram;
    HistogramType type = HistogramType::Single; ///< Of a histogram only.
    std::string title;
    std::string samplesText; ///< Empty in a time history.
    AxisRecord yAxis;
    bool showMaximum = false;
    bool showMinimum = false;
    bool showAverage = false;
    std::vector<StatBar> bars;  ///< A time history has exactly one.
    WindowHub* owner = nullptr; ///< The setup window that the statistics run for.
};

} // namespace tracova
