/*
 * Routes loads and saves between a window and its source, and turns away windows of the wrong
 * kind. For samples, load_trace_data limits the count, read_samples applies search and extract,
 * and the window's kind is settled from the loaded header before the matching display builder
 * runs. Setups pass through load_setup and save_setup, which only setup windows may reach.
 */
#include "tracedata/loading.h"

#include "records/search_state.h"
#include "records/trace_info.h"
#include "tracedata/display_builder.h"
#include "tracedata/files/file_search.h"
#include "tracedata/files/setup_file.h"
#include "tracedata/files/trace_reader.h"
#include "tracedata/files/trace_writer.h"

#include <algorithm>

namespace tracova {
namespace {

/// Switches off a mode whose pattern has nothing to look for, and tells whether one is still on.
bool prepare_search(SearchState& search, const ModelRecord& model)
{
    // The pattern is indexed only for a mode that is on, and by the model's sample width, so the
    // model must be known before this runs.
    search.search_on = search.search_on && index_pattern_bytes(search.search_pattern, model.samplewidth);
    search.extract_on = search.extract_on && index_pattern_bytes(search.extract_pattern, model.samplewidth);
    return search.search_on || search.extract_on;
}

Msg read_samples(WindowHub& hub, SampleBuffer& buffer, const CancelToken* cancel)
{
    SearchState* search = hub.search.get();
    // A window with a search state needs its model before the load, because the patterns are
    // prepared first.
    if (search && !hub.trace->model)
        return Msg::BadModel;
    if (!search || !prepare_search(*search, *hub.trace->model))
        return load_trace(hub, buffer, {.cancel = cancel});

    const UploadQuery query{.search = search, .cancel = cancel};
    // The load takes the buffer by reference and the search by pointer, so the values that a
    // second attempt needs are kept beforehand.
    const int wanted = buffer.count;
    const std::int64_t position = search->position;
    const Msg result = load_trace(hub, buffer, query);
    // An extract without a match can end in its own message or in a successful load with no
    // samples. Both count, but other failures go straight back to the caller.
    const bool nothing_kept =
        result == Msg::NothingExtracted || (result == Msg::None && buffer.samples.empty());
    if (!search->extract_on || !nothing_kept)
        return result;

    // Nothing matches from here on, so show the last sample that did.
    buffer = {.first = static_cast<std::uint32_t>(search->extract_anchor), .count = wanted};
    // The second load has to start from the same search position as the first, not from where that
    // one ended.
    search->position = position;
    return load_trace(hub, buffer, query);
}

} // namespace

Msg load_trace_data(WindowHub& hub, int count, std::uint32_t first, const CancelToken* cancel)
{
    if (hub.kind != WindowKind::Undecided && !shows_trace(hub.kind))
        return Msg::WrongWindowKind;

    // A negative count becomes 0, which loads no samples.
    SampleBuffer buffer{.first = first, .count = std::clamp(count, 0, kMaxLoadedSamples)};
    if (const Msg result = read_samples(hub, buffer, cancel); result != Msg::None)
        return result;

    // The decision reads the sampling mode and the model, so it has to wait until the load has
    // brought them. A failed load returns earlier and leaves the window undecided.
    if (hub.kind == WindowKind::Undecided)
        hub.kind = decide_window_kind(*hub.trace);
    return hub.kind == WindowKind::List ? make_listdata(hub, buffer) : make_wavedata(hub, buffer);
}

WindowKind decide_window_kind(TraceInfo& trace)
{
    // A reference, so the change for timing boards lands in the trace's own setup and is seen by
    // the display builders.
    SamplingModeFlags& sampling = trace.setup->seq.sampling;
    if (is_timing_only_model(trace.model->id))
        sampling = kSamplingTiming;
    // PCI state models get a list even when their sampling is timing.
    return is_timing_sampling(sampling) && !is_pci_state_model(trace.model->id) ? WindowKind::Waveform
                                                                                : WindowKind::List;
}

Msg dump_trace_data(WindowHub& hub, std::uint32_t count, std::uint32_t first)
{
    return save_trace(hub, first, count);
}

Msg load_setup_data(WindowHub& hub, int slot)
{
    // The kind is set before the load and stays Setup even if the load fails.
    if (hub.kind == WindowKind::Undecided)
        hub.kind = WindowKind::Setup;
    return hub.kind == WindowKind::Setup ? load_setup(hub, slot) : Msg::WrongWindowKind;
}

Msg save_setup_data(WindowHub& hub)
{
    if (hub.kind != WindowKind::Setup)
        return Msg::WrongWindowKind;
    const Msg result = save_setup(hub);
    // A failed save keeps the mark, so the changes still count as unsaved.
    if (result == Msg::None)
        hub.trace->setup->modified = false;
    return result;
}

} // namespace tracova
