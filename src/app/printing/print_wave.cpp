/*
 * Prints a range of samples as waveforms, cutting it into pages of as many samples as fit the
 * paper's width. print_wave_window lays the sheet out once and then, for each page, loads samples
 * into a private copy of the hub and prints from it. WaveSheet refers to that copy, so each load
 * changes what the printing functions read through it, and a page has to be loaded before it is
 * drawn. Rows that do not fit the height go to further sheets with the same samples and page
 * number.
 */
#include "app/printing/list_table.h"
#include "app/printing/page.h"
#include "app/printing/print_pages.h"
#include "display/wave/ruler.h"
#include "display/wave/wave_layout.h"
#include "display/wave/wave_text.h"
#include "display/wave/wave_view.h"
#include "grid/index_lists.h"
#include "records/sample_buffer.h"
#include "shell/dialogs/progress.h"
#include "tracedata/loading.h"

#include <algorithm>

#include <fmt/format.h>

namespace tracova {
namespace {

constexpr int kWavePoints = 10;
constexpr int kBandLines = 3;
constexpr int kLinesPerRow = 2;
constexpr Colour kBandColour = 0x80DCDCDC;
/// Rulers and tags are laid out as for a screen this wide, and enlarged to the page.
constexpr int kScreenWidth = 1024;
constexpr Size kTagSize{13, 15};

struct WaveRow {
    IndexCode code;
    std::string name;
};

/// What all pages of a waveform share.
struct WaveSheet {
    const PrintJob& job;
    const WindowHub& hub; ///< Has the samples of the page that is being printed.
    const MarkerSet& markers;
    std::string times;
    std::string position;
    int left = 0; ///< Of the waves.
    int top = 0;
    double pixels_per_sample = 0;
    int samples_per_page = 0;

