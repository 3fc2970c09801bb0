/*
 * Clears a trace window's loaded samples and finds columns or byte lanes in them; the results
 * point into the `DisplayData` and do not outlive its contents.
 */
#include "records/display_data.h"

#include <algorithm>

namespace tracova {

void reset_display_data(DisplayData& data)
{
    // Starting from a fresh value resets every field that is not moved across.
    DisplayData empty;
    empty.wave_rows = std::move(data.wave_rows);
    empty.list_columns = std::move(data.list_columns);
    data = std::move(empty);
}

const ListColumn* find_column(const DisplayData& data, std::string_view name)
{
    const auto found = std::ranges::find(data.columns, name, &ListColumn::name);
    return found == data.columns.end() ? nullptr : &*found;
}

std::span<const ByteLane> lanes_of(const DisplayData& data, IndexCode code)
{
    switch (code) {
    case kCodeAddress: return data.address_lanes;
    case kCodeData: return data.data_lanes;
    case kCodeAdda: return data.adda_lanes;
    default: return {};
    }
}

} // namespace tracova
