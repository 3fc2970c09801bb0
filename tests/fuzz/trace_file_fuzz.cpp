// Opens the input as a trace file, of the older format too, and pages, searches and extracts in it.

#include "decode_everything.h"
#include "platform/system/files.h"
#include "records/bytes.h"
#include "records/search_state.h"
#include "support/fresh_link.h"
#include "support/running_toolkit.h"
#include "support/scratch.h"
#include "tracedata/files/old_format.h"
#include "tracedata/files/old_trace.h"
#include "tracedata/files/trace_reader.h"
#include "tracedata/loading.h"

using namespace tracova;

namespace {

/// A few run-length records can stand for gigabytes, and a full disk waits for the user.
bool converts_into_a_huge_file(const std::string& path)
{
    const Result<OldHeader> old = read_old_header(open_file(path, "rb").get());
    return old && old->count > 10'000;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tracova::FreshLink link;
    static const Scratch scratch;
    static const RunningToolkit toolkit;
    const std::string_view bytes = text_of({data, size});
    const auto hub = windowhub_create();
    hub->trace->name = scratch.write("input.trc", bytes);
    if (is_old_trace(bytes) && converts_into_a_huge_file(hub->trace->name))
        return 0;

    SampleBuffer buffer{.count = 8};
    if (load_trace(*hub, buffer) != Msg::None)
        return 0;
    decode_everything(*hub, buffer);

    const EventRecord pattern{.value = {1}, .care = {1}};
    for (const bool extract : {false, true}) {
        hub->search = std::make_unique<SearchState>(SearchState{pattern, pattern, buffer.first});
        hub->search->search_on = hub->search->running = true;
        hub->search->extract_on = extract;
        // Only a crash or a sanitizer's report is a finding; a refusal is an answer.
        ignore(load_trace_data(*hub, 4, buffer.first + 1));
    }
    return 0;
}
