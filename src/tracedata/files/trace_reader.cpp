/*
 * Fills a window and its sample buffer from the analyzer or from a trace file. For a file,
 * `load_trace` opens it, converting an old one first, parses the header, applies it to the window
 * and then loads samples, either a plain run or the result of a search. The setup's
 * `loaded_with_trace` tells a first load from a repeated one: the first brings in setup and lists,
 * while later ones keep the lists that the window already has. Samples come last because their
 * times depend on the settings that the header brings.
 */
#include "tracedata/files/trace_reader.h"

#include "link/connection.h"
#include "link/trace_upload.h"
#include "records/sample_time.h"
#include "shell/event_loop.h"
#include "tracedata/display_builder.h"
#include "tracedata/files/file_search.h"
#include "tracedata/files/old_trace.h"
#include "tracedata/files/setup_file.h"
#include "tracedata/new_setup.h"

#include <algorithm>

namespace tracova {
namespace {

/// Room for lists of several thousand columns.
constexpr std::size_t kLongestHeader = 64 * 1024;

void fill_if_missing(IndexList& list, const IndexList& defaults)
{
    if (list.empty())
        list = defaults;
}

Msg load_from_tracer(WindowHub& hub, SampleBuffer& buffer, const UploadQuery& query)
{
    DisplayData& data = display_data_of(hub);
    if (const Msg result = load_tracerdata(hub, buffer, query); result != Msg::None)
        return result;

    TraceInfo& trace = *hub.trace;
    const ModelRecord& model = *trace.model;
    const std::size_t set = trace.setup->program_select;
    trace.first = 0;
    // Lists that already have entries stay, so loading again does not undo the window's own choice
    // of rows and columns.
    fill_if_missing(data.wave_rows, model.wave_rows[set]);
    fill_if_missing(data.list_columns, is_timing_sampling(trace.setup->seq.sampling)
                                           ? model.timing_columns[set]
                                           : model.state_columns[set]);
    fill_if_missing(trace.setup->columns, model.setup_columns[set]);
    return Msg::None;
}

struct OpenedFile {
    File file;
    std::string start; ///< Enough of it to hold the header.
};

OpenedFile open_and_peek(const std::string& path)
{
    OpenedFile opened{open_file(path, "rb"), std::string(kLongestHeader, '\0')};
    // `setvbuf` must come before any other operation on the stream, so it precedes the read.
    if (opened.file) {
        // Samples are read in blocks, which a buffer would only copy once more.
        std::setvbuf(opened.file.get(), nullptr, _IONBF, 0);
        // A file shorter than the limit gives a shorter text, so the parser sees where it really
        // ends. The read position no longer matters, as `SampleFile` seeks before it reads.
        opened.start.resize(std::fread(opened.start.data(), 1, opened.start.size(), opened.file.get()));
    }
    return opened;
}

OpenedFile open_trace_file(const std::string& path)
{
    OpenedFile opened = open_and_peek(path);
    if (!is_old_trace(opened.start))
        return opened;
    // A conversion that fails leaves the old file in place, and that then counts as no trace file.
    ignore(convert_old_trace(path));
    // Opened afresh, since the first handle and its text belong to the file from before the
    // conversion.
    return open_and_peek(path);
}

/// Gives the window the setup that lies beside its trace file, or else the model's default one.
Msg load_companion(WindowHub& hub, const TraceHeader& header)
{
    TraceInfo& trace = *hub.trace;
    Result<StoredSetup> stored =
        read_setup_file(find_file_ignoring_case(with_extension(trace.name, kCompanionExtension)));
    // A setup of another model that happens to bear the matching name is passed over like a
    // missing one.
    if (stored && stored->model->id == header.model->id) {
        trace.setup = std::move(stored->setup);
    } else {
        if (const Msg result = new_setup(hub, header.model->id); result != Msg::None)
            return result;
        if (is_pci_state_model(header.model->id) && is_timing_sampling(header.sampling))
            trace.setup->program_select = kClockProgram;
    }
    // Set only after success; from now on `apply_header` keeps this setup and refuses traces of
    // other models.
    trace.setup->loaded_with_trace = true;
    return Msg::None;
}

void apply_to_setup(SetupRecord& setup, const TraceHeader& header)
{
    if (header.model->id == ModelId::Pci && counts_nanoseconds(header.version))
        setup.options |= kOptionOldTrace;
    setup.sample_period = header.sample_period;
    setup.clock_period = static_cast<std::uint16_t>(header.sample_period.picoseconds);
    setup.seq.trigger_pos = header.trigger_pos;
    // A timing board samples in no other way, whatever an old file says; every load comes here again.
    const bool mode_is_wrong = is_timing_only_model(header.model->id) && !is_timing_sampling(header.sampling);
    setup.seq.sampling = mode_is_wrong ? kSamplingTiming : header.sampling;
}

Msg apply_header(WindowHub& hub, const TraceHeader& header)
{
    TraceInfo& trace = *hub.trace;
    // A window may hold a setup that did not come with a trace; that still counts as a first load
    // and the setup is replaced.
    const bool first_load = !trace.setup || !trace.setup->loaded_with_trace;
    // The window's lists and setup would make no sense of another model's trace, saved over its file.
    if (!first_load && trace.model && trace.model->id != header.model->id)
        return Msg::BadModel;
    if (const Msg result = first_load ? load_companion(hub, header) : Msg::None; result != Msg::None)
        return result;

    // Nothing below can refuse the header, so after an error the trace's numbers are still the
    // former ones.
    trace.model = header.model;
    trace.first = header.first;
    trace.count = header.count;
    trace.trigger = header.trigger;
    trace.total = header.total;
    trace.mantissa = header.mantissa;
    apply_to_setup(*trace.setup, header);
    // Options that the window already has win over those in the file.
    if (!hub.options && header.options)
        hub.options = std::make_unique<DisplayOptions>(*header.options);

    DisplayData& data = display_data_of(hub);
    if (first_load || data.list_columns.empty())
        data.list_columns = header.columns;
    if (first_load || data.wave_rows.empty())
        data.wave_rows = header.rows;
    return Msg::None;
}

/// Lets the windows see Escape during a scan, but only when they are set to see nothing else.
std::function<bool()> escape_watch(const CancelToken* cancel)
{
    if (!cancel)
        return nullptr;
    // The poll lets a key press arrive and set `cancelled`; without it the flag could not change
    // during the scan. True means go on.
    return [cancel] {
        wndx_event_poll();
        return !cancel->cancelled;
    };
}

void set_previous_time(SampleBuffer& buffer, const SampleClock& clock)
{
    if (clock.model->reltime.empty())
        return;
    // Needs at least one sample. If the first one is at 500 ns with an interval of 20 ns, the
    // previous time is 480 ns. Sample 0 has no predecessor, so its own time is used.
    const Sample& sample = buffer.samples.front();
    const TimeValue interval = buffer.first == 0 ? TimeValue() : sample_interval(clock, sample);
    buffer.previous_time = sub_time(read_absolute_time(*clock.model, sample), interval);
}

Msg load_samples(WindowHub& hub, SampleFile& file, SampleBuffer& buffer, const UploadQuery& query)
{
    const bool waveform = hub.kind == WindowKind::Waveform;
    std::int64_t first = std::max<std::int64_t>(buffer.first, file.begin());
    if (first >= file.end())
        return Msg::BeyondTrace;
    // A waveform is moved back until it is full: of samples 0 to 999, a request for 200 from 950
    // loads from 800. If the file has fewer than asked for, the inner result falls below `begin`,
    // and the outer `max` returns to it.
    if (waveform)
        first = std::max(std::min(first, file.end() - buffer.count), file.begin());
    buffer.first = static_cast<std::uint32_t>(first);

    const TraceInfo& trace = *hub.trace;
    Msg result = Msg::None;
    bool extracted = false;
    if (query.search) {
        const FileSearch search{file, *trace.model, *query.search, waveform, escape_watch(query.cancel)};
        extracted = is_extracting(search);
        result = load_searching(search, buffer);
    } else {
        // Other windows keep their start and get fewer samples: the same request yields 50.
        result = file.fill(buffer, first, std::min<std::int64_t>(buffer.count, file.end() - first));
    }
    if (result != Msg::None)
        return result;

    // Period and mantissa are those that `apply_header` has just set.
    const SampleClock clock = start_sample_clock(*trace.model, trace.setup->clock_period, trace.mantissa,
                                                 trace.setup->sample_period);
    if (!extracted)
        set_previous_time(buffer, clock);
    return Msg::None;
}

} // namespace

Msg load_trace(WindowHub& hub, SampleBuffer& buffer, const UploadQuery& query)
{
    if (hub.trace->name == kTracerSource)
        return load_from_tracer(hub, buffer, query);

    OpenedFile opened = open_trace_file(hub.trace->name);
    if (!opened.file)
        return Msg::CannotOpenFile;
    const Result<TraceHeader> header = parse_trace_header(opened.start, connect_model);
    if (!header)
        return header.error();
    if (const Msg result = apply_header(hub, *header); result != Msg::None)
        return result;
    // Checked only after the header has been applied, so a request for no samples still updates
    // the window.
    if (buffer.count == 0)
        return Msg::NothingToLoad;

    SampleFile file(std::move(opened.file), *header);
    return load_samples(hub, file, buffer, query);
}

} // namespace tracova
