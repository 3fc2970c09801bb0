// Opening and searching a trace file of 16 million samples.

#include "display/trace_view.h"
#include "figure.h"
#include "platform/system/files.h"
#include "records/bytes.h"
#include "records/search_state.h"
#include "support/fresh_link.h"
#include "support/running_toolkit.h"
#include "support/scratch.h"
#include "support/trace_files.h"
#include "tracedata/files/setup_file.h"
#include "tracedata/loading.h"

#include <cstdlib>

#include <sys/resource.h>

using namespace tracova;

namespace {

constexpr std::uint32_t kSmall = 65'536;
// 256 * 65,536 = 16,777,216 samples, the 16 million of the printed figures.
constexpr std::uint32_t kLarge = 256 * kSmall;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Repeats a block of 1,024 samples until `count` are written, so sample 1,024 equals sample 0, and
// puts the trigger in the middle. The large file therefore differs from the small one in length
// and trigger position, not in the kind of its contents.
std::string write_trace(const std::string& path, std::uint32_t count)
{
    TestTrace trace = counting_vme_trace(0, 1024, 0);
    trace.trigger = static_cast<std::int32_t>(count / 2);
    FileReplacement file(path);
    file.write(trace_file_header(trace, count));
    for (std::uint32_t i = 0; i < count; ++i)
        file.write(trace.samples[i % trace.samples.size()]);
    require(file.commit());
    return path;
}

/// Reads what File > Open reads.
std::unique_ptr<WindowHub> open_trace(const std::string& path)
{
    require(!read_setup_file(path));
    std::unique_ptr<WindowHub> hub = windowhub_create();
    hub->trace->name = path;
    // Loads 100 samples around the trigger whatever the length of the file, which is why the two
    // openings can be held to nearly the same time.
    require(load_trace_info(*hub) == Msg::None && load_around_trigger(*hub, 100) == Msg::None);
    return hub;
}

// The peak resident size of this process, which Linux reports in KiB. It is a high-water mark and
// does not fall again when memory is released.
double peak_mebibytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The yardstick for the searches: the whole file in blocks of 64 KiB, with the data kept from
// being optimised away.
void read_plainly(const std::string& path)
{
    const File file = open_file(path, "rb");
    Bytes block(64 * 1024);
    while (std::fread(block.data(), 1, block.size(), file.get()) != 0)
        benchmark::DoNotOptimize(block.data());
}

// Looks for a sample with bit 0 of its first byte set, which the trace does not contain. The
// search starts at one end, sample 0 or sample 16,777,215, and has to get through the whole file.
void search_in_vain(WindowHub& hub, SearchDirection direction)
{
    const std::uint32_t from = direction == SearchDirection::Forward ? 0 : kLarge - 1;
    // Made anew for each run, because a search without a match leaves `kNoSearchMatch` as the
    // position and the next run needs its starting point back.
    hub.search = std::make_unique<SearchState>(SearchState{.search_pattern = {.value = {1}, .care = {1}},
                                                           .position = from,
                                                           .search_on = true,
                                                           .direction = direction,
                                                           .running = true});
    // Cancellable, as the search command makes it, so that the scan serves the user interface.
    const CancelToken cancel;
    require(load_trace_data(hub, 100, from, &cancel) == Msg::None && hub.search->position == kNoSearchMatch);
}

} // namespace

int main()
{
    const tracova::FreshLink link;
    const Scratch scratch;
    const RunningToolkit toolkit;
    const std::string small = write_trace(scratch.path("small.trc"), kSmall);
    const std::string large = write_trace(scratch.path("large.trc"), kLarge);

    // The small file comes first because the memory peak cannot fall: what the large one adds
    // shows as a rise above `small_peak`.
    const double small_seconds = best_seconds_of([&] { open_trace(small); }, 200);
    const double small_peak = peak_mebibytes();
    const double large_seconds = best_seconds_of([&] { open_trace(large); }, 200);
    print_figure("Opening 16 million samples / opening 65,536", large_seconds / small_seconds, Limit::AtMost,
                 1.2);
    print_figure("Opening 16 million samples: more memory, in MiB", peak_mebibytes() - small_peak,
                 Limit::AtMost, 5);

    const std::unique_ptr<WindowHub> hub = open_trace(large);
    const double plain = best_seconds_of([&] { read_plainly(large); });
    for (const auto& [direction, name] :
         {std::pair(SearchDirection::Forward, "forwards"), {SearchDirection::Backward, "backwards"}}) {
        // The best of five runs, as for the plain reading, so both sides of the ratio are chosen
        // in the same way.
        const double seconds = best_seconds_of([&, way = direction] { search_in_vain(*hub, way); });
        print_figure(fmt::format("Searching a file {} in vain / reading it", name), seconds / plain,
                     Limit::AtMost, 6);
    }
}
