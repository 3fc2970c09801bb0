#pragma once

#include "records/index_list.h"
#include "records/model_record.h"
#include "records/time_value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tracova {

/// One byte of every loaded sample.
using ByteLane = std::vector<std::uint8_t>;

/// The value of one field in every loaded sample of a list.
struct ListColumn {
    std::string name;
    int bit_count = 0;
    std::vector<std::uint32_t> values;
};

/// One single-bit signal of a waveform.
struct WaveSignal {
    std::string name;
    std::uint32_t flags = 0; ///< `kFieldActiveLow` or 0.
    bool starts_low = false; ///< The bit is 0 in the first loaded sample.
    std::vector<int> runs;   ///< Lengths of the stretches of equal level; they add up to the count.
};

/// One multi-bit row of a waveform.
struct BusRow {
    std::string name;
    std::uint32_t flags = 0;
    int bit_count = 0;
    std::vector<std::uint32_t> values;
    std::vector<ValueName> value_names;
};

/// The loaded samples of a trace window, in the form that it shows.
struct DisplayData {
    IndexList wave_rows;
    IndexList list_columns;

    std::uint32_t first = 0; ///< Number of the first loaded sample.
    int count = 0;
    std::vector<std::int32_t> line_numbers;
    std::vector<TimeValue> absolute_times; ///< Empty when the model has no time bytes.
    std::vector<TimeValue> relative_times; ///< Likewise.

    std::vector<ByteLane> address_lanes; ///< One per byte of the model's map, most significant first.
    std::vector<ByteLane> data_lanes;
    std::vector<ByteLane> adda_lanes;

    std::vector<ListColumn> columns;      ///< Lists only: one per field of the model.
    std::vector<WaveSignal> wave_signals; ///< Waveforms only: one per named wave-group bit.
    std::vector<BusRow> bus_rows;         ///< Waveforms only: one per field of kind 1.
};

/// Drops the loaded samples and keeps the two index lists.
void reset_display_data(DisplayData& data);
/// The column of the field with exactly this name, or null.
const ListColumn* find_column(const DisplayData& data, std::string_view name);
/// The lanes of an address, data or address/data column; none for other codes.
std::span<const ByteLane> lanes_of(const DisplayData& data, IndexCode code);

/// The text of one column for every loaded sample.
struct ColumnText {
    int width = 0; ///< One more than the longest text that a cell can hold.
    std::vector<std::string> cells;
};

} // namespace tracova
