// What drawing and paging cost beside a plain fill of the same window, and the memory they take.

#include "display/list/list_paging.h"
#include "display/list/list_window.h"
#include "display/trace_view.h"
#include "display/wave/wave_paging.h"
#include "display/wave/wave_window.h"
#include "records/bytes.h"
#include "records/display_data.h"
#include "screen.h"
#include "shell/documents.h"
#include "support/fresh_link.h"
#include "support/scratch.h"
#include "support/trace_files.h"

#include <fstream>
#include <random>

namespace tracova {
namespace {

constexpr std::uint32_t kSamples = 16 << 20;
constexpr std::uint32_t kBlockSamples = 1 << 16;
constexpr int kBusyRows = 32;
constexpr int kRuns = 40;

/// A minute of holding a key down.
constexpr int kKeyRepeats = 60 * 30;

/// Each signal changes after five samples on average, which at the smallest scale is every other pixel.
std::string write_busy_trace(const Scratch& scratch)
{
    const ModelRecord model = test_model(ModelId::Vme);
    TestTrace trace = counting_vme_trace(0, kBlockSamples, kSamples / 2);
    std::mt19937 random(1);
    std::string block;
    Sample levels{};
    for (Sample& sample : trace.samples) {
        for (const WaveGroup& group : model.wave_groups) {
            for (int bit = 0; bit < 8; ++bit)
                levels[group.position] ^= (random() % 5 == 0) << bit;
            sample[group.position] = levels[group.position];
        }
        block += text_of(std::span(sample).first(model.qtybyte));
    }

    const std::string path = scratch.write("busy.trc", trace_file_header(trace, kSamples));
    std::ofstream file(path, std::ios::binary | std::ios::app);
    for (std::uint32_t written = 0; written < kSamples; written += kBlockSamples)
        file << block;
    return path;
}

Window& open_window(const std::string& path, Msg (*create)(std::unique_ptr<WindowHub>))
{
    auto hub = windowhub_create();
    hub->trace->name = path;
    if (load_trace_info(*hub) != Msg::None || create(std::move(hub)) != Msg::None)
        throw std::runtime_error("the trace does not open");
    Window& window = *WND_Front();
    enlarge_to_full_hd(window);
    return window;
}

/// How many plain fills of the window some work takes, each with its result shown.
template <typename Work>
double in_fills(Window& window, Work work)
{
    const double fill = fill_and_present_seconds(window);
    const auto shown = [&] {
        work();
        EVNT_FlushAll();
    };
    return best_seconds_of(shown, kRuns) / fill;
}

double resident_mebibytes()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmRSS:") {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

void page_for_a_minute(Window& list, Window& wave)
{
    for (int repeat = 0; repeat < kKeyRepeats; ++repeat) {
        // At the end of the trace a page down is refused, as the user's key would be.
        if (repeat % 2 == 0)
            ignore(list_scrollstep(list, GridAction::PageDown));
        else
            ignore(wave_hstep(wave, GridAction::PageDown));
        EVNT_FlushAll();
    }
}

void measure_list(Window& list)
{
    // The fastest page would be one that loads nothing, so this takes enough of them for several loads.
    constexpr int kPages = 10;
    const double pages = in_fills(list, [&] {
        for (int page = 0; page < kPages; ++page) {
            must_succeed(list_scrollstep(list, GridAction::PageDown));
            EVNT_FlushAll();
        }
    });
    print_figure("state list: page down, loads included / plain fill", pages / kPages, Limit::AtMost, 15);

    std::mt19937 random(2);
    print_figure("state list: jump to any of 16 million lines / plain fill",
                 in_fills(list, [&] { must_succeed(list_jump(list, random() % kSamples)); }), Limit::AtMost,
                 15);
}

void measure_waveform(Window& wave)
{
    WindowHub& hub = *hub_of(wave);
    hub.data->wave_rows = {{kCodeRightPane}, {kCodePaneEnd}, {kCodeEnd}};
    for (IndexCode row = 0; row < kBusyRows; ++row)
        must_succeed(indexlist_insert(hub.data->wave_rows, Side::Right, kBusyRows, IndexList{{row}}));
    hub.grid->wave_scale = kMinWaveScale;
    must_succeed(wavedlog_redraw(wave));
    print_figure("waveform: redraw of 32 busy rows at scale 8 / plain fill",
                 in_fills(wave, [&] { WND_Invalidate(wave); }), Limit::AtMost, 15);
}

void measure(const Scratch& scratch)
{
    const std::string path = write_busy_trace(scratch);

    Window& list = open_window(path, listdlog_create);
    measure_list(list);
    Window& wave = open_window(path, wavedlog_create);
    measure_waveform(wave);

    must_succeed(list_jump(list, 0));
    must_succeed(wave_jump(wave, 0));
    page_for_a_minute(list, wave);
    const double memory = resident_mebibytes();
    print_figure("list and waveform of 16 million samples: MiB held", memory, Limit::AtMost, 100);
    page_for_a_minute(list, wave);
    print_figure("a further minute of paging: MiB added", resident_mebibytes() - memory, Limit::AtMost, 0.5);
}

} // namespace
} // namespace tracova

int main(int argc, char** argv)
{
    const tracova::FreshLink link;
    const tracova::Scratch scratch;
    tracova::start_desktop(argc, argv);
    tracova::measure(scratch);
    tracova::WX_Stop();
}
