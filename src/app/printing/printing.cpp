/*
 * Runs a print job from the choice of the printer to the finished document. dlog_print and
 * printdrive decide what to print; print_document opens the default printer, lets their callback
 * draw the pages and then finishes the job. printer_setup is the separate path that changes which
 * printer is the default, and its paper.
 */
#include "app/printing/printing.h"

#include "app/printing/print_pages.h"
#include "exerciser/pci/print_dialog.h"
#include "platform/system/text.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/file_request.h"
#include "shell/dialogs/progress.h"
#include "shell/documents.h"
#include "shell/messages.h"

#include <algorithm>

#include <fmt/format.h>

namespace tracova {
namespace {

constexpr DialogId kPrinterSetupDialog{2037};
constexpr DialogId kPaperDialog{2240};
// The two dialogs number their items alike.
enum Item { Choices = 1, Ok, Cancel, Setup, Portrait = Setup, Landscape };

void edit_paper(const PrinterEntry& printer)
{
    const std::vector<std::string> names = paper_names();
    const Paper paper = paper_of(printer);
    Dialog dialog(kPaperDialog);
    WND_SetTitle(dialog, printer.name);
    DLG_SetEntries(dialog, Choices, names);
    DLG_SetPicked(dialog, Choices, static_cast<int>(std::ranges::find(names, paper.name) - names.begin()));
    DLG_SetChecked(dialog, paper.landscape ? Landscape : Portrait);
    if (dialog.run() != Ok)
        return;
    // With nothing picked in the list, the paper keeps its name and only the orientation can
    // change.
    const std::vector<int> picked = DLG_GetPicked(dialog, Choices);
    if (!set_paper(printer,
                   {picked.empty() ? paper.name : names[picked.front()], DLG_IsChecked(dialog, Landscape)}))
        show_msg(Msg::WriteFailed, MessageKind::Box);
}

/// The default printer, ready for a job; null when the user has thought better of it.
Result<std::unique_ptr<Printer>> getprinterdc()
{
    std::optional<PrinterEntry> entry = default_printer();
    // This port stands for a file yet to be named, and the chosen name takes its place before the
    // printer is opened.
    if (entry && entry->port == kAskForFilePort) {
        FileRequest request{FileMode::SaveAs, "Print to File", {{"PDF (*.pdf)", "*.pdf"}}, {}, "pdf"};
        if (!fileopendlog_create(request))
            return nullptr;
        entry->port = request.file_name;
    }
    // No default printer and one that does not open end alike, in NoPrinter.
    std::unique_ptr<Printer> printer = entry ? Printer::open(*entry) : nullptr;
    if (!printer)
        return Msg::NoPrinter;
    return printer;
}

Msg print_document(std::string_view title, const std::function<Msg(Printer&)>& print_pages)
{
    const Result<std::unique_ptr<Printer>> printer = getprinterdc();
    // Covers a failure and the null printer of a cancelled file request alike.
    if (!printer || !*printer)
        return printer.error();
    cursor_busy();
    if (const Msg result = print_pages(**printer); result != Msg::None)
        return result;
    // Reached only when the pages succeeded; after an error or Cancel the printer is destroyed
    // without finish.
    return (*printer)->finish(fmt::format("Tracova - {}", title)) ? Msg::None : Msg::PrintingFailed;
}

} // namespace

Msg dlog_print(const WindowHub& hub, std::string_view title, SampleRange range)
{
    const auto print_window = hub.kind == WindowKind::List ? print_list_window : print_wave_window;
    return print_document(title, [&](Printer& printer) { return print_window(printer, hub, title, range); });
}

Msg printdrive(Window& console)
{
    const ConsoleRecord& record = *hub_of(console)->console;
    const std::optional<ConsolePrintJob> job = ask_console_print(console);
    if (!job)
        return Msg::None;
    return print_document(
        job->title, [&](Printer& printer) { return lowprintdrive(printer, record, job->title, job->range); });
}

Msg printer_setup()
{
    const std::vector<PrinterEntry> printers = installed_printers();
    std::vector<std::string> texts;
    texts.reserve(printers.size());
    for (const PrinterEntry& printer : printers)
        texts.push_back(fmt::format("{} on {}", printer.name, display_text(printer.port)));

    Dialog dialog(kPrinterSetupDialog);
    DLG_SetEntries(dialog, Choices, texts);
    // An absent default matches no entry, and the first printer is then picked.
    const auto chosen = std::ranges::find(printers, default_printer());
    DLG_SetPicked(dialog, Choices,
                  chosen == printers.end() ? 0 : static_cast<int>(chosen - printers.begin()));

    // Any button but Ok and Cancel opens the paper dialog for the picked printer, after which this
    // dialog runs again. Paper changes are written there and then, so a later Cancel does not undo
    // them.
    for (int button = dialog.run(); button != Cancel; button = dialog.run()) {
        const std::vector<int> picked = DLG_GetPicked(dialog, Choices);
        if (picked.empty())
            return Msg::NoPrinter;
        if (button == Ok)
            return set_default_printer(printers[picked.front()]) ? Msg::None : Msg::WriteFailed;
        edit_paper(printers[picked.front()]);
    }
    return Msg::None;
}

int prtsetupdlog_filterproc(Window& dialog, Event& event)
{
    // The focus moves before the event is passed on, so that the standard filter handles the arrow
    // key with the list in focus.
    if (event.is_key_down(Key::Up) || event.is_key_down(Key::Down))
        DLG_SetFocus(dialog, Choices);
    return DLG_StdFilter(dialog, event);
}

} // namespace tracova
