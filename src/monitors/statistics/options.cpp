/*
 * Runs the option menus of the statistics windows: sampling mode, grid, scales and rate unit. Most
 * handlers are called both when a menu opens, to set its checks and enabled items, and when an
 * item is chosen, to change the shared setup or the front graph. Changes to the sampling mode are
 * then reported through stat_settings_changed, while scale and unit changes refresh the windows
 * directly. Which items are enabled depends on the model, the chosen function and whether
 * statistics are running.
 */
#include "monitors/statistics/options.h"

#include "link/tracer_status.h"
#include "monitors/statistics/scales.h"
#include "monitors/statistics/session.h"
#include "monitors/statistics/windows.h"
#include "platform/toolkit/items.h"
#include "platform/toolkit/menus.h"
#include "records/trace_info.h"
#include "setup/sampling/sampling_text.h"
#include "shell/frame/toolbar.h"

#include <fmt/format.h>

namespace tracova {
namespace {

constexpr MenuId kOptionsMenu{2021};
// These numbers address items in menu 2021, so moving an item there means changing its number
// here.
enum OptionsItem {
    MarkersItem = 4,
    UnitItem = 7,
    CountOptionsItem = 10,
    SelectEventsItem = 12,
    SamplingModeItem = 14
};

// The scale items count on from 3, to 4 and 5.
enum GraphOptionsItem { GridItem = 1, MegabyteScalesItem = 3, TransferScalesItem, CountScalesItem };
enum VmeSamplingItem { StateItem = 1, TimingItem };
enum PciSamplingItem { TransferItem = 1, DetailsItem, ClockItem };

/// The quick scale menus for rates start with a heading.
constexpr int kFirstRateScaleItem = 2;

bool is_running(const StatParent& parent)
{
    // Asks by bus kind and not by model, so models on the same kind of bus are blocked together.
    return statistics_running(model_info(parent.model).bus_kind);
}

bool may_change_counting(const StatParent& parent)
{
    return !is_running(parent) && parent.setup.stat.function == StatFunction::EventCounting;
}

bool may_change_sampling(const StatParent& parent)
{
    // Other models follow the rule for event counting. PCI state models also need the transfer
    // program, and may change the mode for a profile as well, unless that profile starts on its
    // trigger.
    if (!is_pci_state_model(parent.model))
        return may_change_counting(parent);
    const StatSettings& settings = parent.setup.stat;
    const bool profile =
        settings.function == StatFunction::PciProfile && !has_flag(settings, kStatStartOnTrigger);
    return parent.setup.program_select == kTransferProgram &&
           (may_change_counting(parent) || (profile && !is_running(parent)));
}

PciSamplingItem pci_sampling_item(SamplingModeFlags mode)
{
    // Without the timing bit the details bit has no effect on the choice.
    if ((mode & kSamplingTiming) == 0)
        return TransferItem;
    return (mode & kSamplingDetails) != 0 ? DetailsItem : ClockItem;
}

void adjust_pci_sampling_menu(MenuId menu, const SetupRecord& setup)
{
    const bool transfer_program = setup.program_select == kTransferProgram;
    // A profile on a board without a burst counter cannot use plain transfer sampling, which
    // leaves the details item as its one choice under the transfer program.
    const bool transfers_suffice = setup.stat.function != StatFunction::PciProfile || board_counts_bursts();
    MENU_SetItemEnable(menu, TransferItem, transfer_program && transfers_suffice);
    MENU_SetItemEnable(menu, DetailsItem, transfer_program);
    MENU_SetItemEnable(menu, ClockItem, !transfer_program);
    for (const PciSamplingItem item : {TransferItem, DetailsItem, ClockItem})
        MENU_SetItemCheck(menu, item, item == pci_sampling_item(setup.stat.pci_mode));
}

/// Lists the values of a table from `first_item` on, or sets the front graph to the one chosen.
void quick_scale_menu(const MenuCall& call, int first_item, ScaleTable (*table_of)(ModelId))
{
    // The scale belongs to the front graph, while the table depends on the model of the parent.
    StatWindow* graph = graph_of(WND_Front());
    const auto parent = stat_parent();
    if (!graph || !parent)
        return;
    const ScaleTable table = table_of(parent->model);
    if (call.opening()) {
        // Deleting moves the later items up, so the same position is deleted until the list is
        // gone. With a first item of 2, the heading at 1 stays.
        while (MENU_ItemCount(call.menu) >= first_item)
            MENU_DeleteItem(call.menu, first_item);
        for (const int value : table)
            MENU_AppendItem(call.menu,
                            {.text = fmt::to_string(value), .checked = value == full_scale_of(graph->yAxis)});
    } else if (const auto place = static_cast<std::size_t>(call.item - first_item); place < table.size()) {
        // Items stand in table order, so with a first item of 2, item 3 picks place 1. A choice
        // above the list, such as the heading, gives -1, which wraps to a huge unsigned place and
        // fails the size test.
        set_scale(table[place], *graph, *parent);
        refresh_stat_window();
    }
}

} // namespace

void optionsmenu_itemproc(const MenuCall& call)
{
    const StatWindow* graph = graph_of(WND_Front());
    const auto parent = stat_parent();
    // This handler just prepares the menu for opening; a choice passes through without effect.
    if (!call.opening() || !graph || !parent)
        return;

    // The item is read, changed and written back, so that its other properties survive the switch
    // of submenu.
    MenuItem sampling = MENU_GetItem(kOptionsMenu, SamplingModeItem);
    sampling.submenu = is_pci_state_model(parent->model) ? "statistics-pci-sampling" : "statistics-sampling";
    sampling.enabled = may_change_sampling(*parent);
    MENU_SetItem(kOptionsMenu, SamplingModeItem, sampling);

    MENU_SetItemEnable(kOptionsMenu, MarkersItem, graph->windowKind == StatWindowKind::Histogram);
    // The unit can be switched for the transfer rate alone, even during a run, since it affects
    // labels and scales.
    MENU_SetItemEnable(kOptionsMenu, UnitItem, parent->setup.stat.function == StatFunction::BusTransferRate);
    MENU_SetItemEnable(kOptionsMenu, CountOptionsItem, may_change_counting(*parent));
    MENU_SetItemEnable(kOptionsMenu, SelectEventsItem, may_change_counting(*parent));
}

void option_toolbar_adjust(Window* window)
{
    // Follows the same rule as the counting items of the menu. For a window without a graph the
    // tool cell is left as it is.
    if (const auto parent = stat_parent(); parent && graph_of(window))
        toolbar_enable(ToolCell::Options, may_change_counting(*parent));
}

void optionssampmodemenu_itemproc(const MenuCall& call)
{
    const auto parent = parent_for_command(call.window);
    if (!parent)
        return;
    StatSettings& settings = parent->setup.stat;
    // The models without PCI states keep their choice between state and timing in the same
    // `pci_mode` field.
    const bool timing = (settings.pci_mode & kSamplingTiming) != 0;
    if (call.opening()) {
        const std::string speed = timing_rate_name(*parent->hub.trace->model, settings.speed);
        MENU_SetItemText(call.menu, TimingItem, fmt::format("{} {}Timing", speed, kMnemonicMarker));
        MENU_SetItemCheck(call.menu, StateItem, !timing);
        MENU_SetItemCheck(call.menu, TimingItem, timing);
    } else if (call.item == (timing ? StateItem : TimingItem)) {
        // Reached just for the item that is not checked, so choosing the current mode again
        // reports no change. The assignment replaces all mode bits, including the details bit.
        settings.pci_mode = timing ? 0 : kSamplingTiming;
        stat_settings_changed();
    }
}

void pcioptionssampmodemenu_itemproc(const MenuCall& call)
{
    const auto parent = parent_for_command(call.window);
    if (!parent)
        return;
    if (call.opening()) {
        adjust_pci_sampling_menu(call.menu, parent->setup);
        return;
    }
    // A reference into the setup, so the cases below write the new mode straight to it.
    SamplingModeFlags& mode = parent->setup.stat.pci_mode;
    switch (call.item) {
    case TransferItem: mode = 0; break;
    case DetailsItem: mode = kTransferDetailsMode; break;
    case ClockItem: mode = kSamplingTiming; break;
    // Leaves before the notification, as nothing was changed.
    default: return;
    }
    stat_settings_changed();
}

void statgraphoptmenu_itemproc(const MenuCall& call)
{
    const StatWindow* graph = graph_of(WND_Front());
    if (!call.opening() || !graph)
        return;
    // The unit text of the axis tells which scale list fits: a rate unit enables its own list, and
    // an empty text the one for counts. Any other unit disables all three.
    const std::string& unit = graph->yAxis.unitText;
    MENU_SetItemCheck(call.menu, GridItem, graph->yAxis.gridOn);
    MENU_SetItemEnable(call.menu, MegabyteScalesItem, unit == kMegabytesUnit);
    MENU_SetItemEnable(call.menu, TransferScalesItem, unit == kTransfersUnit);
    MENU_SetItemEnable(call.menu, CountScalesItem, unit.empty());
}

void statoptgrid_fnc(const MenuCall&)
{
    Window* front = WND_Front();
    if (!parent_for_command(front))
        return;
    AxisRecord& axis = graph_of(front)->yAxis;
    axis.gridOn = !axis.gridOn;
    // The grid is a setting of one graph, so the front window is redrawn without refreshing the
    // others.
    statdlog_drawproc(*front);
}

void statscalembyte_itemproc(const MenuCall& call)
{
    quick_scale_menu(call, kFirstRateScaleItem, megabyte_scales);
}

void statscalemxfer_itemproc(const MenuCall& call)
{
    quick_scale_menu(call, kFirstRateScaleItem, transfer_scales);
}

void statscaletime_itemproc(const MenuCall& call)
{
    // This menu has no heading, so its values start at item 1. The lambda drops the model to fit
    // the signature that the other tables have.
    quick_scale_menu(call, 1, [](ModelId) { return count_scales(); });
}

void set_rate_unit(RateUnit unit)
{
    const auto parent = stat_parent();
    if (!parent)
        return;
    // Must be taken before the flag changes, because the old scale choices are looked up with it
    // below.
    const Measurement before = parent->measurement();
    set_flag(parent->setup.stat, kStatMegabytes, unit == RateUnit::Megabytes);
    const Measurement after = parent->measurement();

    // The labels hold the unit and the rate as text, so they are rebuilt for the new unit before
    // the windows are refreshed.
    update_displel_strg(stat_engine(), after);
    // The unit is shared by all statistics windows, so each graph has its full scale carried over
    // from the old choices to the matching new ones. The loop relies on every listed window having
    // a graph.
    for (Window* window : stat_windows()) {
        StatWindow& graph = *graph_of(window);
        set_scale(corresponding_scale(full_scale_of(graph.yAxis), scale_choices(before, graph).values,
                                      scale_choices(after, graph).values),
                  graph, *parent);
    }
    // One refresh after the loop, when all scales fit the new unit.
    refresh_stat_window();
}

void statunit_itemproc(const MenuCall& call)
{
    if (!call.opening()) {
        // Any item other than the one for transfers selects megabytes.
        set_rate_unit(call.item == static_cast<int>(RateUnit::Transfers) ? RateUnit::Transfers
                                                                         : RateUnit::Megabytes);
    } else if (const auto parent = stat_parent()) {
        const bool megabytes = has_flag(parent->setup.stat, kStatMegabytes);
        MENU_SetItemCheck(call.menu, static_cast<int>(RateUnit::Transfers), !megabytes);
        MENU_SetItemCheck(call.menu, static_cast<int>(RateUnit::Megabytes), megabytes);
    }
}

} // namespace tracova
