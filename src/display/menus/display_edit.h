#pragma once

// What the Edit menu does to the front window, when that is a state list, a waveform or a search pattern.

#include "records/index_list.h"
#include "records/messages.h"

#include <span>

namespace tracova {

/// The columns of a state list. Inserted ones get the decoding that suits them.
Msg listcolumn_insert(std::span<const IndexNode> columns);
Msg listcolumn_cut();
Msg listcolumn_copy();
Msg listcolumn_paste();
Msg listcolumn_undo();

/// The rows of a waveform.
Msg waverow_insert(std::span<const IndexNode> rows);
Msg waverow_cut();
Msg waverow_copy();
Msg waverow_paste();
Msg waverow_undo();

/// The columns of a search pattern window. Cutting one clears its field in both patterns.
Msg srcfield_insert(std::span<const IndexNode> columns);
Msg srcfield_cut();
Msg srcfield_copy();
Msg srcfield_paste();
Msg srcfield_undo();

/// Copies the selected patterns.
Msg src_copy();

/// Makes the first copied event the first selected pattern.
Msg src_paste();

/// Makes the selected fields of the patterns match anything.
Msg src_clear();

} // namespace tracova
