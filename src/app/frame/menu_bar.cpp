/*
 * Fits the menu bar and toolbar to a window. adjust_bars gets the bar, button set and adjusters
 * for the window's kind from bars_for, selects the buttons, brings the menus up to date, shows the
 * bar and then lets the adjusters set button states. Entries and buttons for optional boards
 * follow the configuration flags. Adjusting can be repeated, because entries added to a bar
 * earlier are removed before new ones go in.
 */
#include "app/frame/menu_bar.h"

#include "app/file/file_menu.h"
#include "app/frame/button_sets.h"
#include "app/frame/window_menu.h"
#include "display/count/count_dialog.h"
#include "display/menus/format_menu.h"
#include "display/search/search_menu.h"
#include "display/wave/markers.h"
#include "exerciser/pci/console_window.h"
#include "exerciser/vme/menus.h"
#include "link/tracer_status.h"
#include "monitors/statistics/functions.h"
#include "monitors/statistics/options.h"
#include "monitors/statistics/session.h"
#include "monitors/violations/commands.h"
#include "platform/toolkit/menus.h"
#include "records/console_record.h"
#include "records/model_catalogue.h"
#include "records/trace_info.h"
#include "records/tracer_config.h"
#include "setup/sampling/sampling_menus.h"
#include "setup/window/edit_state.h"
#include "shell/documents.h"
#include "shell/help.h"
#include "tracer/trace_menu_state.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr MenuId kNoWindowBar{2041};
constexpr MenuId kSetupBar{2000};
constexpr MenuId kTraceBar{2004};
constexpr MenuId kStatisticsBar{2044};
constexpr MenuId kSearchBar{2046};
constexpr MenuId kTerminalBar{2047};
constexpr MenuId kMonitorBar{2048};
constexpr MenuId kConsoleBar{2090};

constexpr int kNoWindowOptionPlace = 2;
constexpr int kStatisticsPlace = 4;
constexpr int kFirstConsoleCommandMenu = 4;
constexpr int kLastConsoleCommandMenu = 8;

/// This tracer takes its timing from the VME model and has no counters left for it.
constexpr std::uint8_t kTracerWithoutVmeStatistics = 10;

using ToolbarAdjuster = void (*)(Window* front);

struct Bars {
    MenuId menu_bar;
    ButtonSet buttons;
    std::vector<ToolbarAdjuster> adjusters;
};

/// Nothing for a window that leaves the bars as they are.
std::optional<Bars> bars_for(WindowKind kind)
{
    switch (kind) {
    case WindowKind::Undecided:
        // Also the case without a window, for which adjust_bars passes Undecided.
        return Bars{kNoWindowBar, ButtonSet::NoWindow, {file_toolbar_adjust, utilities_toolbar_adjust}};
    case WindowKind::Setup:
        return Bars{
            kSetupBar,
            ButtonSet::Setup,
            {trace_toolbar_adjust, edit_toolbar_adjust, file_toolbar_adjust, utilities_toolbar_adjust}};
    case WindowKind::Waveform:
    case WindowKind::List:
        return Bars{kTraceBar,
                    ButtonSet::Trace,
                    {edit_toolbar_adjust, file_toolbar_adjust, search_toolbar_adjust, format_toolbar_adjust,
                     marker_toolbar_adjust, utilities_toolbar_adjust, window_toolbar_adjust}};
    case WindowKind::Statistics:
        return Bars{kStatisticsBar,
                    ButtonSet::Statistics,
                    {session_toolbar_adjust, option_toolbar_adjust, function_toolbar_adjust,
                     utilities_toolbar_adjust}};
    case WindowKind::SearchPattern:
        return Bars{kSearchBar, ButtonSet::Search, {edit_toolbar_adjust, search_toolbar_adjust}};
    case WindowKind::Terminal:
    case WindowKind::SamplingStatus: return Bars{kTerminalBar, ButtonSet::Terminal, {file_toolbar_adjust}};
    case WindowKind::ViolationMonitor:
        return Bars{kMonitorBar,
                    ButtonSet::ViolationMonitor,
                    {vqzm_toolbar_adjust, utilities_toolbar_adjust, help_toolbar_adjust}};
    case WindowKind::Console:
        return Bars{kConsoleBar, ButtonSet::Console, {drive_toolbar_adjust, help_toolbar_adjust}};
    case WindowKind::SelfTest: break;
    }
    return std::nullopt;
}

enum class OptionBoard { None, VmeMonitor, PciMonitor, ExerciserA, ExerciserB, Stimuli };