    // Multiplies before it truncates, so errors do not add up along the page: at 2.5 pixels per
    // sample, offsets 3 and 4 lie 7 and 10 pixels from left.
    int x_of(SampleNo offset) const { return left + static_cast<int>(offset * pixels_per_sample); }
    int row_top(std::size_t row) const
    {
        return top + static_cast<int>(row) * kLinesPerRow * job.font.line_height;
    }
    PrinterFont use_small_font() const { return job.printer.set_font((job.font.line_height + 1) / 2); }
};

std::vector<WaveRow> rows_of(const WindowHub& hub)
{
    const std::vector<std::string> names = get_waveheader_arraystrpool(hub);
    std::vector<WaveRow> rows;
    std::size_t index = 0;
    for (const IndexNode node : indexlist_side(hub.data->wave_rows, Side::Right)) {
        if (is_field_code(node.code) || is_adda_code(node.code))
            rows.push_back({node.code, names[index]});
        // Rows that are skipped count too, as the names stand in the order of the whole list.
        ++index;
    }
    return rows;
}

std::string time_line(const WindowHub& hub)
{
    const MarkerSet& markers = hub.grid->markers;
    const std::optional<TimeValue> x = sample_abstime(hub, markers.x);
    if (!x)
        return {};
    std::string line = "X-T:" + TimeToStr(*x);
    if (markers.y)
        line += "   X-Y:" + TimeToStr(sub_time(*x, markers.y->time));
    if (markers.z)
        line += "   X-Z:" + TimeToStr(sub_time(*x, markers.z->time));
    if (markers.y && markers.z)
        line += "   Y-Z:" + TimeToStr(sub_time(markers.y->time, markers.z->time));
    return line;
}

void print_wave_band_texts(const WaveSheet& sheet)
{
    const PrintJob& job = sheet.job;
    // Comes before all else in the band, since what is printed first lies underneath.
    job.printer.fill({job.body.left, job.line_top(kFirstBodyLine), job.body.right, sheet.top}, kBandColour);
    job.printer.text({job.body.left, job.line_top(kFirstBodyLine)}, sheet.times);
    job.printer.text({job.body.left, job.line_top(kFirstBodyLine + 2)}, sheet.position);
}

int tick_top(const WaveSheet& sheet, int length)
{
    // At 600 pixels per inch, a long tick is 10 * 600 / 75 = 80 pixels high, a middle one 56 and a
    // short one 32.
    const int seventy_fifths = length == kLongTick ? 10 : length == kMiddleTick ? 7 : 4;
    return sheet.top - seventy_fifths * sheet.job.printer.pixels_per_inch() / 75;
}

void print_wave_ruler(const WaveSheet& sheet, SampleRange samples, int bottom)
{
    Printer& printer = sheet.job.printer;
    const TraceInfo& trace = *sheet.hub.trace;
    const PrinterFont font = sheet.use_small_font();
    // Chosen so that a full page of samples fills the assumed screen: if they took 2048 pixels at
    // the default scale, the scale becomes half the default.
    const int scale =
        kScreenWidth * kDefaultWaveScale / samples_to_pixels(sheet.samples_per_page, kDefaultWaveScale);
    // Taken from the truncated scale and over many samples, so that the enlarged ticks still meet
    // the samples that sheet.x_of places.
    const double zoom = sheet.pixels_per_sample * kScreenWidth / samples_to_pixels(kScreenWidth, scale);
    // The ruler counts from the reference sample, so a page from 500 with the reference at 800
    // starts at -300. The character width is converted back to screen pixels and rounded up.
    const Ruler ruler = make_ruler(trace, {samples.first - reference_sample(trace), samples.size(), scale,
                                           samples_to_pixels(samples.size(), scale),
                                           static_cast<int>(font.char_width / zoom) + 1});
    const auto x_of = [&](int ruler_x) { return sheet.left + static_cast<int>(ruler_x * zoom); };

    const int label_top = tick_top(sheet, kLongTick) - font.line_height;
    printer.text({sheet.job.body.left, sheet.job.line_top(kFirstBodyLine + 1)}, ruler.unit);
    printer.line({sheet.left, sheet.top}, {sheet.x_of(samples.size()), sheet.top});
    for (const RulerTick& tick : ruler.ticks) {
        printer.line({x_of(tick.x), tick_top(sheet, tick.length)}, {x_of(tick.x), sheet.top});
        if (tick.length == kLongTick || std::ranges::count(ruler.labels, tick.x, &RulerLabel::x) != 0)
            printer.line({x_of(tick.x), sheet.top}, {x_of(tick.x), bottom}, true);
    }
    for (const RulerLabel& label : ruler.labels) {
        const int width = static_cast<int>(label.text.size()) * font.char_width;
        // A label with decimals ends half a character past its tick, so its last digit is centred
        // there; others are centred as a whole. With five characters of 10 pixels they start 45
        // and 25 pixels before the tick.
        const bool has_decimals = label.text.find('.') != std::string::npos;
        printer.text({x_of(label.x) - (has_decimals ? width - font.char_width / 2 : width / 2), label_top},
                     label.text);
    }
}

void print_markers(const WaveSheet& sheet, SampleRange samples, int bottom)
{
    Printer& printer = sheet.job.printer;
    const auto print_marker = [&](char letter, std::optional<SampleNo> sample) {
        if (!sample || !samples.contains(*sample))
            return;
        const int x = sheet.x_of(*sample - samples.first);
        const int width = kTagSize.width * sheet.job.body.width() / kScreenWidth;
        const int height = kTagSize.height * sheet.job.body.width() / kScreenWidth;
        printer.line({x, sheet.top}, {x, bottom});
        printer.picture(fmt::format("{}MARKER", letter),
                        Rect::sized(x - width / 2, sheet.top - height, width, height));
    };
    print_marker(sheet.hub.trace->trigger == kNoTrigger ? 'H' : 'T', reference_sample(*sheet.hub.trace));
    for (const char letter : {'Z', 'Y', 'X'})
        print_marker(letter, marker_sample(sheet.markers, letter));
}

// Draws one row run by run, a run being a stretch of samples with the same value. A single bit
// becomes one line that changes level between runs; a wider field becomes a band with its value
// inside.
void print_row(const WaveSheet& sheet, SampleRange samples, IndexCode code, int slot_top)
{
    Printer& printer = sheet.job.printer;
    const int line_height = sheet.job.font.line_height;
    // With lines of 40 pixels the slot is 80 high and the wave runs from 16 to 64, which leaves
    // equal margins.
    const int high = slot_top + line_height * 2 / 5;
    const int low = high + line_height * 6 / 5;
    const PrinterFont font = sheet.use_small_font();
    const bool single_bit = signal_of_row(*sheet.hub.data, code) != nullptr;
    const RowDecoder text_at = wave_row_decoder(sheet.hub, code);
    const int first_index = static_cast<int>(samples.first - sheet.hub.data->first);

    // Only the first level is read; later ones follow from the toggling below, as a bit's
    // neighbouring runs must differ.
    bool is_high = single_bit && get_wavevalue(sheet.hub, samples.first, code);
    int offset = 0;
    for (const int run : wave_row_runs(sheet.hub, code, first_index, static_cast<int>(samples.size()))) {
        const int from = sheet.x_of(offset);
        const int to = sheet.x_of(offset + run);
        if (offset > 0)
            printer.line({from, high}, {from, low});
        if (!single_bit || is_high)
            printer.line({from, high}, {to, high});
        if (!single_bit || !is_high)
            printer.line({from, low}, {to, low});

        const std::string text = single_bit ? std::string() : text_at(first_index + offset);
        const int width = static_cast<int>(text.size()) * font.char_width;
        // A value that does not fit is left out: a run 50 pixels wide takes a text of at most 47.
        if (width > 0 && width < to - from - 2) {
            const Point corner{(from + to - width) / 2, (high + low - font.line_height) / 2};
            // Keeps the grid lines out of the digits.
            printer.fill(Rect::sized(corner.x, corner.y, width, font.line_height), kWhite);
            printer.text(corner, text);
        }
        is_high = !is_high;
        offset += run;
    }
}

void print_wave_page(const WaveSheet& sheet, std::int64_t number, SampleRange samples,
                     std::span<const WaveRow> all_rows)
{
    const PrintJob& job = sheet.job;
    const std::size_t per_sheet = job.lines_per_page / kLinesPerRow;
    // Rounds up: 45 rows at 20 to a sheet make three sheets, with 20, 20 and 5. Without rows there
    // is still one sheet, for the ruler and the markers.
    const std::size_t groups = std::max<std::size_t>((all_rows.size() + per_sheet - 1) / per_sheet, 1);
    for (std::size_t group = 0; group < groups; ++group) {
        print_page_frame(job, number, group, groups);
        const auto rows =
            all_rows.subspan(group * per_sheet, std::min(per_sheet, all_rows.size() - group * per_sheet));
        print_wave_band_texts(sheet);
        for (std::size_t row = 0; row < rows.size(); ++row)
            job.printer.text({job.body.left, sheet.row_top(row) + job.font.line_height / 2}, rows[row].name);
        print_wave_ruler(sheet, samples, sheet.row_top(rows.size()));
        print_markers(sheet, samples, sheet.row_top(rows.size()));
        // Rows follow the ruler and the markers, because the white boxes behind their values have
        // to cover the vertical lines.
        for (std::size_t row = 0; row < rows.size(); ++row)
            print_row(sheet, samples, rows[row].code, sheet.row_top(row));
    }
}

/// Loads the samples of a page unless they came with the one before it.
Msg load_page(WindowHub& hub, SampleRange samples, int samples_per_page)
{
    if (loaded_samples(*hub.data).contains(samples))
        return Msg::None;
    // Two pages are fetched at once where the limit allows, which spares every second load. One
    // page fits in any case, since lay_out caps it.
    const int count = 2 * samples_per_page <= kMaxLoadedSamples ? 2 * samples_per_page : samples_per_page;
    const Msg result = load_trace_data(hub, count, static_cast<std::uint32_t>(samples.first));
    return result == Msg::None && !loaded_samples(*hub.data).contains(samples) ? Msg::BeyondTrace : result;
}

WaveSheet lay_out(const PrintJob& job, const WindowHub& shown, const WindowHub& copy,
                  std::span<const WaveRow> rows)
{
    const MarkerSet& markers = shown.grid->markers;
    // The sheet keeps references to the job, the copy and the shown window's markers, so it must
    // not outlive them.
    WaveSheet sheet{job, copy, markers, time_line(shown), position_text(*shown.trace, markers.x)};
    std::size_t name_length = sheet.position.size();
    for (const WaveRow& row : rows)
        name_length = std::max(name_length, row.name.size());

    sheet.left = job.body.left + static_cast<int>(name_length + 1) * job.font.char_width;
    sheet.top = job.line_top(kFirstBodyLine + kBandLines);
    // wave_scale is in hundredths of a millimetre per sample: 100 gives 1 mm, or about 23.6 pixels
    // at 600 to the inch.
    sheet.pixels_per_sample = shown.grid->wave_scale / 100.0 * job.printer.pixels_per_inch() / 25.4;
    sheet.samples_per_page = std::min(
        static_cast<int>((job.body.right - sheet.left) / sheet.pixels_per_sample), kMaxLoadedSamples);
    return sheet;
}

} // namespace

Msg print_wave_window(Printer& printer, const WindowHub& hub, std::string_view title, SampleRange range)
{
    const Result<PrintJob> job = print_page_setup(printer, title, kWavePoints);
    if (!job)
        return job.error();
    const std::unique_ptr<WindowHub> copy = copy_for_output(hub);
    const std::vector<WaveRow> rows = rows_of(hub);
    const WaveSheet sheet = lay_out(*job, hub, *copy, rows);
    // Without a whole sample per page the loop would not advance, and without room for a row
    // print_wave_page would divide by zero.
    if (sheet.samples_per_page < 1 || job->lines_per_page < kLinesPerRow)
        return Msg::PrintingFailed;

    const ProgressScope progress;
    std::int64_t number = 0;
    for (SampleNo first = range.first; first < range.end; first += sheet.samples_per_page) {
        // The share of samples before this page, so 1000 samples at 300 a page show 0, 30, 60 and
        // 90. An empty range never gets here, which keeps the division valid.
        if (percentbar_adjust(kPrintingActivity, static_cast<int>((first - range.first) * 100 / range.size()),
                              true))
            return Msg::UserCancelled;
        const SampleRange samples{first, std::min(first + sheet.samples_per_page, range.end)};
        if (const Msg result = load_page(*copy, samples, sheet.samples_per_page); result != Msg::None)
            return result;
        print_wave_page(sheet, ++number, samples, rows);
    }
    return Msg::None;
}

} // namespace tracova
