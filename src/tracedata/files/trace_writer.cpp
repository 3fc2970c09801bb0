/*
 * Copies a range of the analyzer's trace into a file in small pieces and puts the setup into a
 * companion file. save_trace first runs a load with an empty buffer, which refreshes hub.trace,
 * and only then does make_header clip the range against the new total and copy the settings.
 * write_trace_file puts the header text before the samples, whose number it states. Everything
 * goes through a FileReplacement that is committed after the last sample, so each earlier return
 * leaves it uncommitted.
 */
#include "tracedata/files/trace_writer.h"

#include "link/trace_upload.h"
#include "platform/system/files.h"
#include "platform/system/text.h"
#include "records/display_data.h"
#include "records/sample_buffer.h"
#include "records/text_scanner.h"
#include "records/tracer_config.h"
#include "shell/dialogs/boxes.h"
#include "shell/dialogs/progress.h"
#include "tracedata/files/setup_file.h"
#include "tracedata/files/trace_header.h"

#include <algorithm>

#include <fmt/format.h>

namespace tracova {
namespace {

// Upper limit of one load. With full replies, 600 samples take loads of 255, 255 and 90.
constexpr std::uint32_t kSamplesPerRequest = 255;

/// Tells whether the user has cancelled.
bool show_progress(std::uint64_t done, std::uint32_t count)
{
    // The product needs the 64 bits of done, as a large 32-bit count times 100 would overflow. The
    // count must not be 0. For 255 of 600 samples the bar shows 25500 / 600 = 42.
    return percentbar_adjust("Loading data from tracer...", static_cast<int>(done * 100 / count), true);
}

std::string as_one_word(std::string name)
{
    // The result is one unbroken word: "my setup" becomes "my_setup", and an empty name becomes
    // "none" because it would otherwise leave no word at all.
    std::ranges::replace_if(name, is_white_space, '_');
    return name.empty() ? "none" : name;
}

const IndexList& default_columns(const ModelRecord& model, SamplingModeFlags sampling)
{
    // Without the flag a model has one list for each sampling mode, kept at index 0. With it, the
    // lists are picked by program instead.
    if (!(model.modelflag & kModelTwoListSets))
        return sampling & kSamplingTiming ? model.timing_columns[0] : model.state_columns[0];
    const IndexList& clock_columns = model.timing_columns[kClockProgram];
    const IndexList& transfer_columns = model.state_columns[kTransferProgram];
    // Clock columns win only when the sampling is timing and the model has some. They are also the
    // fallback when there are no transfer columns, so the result can still be an empty list.
    const bool clock = is_timing_sampling(sampling) && !clock_columns.empty();
    return clock || transfer_columns.empty() ? clock_columns : transfer_columns;
}

// Needs a trace of at least one sample, since total - 1 would wrap at 0; fetch_trace_header sees
// to that. With a total of 1000, a request for 200 samples from 900 is cut to 100, and one that
// starts at 1000 yields sample 999 alone. Comparing with total - first avoids the overflow that
// first + count could have.
TraceHeader make_header(const WindowHub& hub, std::uint32_t first, std::uint32_t count)
{
    const TraceInfo& trace = *hub.trace;
    const SeqData& seq = trace.setup->seq;
    const bool has_columns = hub.data && !hub.data->list_columns.empty();
    const bool has_rows = hub.data && !hub.data->wave_rows.empty();
    const bool inside = first < trace.total;
    return {
        .first = inside ? first : trace.total - 1,
        .count = inside ? std::min(count, trace.total - first) : 1,
        .trigger = trace.trigger,
        .total = trace.total,
        .model = trace.model,
        .setup_name = as_one_word(trace.setup->name),
        .mantissa = trace.mantissa,
        .sample_period = trace.setup->sample_period,
        .trigger_pos = seq.trigger_pos,
        .sampling = seq.sampling,
        .options = hub.options ? std::optional(*hub.options) : std::nullopt,
        .columns = has_columns ? hub.data->list_columns : default_columns(*trace.model, seq.sampling),
        .rows = has_rows ? hub.data->wave_rows : default_file_rows(*trace.model, seq.sampling),
    };
}

/// Brings the length, the trigger and the setup of the analyzer's trace into the window.
Msg fetch_trace_header(WindowHub& hub)
{
    // No samples are asked for, so NothingToLoad is an expected result here. Whether there is a
    // trace at all is judged by the total that the load has brought.
    SampleBuffer none;
    const Msg result = load_tracerdata(hub, none);
    if (result != Msg::None && result != Msg::NothingToLoad)
        return result;
    return hub.trace->total == 0 ? Msg::NothingToLoad : Msg::None;
}

Msg copy_samples(WindowHub& hub, const TraceHeader& header, FileReplacement& file)
{
    // The position advances by what arrived, not by what was asked for, so a short reply is
    // followed by a request for the very next sample.
    for (std::uint32_t done = 0; done < header.count;) {
        const std::uint32_t wanted = std::min(header.count - done, kSamplesPerRequest);
        SampleBuffer buffer{.first = header.first + done, .count = static_cast<int>(wanted)};
        if (const Msg result = load_tracerdata(hub, buffer); result != Msg::None)
            return result;
        // Samples from elsewhere would be filed under wrong numbers.
        if (buffer.first != header.first + done || buffer.samples.empty())
            return Msg::BeyondTrace;
        // Asked once for each piece, so a cancel takes effect before the piece just loaded is
        // written.
        if (show_progress(done, header.count))
            return Msg::UserCancelled;

        // A reply longer than the request is cut. Otherwise the file would get more samples than
        // its header states, and done could pass the count.
        buffer.samples.resize(std::min<std::size_t>(buffer.samples.size(), wanted));
        for (const Sample& sample : buffer.samples) {
            if (!file.write(std::span(sample).first(header.model->qtybyte)))
                return Msg::WriteFailed;
        }
        done += buffer.samples.size();
    }
    return Msg::None;
}

// Ends of the writing that are passed on as values and not as errors. DiskFull makes save_trace
// show a box of its own; a cancel during the copying comes as Msg::UserCancelled instead.
enum class Outcome { Written, CancelledAtOnce, DiskFull };

Result<Outcome> write_trace_file(WindowHub& hub, const TraceHeader& header)
{
    const ProgressScope progress;
    // A stop at this point may also mean that the connection has gone, so the link is asked before
    // it is taken for a cancel.
    if (show_progress(0, header.count))
        return check_offline() ? Result<Outcome>(Msg::TracerOffLine) : Outcome::CancelledAtOnce;

    FileReplacement file(hub.trace->name);
    if (!file.ok())
        return Msg::CannotOpenFile;
    const Result<std::string> text = format_trace_header(header);
    if (!text)
        return text.error();
    // Checked before the first byte is written.
    if (!samples_fit_on_disk(hub.trace->name, header))
        return Outcome::DiskFull;

    file.write(*text);
    if (const Msg result = copy_samples(hub, header, file); result != Msg::None)
        return result;
    return file.commit() ? Result<Outcome>(Outcome::Written) : Msg::WriteFailed;
}

} // namespace

Msg save_trace(WindowHub& hub, std::uint32_t first, std::uint32_t count)
{
    TraceInfo& trace = *hub.trace;
    if (check_offline())
        return Msg::TracerOffLine;
    // The setup is written under the trace's name with this extension. A trace that already had
    // it, in upper or lower case, would be overwritten by its own setup.
    if (equal_ignoring_case(file_extension(trace.name), kCompanionExtension))
        return Msg::CannotOpenFile;
    // A count of 0 would reach show_progress as a divisor.
    if (count == 0)
        return Msg::BadValue;
    if (const Msg result = fetch_trace_header(hub); result != Msg::None)
        return result;
    // Must stand between the fetch, which brings the setup, and make_header, which copies the
    // sample period. The companion file gets the same value.
    if (is_pci_model(trace.model->id))
        trace.setup->sample_period.picoseconds = trace.setup->clock_period;

    const Result<Outcome> outcome = write_trace_file(hub, make_header(hub, first, count));
    if (outcome && *outcome == Outcome::DiskFull)
        dlog_singlebutton("Error",
                          fmt::format("Not enough disk space to save file \n\n{} ", display_text(trace.name)),
                          "OK", BoxIcon::Warning);
    if (!outcome || *outcome != Outcome::Written)
        return outcome.error();
    // The trace file is already committed here, so an error from this call concerns the companion
    // alone.
    return write_setup_file(with_extension(trace.name, kCompanionExtension), *trace.setup, *trace.model);
}

} // namespace tracova