/// With several boards fitted there is no telling whose menu to show.
OptionBoard option_board()
{
    // The masked flags are compared as a whole, not bit by bit, so a combination of boards that
    // has no case of its own ends in default and adds no board entry.
    switch (get_piggy().flags & piggy::kAnyBoard) {
    case piggy::kVmeBasicMonitor:
    case piggy::kVmeTimingMonitor:
    case piggy::kVmeMonitor: return OptionBoard::VmeMonitor;
    case piggy::kPciMonitor:
    case piggy::kPciTimingMonitor:
    case piggy::kPci620ATimingMonitor:
    case piggy::kPci620BMonitor:
    case piggy::kPci620BTimingMonitor: return OptionBoard::PciMonitor;
    case piggy::kExerciserA: return OptionBoard::ExerciserA;
    case piggy::kExerciserB: return OptionBoard::ExerciserB;
    case piggy::kStimuli: return OptionBoard::Stimuli;
    default: return OptionBoard::None;
    }
}

bool has_pci_exerciser()
{
    return is_pci_board() && isPiggy(piggy::kOffLineOrExerciser);
}

/// The entries that the configuration adds to a bar.
std::vector<MenuItem> option_entries(MenuId bar)
{
    const std::string exerciser = bar == kSetupBar ? "\1VGxr" : "\1Vgxr";
    std::vector<MenuItem> entries;
    switch (option_board()) {
    case OptionBoard::VmeMonitor: entries.push_back({.text = "\1Vqzm", .procedure = "vqzm_fnc"}); break;
    case OptionBoard::PciMonitor: entries.push_back({.text = "P\1qzm", .procedure = "vqzm_fnc"}); break;
    case OptionBoard::ExerciserA: entries.push_back({.text = exerciser, .submenu = "vgxr-a"}); break;
    case OptionBoard::ExerciserB: entries.push_back({.text = exerciser, .submenu = "vgxr-b"}); break;
    case OptionBoard::Stimuli: entries.push_back({.text = "Sti\1muli", .submenu = "stimuli"}); break;
    case OptionBoard::None: break;
    }
    if (has_pci_exerciser())
        entries.push_back({.text = "E\1xerciser", .procedure = "drive_fnc"});
    return entries;
}

/// Puts entries into a bar in place of those that it was given before.
void replace_entries(MenuId bar, int place, const std::vector<MenuItem>& entries)
{
    // Every label that option_entries or adjust_setup_bar can add must be here in plain form,
    // without the \1. One left out would not be recognised and would pile up with each adjustment.
    constexpr std::string_view kLabels[] = {"Statistics", "Vqzm",    "Pqzm",     "VGxr",
                                            "Vgxr",       "Stimuli", "Exerciser"};
    // The place is not advanced, because after a deletion the next item moves up into it. With
    // Statistics and Vqzm at 4 and 5, place 4 is deleted twice, and the loop stops at the first
    // label not in the list.
    while (std::ranges::count(kLabels, plain_menu_text(MENU_GetItem(bar, place).text)) > 0)
        MENU_DeleteItem(bar, place);
    // MENU_AddItem is given the place before the new item, so entries from place 4 on are added
    // with 3, then 4, and keep their order.
    for (const MenuItem& entry : entries)
        MENU_AddItem(bar, place++ - 1, entry);
}

bool other_model_has_statistics(ModelId model)
{
    return std::ranges::any_of(WND_List(), [&](Window* window) {
        const WindowHub* hub = hub_of(window);
        return hub && hub->kind == WindowKind::Statistics && hub->trace && hub->trace->model &&
               hub->trace->model->id != model;
    });
}

ToolState statistics_state(const TraceInfo& trace)
{
    const ModelId model = trace.model->id;
    // A timing model gets no statistics entry at all; the checks below merely disable it.
    if (model_info(model).bus_kind == BusKind::Timing)
        return kToolHidden;
    // The range test relies on the order of the ModelId enumerators: a model placed between QVme
    // and QVxi counts as having no counters.
    const bool has_no_counters = (model >= ModelId::QVme && model <= ModelId::QVxi) ||
                                 (model == ModelId::Vme && get_tracerID() == kTracerWithoutVmeStatistics);
    // Whether the model is configured matters just while the tracer is online.
    const bool is_no_target = !check_offline() && !model_info(model).configured;
    // Another model's statistics window blocks this one even when nothing runs. A setup that is
    // not the current one also has to wait while statistics run.
    const bool taken = other_model_has_statistics(model) || (!trace.setup->is_current && check_statrunning());
    return has_no_counters || is_no_target || taken ? kToolDisabled : kToolEnabled;
}

