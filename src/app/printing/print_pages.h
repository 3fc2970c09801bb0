#pragma once

// What goes on the pages for each kind of window. The caller finishes the job.

#include "display/trace_view.h"
#include "platform/system/printer.h"
#include "records/console_record.h"

namespace tracova {

/// What the progress dialog says meanwhile.
inline constexpr std::string_view kPrintingActivity = "Printing ...";

/// Prints a range of a state list. Columns that do not fit go on further pages of the same number.
Msg print_list_window(Printer& printer, const WindowHub& hub, std::string_view title, SampleRange range);

/// Prints a range of a waveform, a sample being a hundredth of its scale in millimetres.
Msg print_wave_window(Printer& printer, const WindowHub& hub, std::string_view title, SampleRange range);

/// Prints text of the exerciser's console.
Msg lowprintdrive(Printer& printer, const ConsoleRecord& console, std::string_view title, ConsoleRange range);

} // namespace tracova
