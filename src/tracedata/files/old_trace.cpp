/*
 * Converts an older trace file to the current format and keeps the old one under a backup name. A
 * new header is built from the old one and the model. The samples are then read twice: once up to
 * the trigger to find the start time, and once to write each with its absolute time, summed from
 * the sample intervals. The model's rate table is updated only after the new file is complete.
 */
#include "tracedata/files/old_trace.h"

#include "link/connection.h"
#include "platform/system/files.h"
#include "platform/system/text.h"
#include "platform/toolkit/desktop.h"
#include "records/sample_time.h"
#include "shell/dialogs/boxes.h"
#include "shell/frame/status_bar.h"
#include "tracedata/files/old_format.h"
#include "tracedata/files/trace_header.h"

#include <fmt/format.h>

namespace tracova {
namespace {

bool carries_pci_clock(const OldHeader& old)
{
    return old.is_long && is_pci_model(old.model);
}

TimeValue sample_period_of(const OldHeader& old, const ModelRecord& model)
{
    // A rate outside the model's table gives a zero period. A long PCI header replaces just the
    // picoseconds and leaves the rest of the entry's period.
    TimeValue period = old.rate < model.rates.size() ? model.rates[old.rate].period : TimeValue();
    if (carries_pci_clock(old))
        period.picoseconds = old.clock_period;
    return period;
}

const IndexList& default_columns(const ModelRecord& model, SamplingModeFlags sampling)
{
    if (!is_timing_sampling(sampling))
        return model.state_columns[0];
    return model
        .timing_columns[model.timing_columns[kClockProgram].empty() ? kTransferProgram : kClockProgram];
}

TraceHeader make_header(const OldHeader& old, const std::shared_ptr<ModelRecord>& model)
{
    return {
        .count = old.count,
        .trigger = old.trigger ? static_cast<std::int32_t>(*old.trigger) : kNoTrigger,
        .total = old.count,
        .model = model,
        .setup_name = "dummy ",
        .mantissa = old.mantissa,
        .sample_period = sample_period_of(old, *model),
        .trigger_pos = static_cast<TriggerPosition>(old.trigger_pos),
        .sampling = old.sampling,
        .columns = default_columns(*model, old.sampling),
        .rows = default_file_rows(*model, old.sampling),
    };
}

SampleClock clock_of(const OldHeader& old, const TraceHeader& header)
{
    // A short header does not tell the PCI clock, which then was the usual one.
    const std::uint16_t clock_period = old.is_long ? old.clock_period : default_clock_period(old.model);
    return start_sample_clock(*header.model, clock_period, old.mantissa, header.sample_period);
}

/// The time of the first sample, which puts the trigger at 0; nothing when the file ends before that.
std::optional<TimeValue> start_time(std::FILE* file, const OldHeader& old, const SampleClock& clock)
{
    // An interval belongs to the sample that ends it, so the first sample's is left out. With
    // intervals of 10 and 20 for samples 1 and 2 and the trigger at 2, the start is -30 and the
    // written times are -30, -20 and 0. Without a trigger among the stored samples, the times
    // start at 0.
    TimeValue time;
    if (!old.trigger || *old.trigger >= old.count)
        return time;
    OldSampleReader reader(file, old);
    for (std::uint32_t i = 0; i <= *old.trigger; ++i) {
        const std::optional<Sample> sample = reader.next();
        if (!sample)
            return std::nullopt;
        if (i > 0)
            sub_time2(time, sample_interval(clock, *sample));
    }
    return time;
}

void fill_sample_time(Sample& sample, TimeValue& time, const SampleClock& clock, bool first)
{
    if (!first)
        add_time(time, sample_interval(clock, sample));
    // Only the sign is kept, so other flags from the arithmetic neither reach the file nor carry
    // over into the next sum.
    time.flags &= kTimeNegative;
    write_absolute_time(*clock.model, sample, time);
}

Msg write_converted(std::FILE* file, const OldHeader& old, const TraceHeader& header, FileReplacement& out)
{
    const Result<std::string> text = format_trace_header(header);
    if (!text)
        return text.error();
    out.write(*text);

    const SampleClock clock = clock_of(old, header);
    std::optional<TimeValue> time = start_time(file, old, clock);
    // Made only after start_time has finished, because its reader moves the same file position;
    // this one seeks back to the first sample.
    OldSampleReader reader(file, old);
    for (std::uint32_t i = 0; i < old.count && out.ok(); ++i) {
        std::optional<Sample> sample = reader.next();
        if (!sample || !time)
            return Msg::CannotOpenFile;
        fill_sample_time(*sample, *time, clock, i == 0);
        // The model's byte count is written, not the old sample size. Bytes that the old file
        // lacks are zero unless the time is stored there.
        out.write(std::span(*sample).first(header.model->qtybyte));
    }
    return out.commit() ? Msg::None : Msg::WriteFailed;
}

} // namespace

bool is_old_trace(std::string_view start)
{
    // The words must lie wholly within as many bytes as the current magic has; further on they
    // don't count.
    return start.substr(0, kTraceMagic.size()).find("ORMEKA TRACE") != std::string_view::npos;
}

std::string old_trace_backup_name(const std::string& path)
{
    // A file that already ends in .OLD, in upper or lower case, gets .BAK, since its backup would
    // otherwise take its own name.
    return with_extension(path, equal_ignoring_case(file_extension(path), ".OLD") ? ".BAK" : ".OLD");
}

Msg convert_old_trace(const std::string& path)
{
    const File file = open_file(path, "rb");
    const Result<OldHeader> old = file ? read_old_header(file.get()) : Msg::CannotOpenFile;
    if (!old)
        return old.error();
    const std::shared_ptr<ModelRecord> model = connect_model(old->model);
    if (!model)
        return Msg::BadModel;

    const TraceHeader header = make_header(*old, model);
    if (old->is_long && !samples_fit_on_disk(path, header)) {
        dlog_singlebutton(
            "Error", fmt::format("Not enough disk space for the converted file \n\n{} ", display_text(path)),
            "OK", BoxIcon::Warning);
        // No error is returned because the box has told the user already; the file is still
        // unconverted, and nothing has been written.
        return Msg::None;
    }

    const std::string backup = old_trace_backup_name(path);
    FileReplacement out(path, backup);
    if (!out.ok())
        return Msg::CannotOpenFile;
    if (const Msg result = write_converted(file.get(), *old, header, out); result != Msg::None)
        return result;

    // Left until the conversion has succeeded, so that a failure doesn't change the rate table of
    // the connected model.
    if (carries_pci_clock(*old) && old->rate < model->rates.size())
        model->rates[old->rate].period = header.sample_period;
    show_status(kMainStatusLine, kMessageField, "Old trace file renamed to " + display_text(backup));
    WX_Beep();
    return Msg::None;
}

} // namespace tracova
