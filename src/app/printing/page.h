#pragma once

// The frame that all printed pages share: date and time, title, and page number.

#include "platform/system/clock.h"
#include "platform/system/printer.h"
#include "platform/system/profile.h"
#include "records/result.h"

#include <string>

namespace tracova {

/// The pages of one print job.
struct PrintJob {
    Printer& printer;
    std::string title;
    std::string date_line; ///< Taken once, so that all pages agree.
    int font_height = 0;
    PrinterFont font;
    Rect body; ///< The paper inside its margins.
    int lines_per_page = 0;

    int columns() const { return body.width() / font.char_width; }
    int line_top(int line) const { return body.top + line * font.line_height; }
};

/// The first line below the date and the title.
inline constexpr int kFirstBodyLine = 3;

/// Lays the pages out for a font of so many points; `PrintingFailed` when the paper is too small.
Result<PrintJob> print_page_setup(Printer& printer, std::string_view title, int points);

/// Starts a page with its header and its footer. Pages that lie side by side on paper share their number and
/// are told apart by their `group`, counted from 0, when there are several `groups`.
void print_page_frame(const PrintJob& job, std::int64_t number, std::size_t group = 0,
                      std::size_t groups = 1);

/// Date and time in the formats of the profile's section [intl].
std::string page_date_line(const CalendarTime& time, const Profile& profile);

} // namespace tracova
