/*
 * Moves a setup between a window and the place that its trace name stands for: two reserved names
 * mean the analyzer, any other is a path. `load_setup` and `save_setup` make that choice and leave
 * files to `read_setup_file` and `write_setup_file`, which hand the bytes to the setup format.
 */
#include "tracedata/files/setup_file.h"

#include "link/connection.h"
#include "link/setup_transfer.h"
#include "link/targets.h"
#include "platform/system/files.h"
#include "records/trace_info.h"

namespace tracova {
namespace {

/// Far beyond any setup. Every file that the user opens is tried as one, traces of any length included.
constexpr std::size_t kLongestSetup = 256 * 1024;

/// The analyzer keeps no column lists.
void give_default_columns(SetupRecord& setup, const ModelRecord& model)
{
    // Only a model with two list sets can start with the clock columns, and only in timing
    // sampling. The set not chosen goes to `columns_other`.
    const bool clock_first = model.modelflag & kModelTwoListSets && is_timing_sampling(setup.seq.sampling);
    setup.columns = model.setup_columns[clock_first ? kClockProgram : kTransferProgram];
    setup.columns_other = model.setup_columns[clock_first ? kTransferProgram : kClockProgram];
}

} // namespace

Result<StoredSetup> read_setup_file(const std::string& path)
{
    const File file = open_file(path, "rb");
    if (!file)
        return Msg::CannotOpenFile;
    Bytes bytes(kLongestSetup);
    // Cut to what was read, so that the decoder meets the end of the file and not the zeros behind
    // it.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    return decode_setup(bytes, connect_model);
}

Msg write_setup_file(const std::string& path, const SetupRecord& setup, const ModelRecord& model)
{
    FileReplacement file(path);
    if (!file.ok())
        return Msg::CannotOpenFile;
    // A setup that cannot be encoded leaves here before `commit`.
    const Result<Bytes> bytes = encode_setup(setup, model);
    if (!bytes)
        return bytes.error();
    return file.write(*bytes) && file.commit() ? Msg::None : Msg::WriteFailed;
}

Msg load_setup(WindowHub& hub, int slot)
{
    TraceInfo& trace = *hub.trace;
    if (trace.name == kTracerSource || trace.name == kCurrentSource) {
        const Msg result = get_setup(hub, trace.name == kCurrentSource ? kRunSetupSlot : slot);
        if (result == Msg::None && trace.setup->columns.empty())
            give_default_columns(*trace.setup, *trace.model);
        return result;
    }

    Result<StoredSetup> stored = read_setup_file(trace.name);
    // Model and setup change together or not at all, as the setup's lists depend on its model.
    if (stored) {
        trace.model = stored->model;
        trace.setup = std::move(stored->setup);
    }
    return stored.error();
}

Msg save_setup(WindowHub& hub)
{
    const TraceInfo& trace = *hub.trace;
    if (trace.name != kTracerSource && trace.name != kCurrentSource)
        return write_setup_file(trace.name, *trace.setup, *trace.model);
    // The analyzer must be switched to the setup's model before anything is sent; if that fails,
    // nothing is.
    if (const Msg result = switch_target(trace.model->id); result != Msg::None)
        return result;
    return put_setup(hub, trace.name == kCurrentSource ? kRunSetupSlot : 0);
}

} // namespace tracova
