#pragma once

// Moving a waveform's X cursor to the next change of the selected signals.

#include "platform/toolkit/procedures.h"
#include "records/display_data.h"
#include "records/event_record.h"

#include <span>

namespace tracova {

/// The pattern that holds the levels which these waveform rows have in loaded sample `index`.
/// Single-bit signals are also marked in the negate plane, so that the edge option applies to them.
EventRecord edge_pattern(std::span<const IndexCode> rows, const ModelRecord& model, const DisplayData& data,
                         int index);

void nextedgesearch_fnc(const MenuCall& call);
void prevedgesearch_fnc(const MenuCall& call);

/// Shows and sets which edges the front waveform stops at.
void edgeoptionmenu_itemproc(const MenuCall& call);

} // namespace tracova
