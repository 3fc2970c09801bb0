/*
 * Asks which part of a console window to print and turns the answer into a range of console
 * positions. ask_console_print looks up the window's record, runs the dialog with the choices last
 * accepted, and lets range_of translate the chosen button. Those choices live in one static object
 * shared by all console windows.
 */
#include "exerciser/pci/print_dialog.h"

#include "exerciser/console/selection.h"
#include "exerciser/pci/console_view.h"
#include "shell/dialogs/dialog.h"
#include "shell/messages.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr DialogId kPrintDialog{2081};
enum PrintItem { Title = 2, All, VisiblePart, Selection, Print };

constexpr std::size_t kLongestTitle = 99;

struct PrintChoices {
    std::string title = "PCI Exerciser";
    PrintItem range = VisiblePart;
};

std::optional<PrintChoices> run_print_dialog(const PrintChoices& last, bool has_selection)
{
    Dialog dialog(kPrintDialog);
    DLG_SetText(dialog, Title, last.title);
    DLG_SetFocus(dialog, Title);
    DLG_SetEnabled(dialog, Selection, has_selection);
    // A remembered Selection falls back to the visible part when nothing is selected now, because
    // its button has just been disabled.
    DLG_SetChecked(dialog, last.range == Selection && !has_selection ? VisiblePart : last.range);
    if (dialog.run() != Print)
        return std::nullopt;
    const PrintItem range = DLG_IsChecked(dialog, All)         ? All
                            : DLG_IsChecked(dialog, Selection) ? Selection
                                                               : VisiblePart;
    return PrintChoices{DLG_GetText(dialog, Title).substr(0, kLongestTitle), range};
}

ConsoleRange range_of(const ConsoleRecord& record, PrintItem choice)
{
    if (choice == Selection && record.selection)
        return *ordered_selection(record);
    if (choice == All)
        return {{0, 0}, {kLastConsoleColumn, record.cursor.line}};
    return {{0, record.scroll.line},
            {kLastConsoleColumn, std::min(record.scroll.line + record.visible_rows, record.cursor.line)}};
}

} // namespace

std::optional<ConsolePrintJob> ask_console_print(Window& window)
{
    static PrintChoices last;
    const ConsoleRecord* record = console_of(&window);
    const auto choices = record ? run_print_dialog(last, record->selection.has_value()) : std::nullopt;
    // Also taken when the window has no console record, so the record can be dereferenced below.
    if (!choices)
        return std::nullopt;
    if (choices->title.empty()) {
        show_msg(Msg::BadValue, MessageKind::Box);
        return std::nullopt;
    }
    // Stored only after the title check, so Cancel or an empty title keeps the earlier choices.
    last = *choices;
    return ConsolePrintJob{last.title, range_of(*record, last.range)};
}

int driveprintdlog_filterproc(Window& dialog, Event& event)
{
    // The mnemonics work with Ctrl as well as with Alt.
    if (event.ctrl && (event.key == Key{'A'} || event.key == Key{'C'} || event.key == Key{'S'}))
        std::swap(event.ctrl, event.alt);
    return DLG_StdFilter(dialog, event);
}

} // namespace tracova
