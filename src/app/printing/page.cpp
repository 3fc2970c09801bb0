/*
 * Works out the layout of a print job and draws the frame of its pages. `print_page_setup`
 * measures paper and font once and keeps the results in a `PrintJob`; `print_page_frame` then
 * starts each page and places date, title and page number by those figures. The body is left to
 * the caller, who draws it between the two, from `kFirstBodyLine` on.
 */
#include "app/printing/page.h"

#include "platform/system/text.h"
#include "records/trace_info.h"

#include <algorithm>

#include <fmt/format.h>

namespace tracova {
namespace {

constexpr int kMarginMillimetres = 10;
constexpr int kHeaderMillimetres = 20;
constexpr int kFewestColumns = 20;
constexpr int kPointsPerInch = 72;

std::string date_text(const CalendarTime& time, std::string_view format)
{
    // The first match wins, so a longer code must stand before the shorter one it begins with;
    // otherwise DD would print the day twice. For 5 March 2024, D.MM.YYYY gives 5.03.2024, the
    // dots being copied as they match no code.
    const std::pair<std::string_view, std::string> codes[]{
        {"DD", fmt::format("{:02}", time.day)},    {"D", std::to_string(time.day)},
        {"MM", fmt::format("{:02}", time.month)},  {"M", std::to_string(time.month)},
        {"YYYY", fmt::format("{:04}", time.year)}, {"YY", fmt::format("{:02}", time.year % 100)},
    };
    std::string text;
    while (!format.empty()) {
        const auto* code =
            std::ranges::find_if(codes, [&](const auto& c) { return format.starts_with(c.first); });
        const bool known = code != std::end(codes);
        text += known ? code->second : format.substr(0, 1);
        format.remove_prefix(known ? code->first.size() : 1);
    }
    return text;
}

/// A to Z, then AA and so on.
std::string group_letters(std::size_t group)
{
    constexpr std::size_t kLetters = 26;
    // Taking 1 off lets the letters run on without a gap: 25 is Z, 26 has 26 / 26 - 1 = 0 on the
    // left and 0 on the right, so AA, and 702 is AAA.
    return (group < kLetters ? "" : group_letters(group / kLetters - 1)) +
           static_cast<char>('A' + group % kLetters);
}

// Counts bytes and takes each to be `char_width` wide.
int width_of(const PrintJob& job, std::string_view text)
{
    return static_cast<int>(text.size()) * job.font.char_width;
}

} // namespace

Result<PrintJob> print_page_setup(Printer& printer, std::string_view title, int points)
{
    // Multiplies before it divides, to lose less to rounding: 10 mm at 300 pixels per inch are 300
    // * 10 * 10 / 254 = 118.
    const auto pixels = [&](int millimetres) { return printer.pixels_per_inch() * millimetres * 10 / 254; };
    const int margin = pixels(kMarginMillimetres);
    const Size paper = printer.paper_size();

    PrintJob job{
        .printer = printer,
        .title = std::string(title == kTracerSource ? "Data from TRACER" : title),
        .date_line = page_date_line(local_time(), Profile(kSystemProfile)),
        .font_height = points * printer.pixels_per_inch() / kPointsPerInch,
        .body = Rect::sized(0, 0, paper.width, paper.height).inset(margin, margin),
    };
    job.font = printer.set_font(job.font_height);
    // Both measures are used as divisors below and in `columns()`, so zero must be caught first.
    if (job.font.char_width < 1 || job.font.line_height < 1)
        return Msg::PrintingFailed;
    // At 300 pixels per inch, a body 3272 pixels high with lines of 33 holds (3272 - 236 - 118) /
    // 33 = 88 lines.
    job.lines_per_page = (job.body.height() - pixels(kHeaderMillimetres) - margin) / job.font.line_height;
    if (job.columns() < kFewestColumns || job.lines_per_page < 1)
        return Msg::PrintingFailed;
    return job;
}

void print_page_frame(const PrintJob& job, std::int64_t number, std::size_t group, std::size_t groups)
{
    Printer& printer = job.printer;
    printer.start_page();
    printer.set_font(job.font_height);
    printer.text({job.body.right - width_of(job, job.date_line), job.line_top(0)}, job.date_line);

    // Of a path that is too long, the end tells most.
    const std::string title =
        job.title.substr(std::max<std::ptrdiff_t>(std::ssize(job.title) - job.columns(), 0));
    printer.text({(job.body.left + job.body.right - width_of(job, title)) / 2, job.line_top(1)}, title);

    // The blank takes the place of the group letter, so the number stands equally far from the
    // margin with and without one.
    const std::string footer = fmt::format("Page {}{}", number, groups > 1 ? group_letters(group) : " ");
    printer.text({job.body.right - width_of(job, footer), job.body.bottom - job.font.line_height}, footer);
}

std::string page_date_line(const CalendarTime& time, const Profile& profile)
{
    const auto setting = [&](std::string_view key, std::string_view fallback = {}) {
        return profile.get("intl", key, fallback);
    };
    const bool twelve_hours = profile.get_int("intl", "iTime", 1) == 0;
    // Midnight and noon both become 12, as (0 + 11) % 12 + 1 and (12 + 11) % 12 + 1; 13 becomes 1.
    const int hour = twelve_hours ? (time.hour + 11) % 12 + 1 : time.hour;
    const std::string separator = setting("sTime", ":").substr(0, 1);
    // With a 24-hour clock `s2359` is used at every hour, not just after noon.
    const std::string suffix = setting(twelve_hours && time.hour < 12 ? "s1159" : "s2359");

    return fmt::format("{}  {}{}{:02}{}{:02}{}", date_text(time, to_upper(setting("sShortDate", "YY.MM.DD"))),
                       profile.get_int("intl", "iTLzero", 1) ? fmt::format("{:02}", hour)
                                                             : fmt::format("{:2}", hour),
                       separator, time.minute, separator, time.second, suffix.empty() ? "" : " " + suffix);
}

} // namespace tracova
