#pragma once

// What the decoders share.

#include "records/display_data.h"

#include <optional>
#include <span>

namespace tracova {

/// Looks up the columns that a decoder needs and remembers whether the model lacks any.
class ColumnFinder {
public:
    explicit ColumnFinder(const DisplayData& data) : data_(data) {}

    /// The values of the field with this name.
    std::span<const std::uint32_t> operator()(std::string_view name)
    {
        if (const ListColumn* column = find_column(data_, name))
            return column->values;
        // A waveform holds its fields as bus rows.
        for (const BusRow& row : data_.bus_rows) {
            if (row.name == name)
                return row.values;
        }
        complete_ = false;
        return {};
    }

    /// A column with `text_of(index)` for each sample, cut to fit; nothing when a field was missing.
    template <typename TextOf>
    std::optional<ColumnText> make_text(int width, TextOf text_of) const
    {
        if (!complete_)
            return std::nullopt;
        ColumnText column{width, std::vector<std::string>(data_.count)};
        for (std::size_t i = 0; i < column.cells.size(); ++i) {
            column.cells[i] = text_of(i);
            if (std::ssize(column.cells[i]) >= width)
                column.cells[i].resize(width - 1);
        }
        return column;
    }

private:
    const DisplayData& data_;
    bool complete_ = true;
};

/// Values of the PCI field "Size". Below `kPciData32` a sample holds an address and its data.
inline constexpr std::uint32_t kPciData32 = 8;
inline constexpr std::uint32_t kPciAddress32 = 9;
inline constexpr std::uint32_t kPciNextData32 = 10;
inline constexpr std::uint32_t kPciData64 = 12;
inline constexpr std::uint32_t kPciAddress64 = 13;
inline constexpr std::uint32_t kPciNextData64 = 14;

/// The PCI command that announces a second address phase.
inline constexpr std::uint32_t kPciDualAddress = 13;

constexpr bool is_pci_address_only(std::uint32_t size)
{
    return size == kPciAddress32 || size == kPciAddress64;
}

constexpr bool is_pci_data32_only(std::uint32_t size)
{
    return size == kPciData32 || size == kPciNextData32;
}

constexpr bool is_pci_data64(std::uint32_t size)
{
    return size == kPciData64 || size == kPciNextData64;
}

} // namespace tracova
