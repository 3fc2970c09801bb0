#include "setup/window/tracer_windows.h"

#include "records/model_catalogue.h"
#include "records/trace_info.h"
#include "shell/documents.h"
#include "shell/settings/options.h"

#include <array>

namespace tracova {

void tracerwindows_close(bool with_statistics)
{
    enum TraceKind { Timing, Other };
    std::array<std::array<OpenWindowKinds, 2>, kBusKindCount> open{};
    for (Window* window : WND_List()) {
        const WindowKind kind = kind_of(window);
        if (kind == WindowKind::Statistics && with_statistics)
            WND_Dispose(*window);
        if (!shows_trace(kind) || hub_of(window)->trace->name != kTracerSource)
            continue;
        const TraceInfo& trace = *hub_of(window)->trace;
        const TraceKind trace_kind = is_timing_sampling(trace.setup->seq.sampling) ? Timing : Other;
        open[bus_index(model_info(trace.model->id).bus_kind)][trace_kind] |=
            kind == WindowKind::Waveform ? kWaveformWasOpen : kListWasOpen;
        WND_Dispose(*window);
    }
    for (const BusKind bus : kAllBusKinds) {
        for (const TraceKind trace_kind : {Timing, Other})
            SetTraceFileTypeOpen(bus, trace_kind, open[bus_index(bus)][trace_kind]);
    }
}

} // namespace tracova
