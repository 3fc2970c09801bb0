#pragma once

// The texts of a state list's columns, for the window as for printing and export.

#include "records/display_data.h"
#include "records/result.h"
#include "records/window_hub.h"

#include <string>
#include <string_view>
#include <vector>

namespace tracova {

enum class Justify { Right, Left };

/// Pads a text with blanks to `width` - 1 characters; a longer one stays whole.
std::string str_justify(std::string_view text, int width, Justify side);

/// The line numbers of the loaded samples.
ColumnText static_decode(const WindowHub& hub);

/// Their relative or absolute times; no cells when the model records none.
ColumnText time_decode(const WindowHub& hub, IndexCode code);

/// The values of a field; no cells when the model lacks it.
ColumnText field_decode(const WindowHub& hub, IndexNode column);

/// Whichever of the decoders suits the column.
ColumnText column_decode(const WindowHub& hub, IndexNode column);

/// The heading of a column; `BadField` for a field that the model lacks.
Result<std::string> list_column_title(const ModelRecord& model, IndexCode code);

/// The heading of every column of the window's list, with an empty one at the end of each side.
Result<std::vector<std::string>> get_listheader_arraystrpool(const WindowHub& hub);

/// The cells of the same columns, with a column of width 0 at the end of each side.
std::vector<ColumnText> get_listdata_arraystrpool(const WindowHub& hub);

} // namespace tracova