void adjust_setup_bar(const WindowHub& hub)
{
    const ToolState statistics = statistics_state(*hub.trace);
    std::vector<MenuItem> entries = option_entries(kSetupBar);
    // Statistics goes in front of the board entries. When it is hidden, replace_entries still
    // removes the one added for an earlier window.
    if (statistics != kToolHidden)
        entries.insert(
            entries.begin(),
            {.text = "\1Statistics", .procedure = "statistics_fnc", .enabled = statistics == kToolEnabled});
    replace_entries(kSetupBar, kStatisticsPlace, entries);
    TOOLBAR_SetAttrib(ToolCell::Statistics, statistics);
    adapt_edit_menu(hub);
}

/// F1 opens the help's contents, except in the violation monitor, which takes it for the selected rule.
void assign_help_key(MenuId bar)
{
    constexpr MenuId kHelpMenu{2036};
    constexpr int kContentsItem = 1;
    // The item is read, changed and written back so that its other fields survive.
    MenuItem contents = MENU_GetItem(kHelpMenu, kContentsItem);
    contents.key = bar == kMonitorBar ? "" : "F1";
    MENU_SetItem(kHelpMenu, kContentsItem, contents);
}

void adjust_menu_bar(MenuId bar, Window* window, const WindowHub* hub)
{
    assign_help_key(bar);
    if (bar == kNoWindowBar) {
        replace_entries(bar, kNoWindowOptionPlace, option_entries(bar));
    } else if (bar == kSetupBar) {
        // hub can be null, but not for this bar or the console's: adjust_bars turns a null hub
        // into Undecided, which selects kNoWindowBar.
        adjust_setup_bar(*hub);
    } else if (bar == kTraceBar) {
        // Why the count cannot run shows as its item being disabled.
        ignore(ShowOnlineMenuItemProc(window, bar));
    } else if (bar == kConsoleBar) {
        // Both ends are included, so the five menus at places 4 to 8 are switched together.
        for (int place = kFirstConsoleCommandMenu; place <= kLastConsoleCommandMenu; ++place)
            MENU_SetItemEnable(bar, place, accepts_commands(*hub->console));
    }
}

void piggy_toolbar_adjust()
{
    // Hidden is the default, so without a matching board the button is switched off again even if
    // an earlier adjustment showed it.
    ToolState monitor = kToolHidden;
    // An exerciser or stimuli board found below replaces this state.
    ToolState exerciser = has_pci_exerciser() ? stimuli_toolbar_adjust() : kToolHidden;
    if (has_pci_exerciser() && !find_window(WindowKind::Console))
        TOOLBAR_SetItemHelpText(ToolCell::Exerciser, "Open the PCI exerciser");

    switch (const OptionBoard board = option_board()) {
    case OptionBoard::VmeMonitor:
    case OptionBoard::PciMonitor:
        monitor = kToolEnabled;
        TOOLBAR_SetItemHelpText(ToolCell::ViolationMonitor, board == OptionBoard::VmeMonitor
                                                                ? "Open the VQZM window"
                                                                : "Open the PQZM window");
        break;
    case OptionBoard::ExerciserA:
    case OptionBoard::ExerciserB:
        exerciser = kToolEnabled;
        TOOLBAR_SetItemHelpText(ToolCell::Exerciser, "Open the VME bus cycle generator");
        break;
    case OptionBoard::Stimuli: exerciser = stimuli_toolbar_adjust(); break;
    case OptionBoard::None: break;
    }
    TOOLBAR_SetAttrib(ToolCell::ViolationMonitor, monitor);
    // In the console's own set the button stands for the last command, and the console sets it.
    if (kind_of(WND_Front()) != WindowKind::Console)
        TOOLBAR_SetAttrib(ToolCell::Exerciser, exerciser);
}

} // namespace

void adjust_bars(Window* window, WindowHub* hub)
{
    const auto bars = bars_for(hub ? hub->kind : WindowKind::Undecided);
    if (!bars)
        return;
    // Comes before the adjusters, since the toolbar calls name a cell but no table and are meant
    // for the set chosen here.
    toolbar_select(&button_set(bars->buttons));
    // The bar's entries are updated before MENU_SetBar, so that it is put up with its final
    // contents.
    adjust_menu_bar(bars->menu_bar, window, hub);
    MENU_SetBar(bars->menu_bar);
    for (const ToolbarAdjuster adjust : bars->adjusters)
        adjust(window);
    // Runs last, so its states for the monitor and exerciser buttons win over those from the
    // adjusters; in the console's set the exerciser button keeps its state.
    piggy_toolbar_adjust();
}

} // namespace tracova
