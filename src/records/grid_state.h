#pragma once

#include "platform/toolkit/geometry.h"
#include "records/display_options.h"
#include "records/time_value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tracova {

/// An absolute sample number. Files and packets hold 32 unsigned bits; the views subtract freely.
using SampleNo = std::int64_t;

/// What a grid window has selected.
enum class SelectionState {
    Cell = 2,
    Column,
    Columns, ///< Several columns, chosen one by one.
    ColumnRange,
    Row,
    Rows, ///< Several rows, chosen one by one.
    RowRange,
    All,
};

/// A cell of a grid window. Columns and rows count from 1; the pane is a list's item number.
struct GridPosition {
    int column = 0;
    int row = 0;
    int pane = 0;

    bool operator==(const GridPosition&) const = default;
};

/// The left or the right half of a grid: a header pane above a body pane.
struct GridSide {
    int columns = 0; ///< The spare last column included.
    Rect visible;    ///< The body's columns and rows that are at least partly in view.
    int bar = 0;     ///< Item number of the horizontal scroll bar, 0 while there is none.
};

/// How search and extract colour a row of a state list.
enum class RowMark { Plain, NoMatch, Match, Extracted };

/// What a state list knows of a body row besides its texts.
struct SampleRow {
    SampleNo sample = 0;
    RowMark mark = RowMark::Plain;
};

/// Marker Y or Z of a waveform.
struct Marker {
    SampleNo sample = 0;
    TimeValue time; ///< Kept because the sample may no longer be loaded when it is read out.
};

/// The unit of `MarkerSet::cursor_position`: the width of the waveform area.
inline constexpr int kCursorPositionRange = 10000;

/// The X cursor and the markers of a waveform window.
struct MarkerSet {
    SampleNo x = 0;
    std::optional<Marker> y;
    std::optional<Marker> z;

    SampleNo first_on_screen = 0;
    SampleNo screen_end = 0;                        ///< One past the last sample drawn.
    int cursor_position = kCursorPositionRange / 2; ///< Where X stays while the view scrolls.
    std::string tags = "ZYX";                       ///< The order of the ruler tags, topmost last.
    bool dragging = false;                          ///< Row values are not read out during a drag.
};

/// The boxes of a waveform's readout, in the order in which they are shown.
enum class ReadoutId { XToTrigger, XToY, XToZ, ZToY };

/// One box of a waveform's readout.
struct ReadoutItem {
    ReadoutId id = ReadoutId::XToTrigger;
    std::string text;
};

/// Cursor, selection and geometry of a state list, waveform, setup or search pattern window.
struct GridState {
    GridPosition cursor; ///< In a state list the column cursor, which stands in a header.
    GridPosition anchor; ///< The fixed end of a range.
    SelectionState selection = SelectionState::Cell;
    bool inactive = false; ///< The selection is remembered but not shown.

    GridSide left;        ///< In a waveform the list of signal names.
    GridSide right;       ///< In a waveform only the bar is used; it scrolls the samples.
    int row_bound = 0;    ///< The number of body rows, the spare one included, plus one.
    int vertical_bar = 0; ///< Item number of the vertical scroll bar, 0 while there is none.

    // State list.
    int cursor_offset = 0;              ///< The row cursor, counted from the top visible row.
    std::vector<SampleRow> sample_rows; ///< One for each body row but the spare one.

    // Waveform.
    int wave_scale = kDefaultWaveScale;
    MarkerSet markers;
    std::vector<ReadoutItem> readout; ///< Sorted by id.
};

} // namespace tracova
