#pragma once

#include "display/list/list_text.h"
#include "display/wave/wave_text.h"
#include "records/display_options.h"
#include "records/trace_info.h"
#include "tracedata/display_builder.h"

namespace tracova {

/// Builds the list and the waveform of some samples, and the text of every column and row.
inline void decode_everything(WindowHub& hub, const SampleBuffer& buffer)
{
    hub.options = std::make_unique<DisplayOptions>(DisplayOptions{.decoding = true});
    if (make_listdata(hub, buffer) != Msg::None)
        return;
    for (const IndexNode& column : hub.data->list_columns) {
        column_decode(hub, {column.code, 0});
        column_decode(hub, {column.code, kAttributeDecoded});
    }
    // Only a crash or a sanitizer's report is a finding; a refusal is an answer.
    ignore(make_wavedata(hub, buffer));
    for (const IndexNode& row : hub.data->wave_rows) {
        if (!wave_row_runs(hub, row.code, 0, hub.data->count).empty())
            wave_row_decoder(hub, row.code)(0);
    }
}

} // namespace tracova
