/*
 * Switches the statistics from one function to another and opens the graphs that belong to it. The
 * four function commands lead to choose_function, which closes the old windows, switches the
 * target, rewrites the settings and ends in open_function_windows. The menu and the toolbar take
 * their states from the same table and the same test, can_choose. Switching the target can fail or
 * outlast the parent, so the commands check for both before they go on.
 */
#include "monitors/statistics/functions.h"

#include "link/targets.h"
#include "link/tracer_status.h"
#include "monitors/statistics/bars.h"
#include "monitors/statistics/options.h"
#include "monitors/statistics/session.h"
#include "platform/toolkit/desktop.h"
#include "platform/toolkit/menus.h"
#include "records/hw_dependent.h"
#include "shell/documents.h"
#include "shell/frame/toolbar.h"
#include "shell/messages.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr MenuId kFunctionMenu{2019};
constexpr MenuId kBarMenu{2022};

struct FunctionControl {
    StatFunction function;
    int menu_item;
    ToolCell button;
};

// Menu and toolbar both loop over this table, so a new function needs an entry here to get its
// states in either place.
constexpr auto kFunctions = std::to_array<FunctionControl>({
    {StatFunction::EventCounting, 1, ToolCell::EventCounting},
    {StatFunction::BusUtilization, 2, ToolCell::BusUtilization},
    {StatFunction::BusTransferRate, 3, ToolCell::TransferRate},
    {StatFunction::PciProfile, 4, ToolCell::BusProfile},
});

bool can_choose(StatFunction function, const StatParent& parent)
{
    // A measurement on either bus blocks the choice. It counts whether the program considers it
    // running or the tracer's status reports it.
    const bool measuring = std::ranges::any_of(std::array{BusKind::Main, BusKind::P2}, [](BusKind kind) {
        return statistics_running(kind) || get_status_info()[bus_index(kind)] == SamplingState::Counting;
    });
    return !measuring && is_selectable(parent.model, function);
}

void fill_bar_menu(const StatParent& parent)
{
    MENU_Clear(kBarMenu);
    // Hidden bars are left out, so a position in the menu can differ from the bar's index. The
    // index therefore travels as the item's data.
    for (const StatBar& bar : all_bars(parent.setup, parent.model)) {
        if (bar.shown)
            MENU_AppendItem(kBarMenu, {.text = bar.title, .data = bar.index});
    }
}

void choose_function(StatFunction function)
{
    const auto parent = parent_for_command(WND_Front());
    // Choosing the current function again changes nothing, so its windows and settings stay.
    if (!parent || parent->setup.stat.function == function)
        return;

    // The old windows go first, so that none is ever drawn with another function's values.
    close_stat_windows();
    if (show_failure(switch_target(parent->model)))
        return;
    // The parent's window may have closed in the meantime, so it is checked before the setup is
    // written.
    if (!window_of(&parent->hub))
        return;

    set_stat_cant_cont();
    StatSettings& settings = parent->setup.stat;
    settings.function = function;
    settle_function(settings, parent->model);
    // Drops the flags of the old function altogether. The test must follow settle_function, since
    // it reads the settings as they were settled.
    settings.flags = measures_transfers(settings) ? kStatTransfers : 0;
    // Overrides the mode that settle_function left, so it has to come after that call and before
    // the windows are opened from these settings.
    if (function == StatFunction::PciProfile && parent->setup.program_select == kTransferProgram &&
        is_early_pci_board())
        settings.pci_mode = kTransferDetailsMode;

    open_function_windows(*parent, function == StatFunction::PciProfile ? Tiling::Profile : Tiling::None);
    if (function == StatFunction::BusTransferRate)
        set_rate_unit(RateUnit::Megabytes);
}

} // namespace

std::array<Rect, 4> profile_frames(Size desktop)
{
    const int third = desktop.width / 3;
    const int half = desktop.height / 2;
    // The last column and the lower row take what the integer divisions leave over. A desktop of
    // 1000 by 601 gives widths of 333, 333 and 334 and heights of 300 and 301.
    return {Rect::sized(0, 0, third, half), Rect::sized(third, 0, third, half),
            Rect::sized(2 * third, 0, desktop.width - 2 * third, half),
            Rect::sized(0, half, desktop.width, desktop.height - half)};
}

void open_function_windows(const StatParent& parent, Tiling tiling)
{
    const std::array frames = profile_frames(DESK_ClientSize());
    const auto types = histogram_types(parent.setup.stat);
    // With Tiling::Profile the place also selects one of the four frames, so the function may not
    // have more than four histogram types.
    for (std::size_t place = 0; place < types.size(); ++place)
        create_histwindow(parent, types[place],
                          tiling == Tiling::Profile ? std::optional(frames[place]) : std::nullopt);
    init_stat_calc();
    refresh_stat_window();

    fill_bar_menu(parent);
    if (const std::vector<StatBar> bars = all_bars(parent.setup, parent.model); !bars.empty())
        TOOLBAR_SetItemPar(ToolCell::TimeHistory, bars.front().index);
}

void functionmenu_itemproc(const MenuCall& call)
{
    // Only the call that opens the menu sets states; the choice itself arrives through the
    // function commands.
    const auto parent = call.opening() ? parent_for_command(call.window) : std::nullopt;
    if (!parent)
        return;
    for (const auto& [function, item, button] : kFunctions) {
        MENU_SetItemEnable(kFunctionMenu, item, can_choose(function, *parent));
        MENU_SetItemCheck(kFunctionMenu, item, function == parent->setup.stat.function);
    }
}

void function_toolbar_adjust(Window* window)
{
    const auto parent = stat_parent();
    if (!parent || !graph_of(window))
        return;
    for (const auto& [function, item, button] : kFunctions)
        toolbar_enable(button, can_choose(function, *parent), function == parent->setup.stat.function);
}

void stateventcount_fnc(const MenuCall&)
{
    choose_function(StatFunction::EventCounting);
}

void statbusutil_fnc(const MenuCall&)
{
    choose_function(StatFunction::BusUtilization);
}

void statbustransfer_fnc(const MenuCall&)
{
    choose_function(StatFunction::BusTransferRate);
}

void statbuslatency_fnc(const MenuCall&)
{
    choose_function(StatFunction::PciProfile);
}

void stathistogram_fnc(const MenuCall&)
{
    const auto parent = parent_for_command(WND_Front());
    if (!parent)
        return;
    if (show_failure(switch_target(parent->model)))
        return;
    // Unlike a mere check that some parent exists, this also stops when another one has taken its
    // place.
    if (get_parent() != &parent->hub)
        return;
    for (const HistogramType type : histogram_types(parent->setup.stat))
        create_histwindow(*parent, type);
}

void stattimehist_itemproc(const MenuCall& call)
{
    const auto parent = parent_for_command(WND_Front());
    if (!parent)
        return;
    if (call.opening()) {
        fill_bar_menu(*parent);
    } else if (const std::optional<int> bar = shown_bar_from(parent->setup, parent->model, call.item)) {
        // Moves the toolbar button on to the next shown bar, so that using it repeatedly steps
        // through the time histories. When no shown bar follows, it stays at this one.
        TOOLBAR_SetItemPar(ToolCell::TimeHistory,
                           shown_bar_after(parent->setup, parent->model, *bar).value_or(*bar));
        create_timewindow(*parent, *bar);
    }
}

} // namespace tracova
