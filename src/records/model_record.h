#pragma once

#include "records/index_list.h"
#include "records/model_id.h"
#include "records/time_value.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tracova {

/// Bits of `ModelRecord::modelflag`.
inline constexpr std::uint16_t kModelRanges = 0x01;           ///< Address and data patterns may be ranges.
inline constexpr std::uint16_t kModel64Bit = 0x02;            ///< The address editor offers 64-bit cycles.
inline constexpr std::uint16_t kModelNegatableAdda = 0x04;    ///< Address and data patterns may be negated.
inline constexpr std::uint16_t kModelNoSetupAdda = 0x08;      ///< Setups offer no address or data column.
inline constexpr std::uint16_t kModelTwoListSets = 0x10;      ///< Has a second set of default lists.
inline constexpr std::uint16_t kModelTwoPrograms = 0x20;      ///< Setups have two event lists and programs.
inline constexpr std::uint16_t kModelNoClockAdda = 0x40;      ///< As `kModelNoSetupAdda`, for set 1 only.
inline constexpr std::uint16_t kModelNoDurationFilter = 0x80; ///< A timing board without duration filter.

/// Bits of `FieldDef::flags`.
inline constexpr std::uint32_t kFieldPatternDialog = 0x1; ///< PCI: edited in the pattern dialogs.
inline constexpr std::uint32_t kFieldHex = 0x2;
inline constexpr std::uint32_t kFieldBinary = 0x4;
inline constexpr std::uint32_t kFieldWaveRow = 0x8;     ///< Offered as a waveform row.
inline constexpr std::uint32_t kFieldExpandable = 0x10; ///< A hex digit may be expanded into bits.
inline constexpr std::uint32_t kFieldActiveLow = 0x20;  ///< Shown inverted.
inline constexpr std::uint32_t kFieldUndecoded = 0x40;  ///< Starts out without symbolic decoding.
inline constexpr std::uint32_t kFieldHardwareDependent = 0x80;
inline constexpr std::uint32_t kFieldValueNames = 0x100;       ///< Event tables show it by value name.
inline constexpr std::uint32_t kFieldNotInSet0 = 0x200;        ///< Not offered by the TRANSFER program.
inline constexpr std::uint32_t kFieldNotInSet1 = 0x400;        ///< Not offered by the CLOCK program.
inline constexpr std::uint32_t kFieldSpecial = 0x800;          ///< Shown through `special_decode`.
inline constexpr std::uint32_t kFieldInSetup = 0x1000;         ///< Offered in setup windows.
inline constexpr std::uint32_t kFieldInList = 0x2000;          ///< Offered in lists and search patterns.
inline constexpr std::uint32_t kFieldNegatable = 0x4000;       ///< Field 0 speaks for address and data too.
inline constexpr std::uint32_t kFieldTimeTagBits = 0x8000;     ///< Not recorded with 12-bit mantissas.
inline constexpr std::uint32_t kFieldWaveValueNames = 0x10000; ///< Waveforms show it by value name.

inline constexpr std::size_t kMaxSampleBytes = 24; ///< The largest `qtybyte`.
inline constexpr std::size_t kMaxSampleWidth = 16; ///< The largest `samplewidth`.
inline constexpr std::size_t kMaxTimingRates = 14;

/// The mnemonic of the field values that equal `value` in the bits of `mask`.
struct ValueName {
    std::string name;
    std::uint16_t value = 0;
    std::uint16_t mask = 0;
};

/// A named bit field of a sample.
struct FieldDef {
    std::string name;
    std::string label; ///< Empty when it has none.
    int kind = 0;      ///< 0 for a list field, 1 when it is also a bus row of the waveform.
    std::uint32_t flags = 0;
    std::vector<int> bits; ///< Least significant first; bit n is bit n % 8 of sample byte n / 8.
    std::vector<ValueName> values;
};

/// One sample byte, shown as up to eight single-bit waveform signals.
struct WaveGroup {
    int position = 0;
    std::array<std::string, 8> names; ///< Bit 0 first; a bit with an empty name is not shown.
    std::uint8_t active_low = 0;
};

/// The sample bytes of the address, data or address/data column.
struct ByteMap {
    std::vector<int> positions; ///< Most significant first.
    std::string name;           ///< The column title.
    std::string label;          ///< The label in the field editors.
};

struct SamplingRate {
    std::string name;
    TimeValue period;
};

/// What a model file says about one analyzer model. Of each pair of lists, the second belongs to the
/// CLOCK program and is empty without `kModelTwoListSets`.
struct ModelRecord {
    std::string name; ///< From the file, until the catalogue puts its display name here.
    std::string file_name;
    ModelId id = ModelId::Dummy;
    std::uint16_t modelflag = 0;
    std::uint8_t seqevents = 0; ///< How many events the sequencer can watch at once.

    std::array<IndexList, 2> setup_columns;
    std::array<IndexList, 2> state_columns;
    std::array<IndexList, 2> timing_columns;
    std::array<IndexList, 2> wave_rows;
    int maxwaveindex = 0; ///< The highest waveform row number.

    int qtybyte = 0;     ///< Bytes per sample, absolute time included.
    int samplewidth = 0; ///< Bytes per plane of an event pattern.
    ByteMap address;
    ByteMap data;
    ByteMap adda;
    std::vector<int> reltime; ///< The two bytes of the time tag, high byte first; or none.
    std::vector<int> abstime; ///< The eight bytes of the absolute time; or none.

    std::vector<WaveGroup> wave_groups;
    std::vector<FieldDef> fields;
    std::vector<SamplingRate> rates; ///< Entry 0 is "State"; speed k of a program is entry k + 1.
};

/// The number of the first field with exactly this name.
std::optional<std::size_t> find_field_index(const ModelRecord& model, std::string_view name);
/// The first field with exactly this name, or null.
const FieldDef* find_field(const ModelRecord& model, std::string_view name);
/// The field with this number, or null.
const FieldDef* field_at(const ModelRecord& model, std::size_t index);
/// The first bit number of the named field, such as "sync" or "search".
std::optional<int> find_field_bit(const ModelRecord& model, std::string_view name);
/// The byte map of an address, data or address/data column; null for other codes.
const ByteMap* byte_map_of(const ModelRecord& model, IndexCode code);
/// The title of a byte map's or a field's column; null for other codes.
const std::string* column_name(const ModelRecord& model, IndexCode code);
/// The first of the value names that stands for `value`, or null.
const ValueName* find_value_name(std::span<const ValueName> names, std::uint32_t value);

/// One bit of a sample or an event plane.
inline bool sample_bit(std::span<const std::uint8_t> sample, int bit)
{
    return (sample[static_cast<std::size_t>(bit) / 8] >> (bit % 8) & 1) != 0;
}

/// Sets or clears one bit of a sample or an event plane.
void set_sample_bit(std::span<std::uint8_t> sample, int bit, bool level);
/// The value of a field in a sample.
std::uint32_t field_value(const FieldDef& field, std::span<const std::uint8_t> sample);
/// Writes the value of a field into a sample.
void set_field_value(const FieldDef& field, std::span<std::uint8_t> sample, std::uint32_t value);

} // namespace tracova
