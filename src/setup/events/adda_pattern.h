#pragma once

// The pattern of an address, data or address/data column, which covers whole sample bytes, to and from text.

#include "records/event_record.h"
#include "records/model_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace tracova {

/// Whether the code is an address, data or address/data column, the 64-bit forms included.
bool is_byte_column(IndexCode code);

/// The sample bytes of such a column, most significant first; none for other codes.
std::vector<int> column_bytes(const ModelRecord& model, IndexCode code);

/// The column's pattern, two digits for each byte.
std::string adda_to_string(const EventRecord& event, const ModelRecord& model, IndexCode code, bool expand);

/// Writes a hexadecimal, range or expanded text into the column.
void string_to_adda(EventRecord& event, const ModelRecord& model, IndexCode code, std::string_view text);

/// Makes every bit of the column don't care.
void clear_adda(EventRecord& event, const ModelRecord& model, IndexCode code);

} // namespace tracova
