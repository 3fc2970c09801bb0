#include "shell/help.h"

#include "platform/system/files.h"
#include "platform/toolkit/desktop.h"
#include "platform/toolkit/menus.h"
#include "records/console_record.h"
#include "records/trace_info.h"
#include "records/tracer_config.h"
#include "records/violation_list.h"
#include "shell/dialogs/boxes.h"
#include "shell/dialogs/dialog.h"
#include "shell/documents.h"
#include "shell/frame/toolbar.h"

namespace tracova {
namespace {

constexpr DialogId kAboutDialog{2015};
constexpr int kVersionItem = 7;
constexpr std::string_view kVersion = "2.61";

constexpr MenuId kHelpMenu{2036};
constexpr int kContextHelpItem = 3;

constexpr std::string_view kContentsPage = "README.md";
constexpr std::string_view kUsingHelpPage = "using-help.md";
constexpr std::string_view kVmePage = "vmebus-analyzers.md";
constexpr std::string_view kPciPage = "pci-analyzers.md";
constexpr std::string_view kMonitorPage = "violation-monitor.md";
constexpr std::string_view kSequencerPage = "sequencer.md";
constexpr std::string_view kExerciserPage = "pci-exerciser.md";

void show_page(std::string_view page, std::string_view keyword = {}, bool search = false)
{
    WX_ShowHelp(get_path().append("help/").append(page), keyword, search);
}

/// The page to search for what a window shows; the contents when there is none.
std::string_view topic_page(const WindowHub* hub)
{
    using enum ModelId;
    if (hub && hub->kind == WindowKind::ViolationMonitor && isPiggy(piggy::kAnyPciBoard))
        return kMonitorPage;
    const bool has_model = hub && hub->kind != WindowKind::ViolationMonitor &&
                           hub->kind != WindowKind::Console && hub->trace && hub->trace->model;
    switch (has_model ? hub->trace->model->id : Dummy) {
    case Vme:
    case Vsb:
    case Scsi:
    case Vxi:
    case QVme:
    case QVsb:
    case QScsi:
    case QVxi: return kVmePage;
    case Pci:
    case WqnPci:
    case Pci620A:
    case Pci752:
    case Pci620B: return kPciPage;
    default: return kContentsPage;
    }
}

bool has_context_help(Window* window)
{
    const WindowHub* hub = hub_of(window);
    if (hub && hub->kind == WindowKind::ViolationMonitor)
        return hub->violations && isPiggy(piggy::kAnyPciMonitor);
    return hub && hub->kind == WindowKind::Console && is_pci_board();
}

void help_on_command(const ConsoleRecord& console)
{
    const std::string_view line = console_line(console, console.caret.line);
    std::string_view word = line.starts_with(kCommandPrompt) ? line.substr(kCommandPrompt.size()) : "";
    word = word.substr(0, word.find(' '));
    if (word.empty())
        dlog_singlebutton("Error", "No command selected for help. ", "Continue", BoxIcon::Warning);
    else
        help_key(word);
}

} // namespace

void create_help(HelpRequest request)
{
    switch (request) {
    case HelpRequest::Contents: show_page(kContentsPage); break;
    case HelpRequest::Topic: show_page(topic_page(hub_of(WND_Front())), {}, true); break;
    case HelpRequest::UsingHelp: show_page(kUsingHelpPage); break;
    }
}

void help_key(std::string_view keyword)
{
    show_page(kExerciserPage, keyword);
}

void help_key_sequencer(std::string_view keyword)
{
    show_page(kSequencerPage, keyword);
}

void help_key_wqnqzm(std::string_view keyword)
{
    show_page(kMonitorPage, keyword);
}

void help_toolbar_adjust(Window* window)
{
    toolbar_enable(ToolCell::ContextHelp, has_context_help(window));
}

void aboutdlog_create()
{
    Dialog dialog(kAboutDialog);
    DLG_SetText(dialog, kVersionItem, std::string("Version ").append(kVersion));
    dialog.run();
}

int FltProcAbout(Window& dialog, Event& event)
{
    return StdFltProc(dialog, event);
}

void helpmenu_itemproc(const MenuCall& call)
{
    if (call.opening())
        MENU_SetItemEnable(kHelpMenu, kContextHelpItem, has_context_help(call.window));
}

void helpindex_fnc(const MenuCall&)
{
    create_help(HelpRequest::Contents);
}

void helptopic_fnc(const MenuCall&)
{
    create_help(HelpRequest::Topic);
}

void helpusing_fnc(const MenuCall&)
{
    create_help(HelpRequest::UsingHelp);
}

void helpabout_fnc(const MenuCall&)
{
    aboutdlog_create();
}

void helpcontext_fnc(const MenuCall& call)
{
    const WindowHub* hub = hub_of(call.window);
    if (hub && hub->console) {
        help_on_command(*hub->console);
    } else if (hub && hub->violations) {
        if (const auto key = explained_help_key(*hub->violations))
            help_key_wqnqzm(*key);
    }
}

} // namespace tracova
