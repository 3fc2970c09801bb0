/*
 * Keeps the open graphs in step with their setup and with the one engine that holds the values. A
 * packet goes to the engine first, and if it is accepted every graph is redrawn from there. Graphs
 * are found by walking the window list, and the parent is found through the owner stored in a
 * graph, so there is no parent while no graph is open. Opening a graph that is already shown
 * raises its window instead.
 */
#include "monitors/statistics/windows.h"

#include "monitors/statistics/bars.h"
#include "monitors/statistics/graph.h"
#include "monitors/statistics/scales.h"
#include "monitors/statistics/simulation.h"
#include "records/model_catalogue.h"
#include "records/trace_info.h"
#include "shell/documents.h"
#include "shell/messages.h"

#include <algorithm>

#include <fmt/format.h>

namespace tracova {
namespace {

constexpr DialogId kGraphWindow{2018};

std::string title_of(const StatWindow& graph, const StatParent& parent)
{
    const std::string_view model = model_info(parent.model).display_name;
    // A time history must have its bar before it gets a title, since the title is taken from it.
    if (graph.windowKind == StatWindowKind::TimeHistory)
        return fmt::format("{} Time History Curve : {}", model, graph.bars.front().title);
    return fmt::format("{}{}", model, get_statwin_title(parent.setup.stat, parent.model, graph.type));
}

void init_stat_elements(StatWindow& graph, const StatParent& parent)
{
    // Only the index of a bar is kept; its title, element and shown state are read anew from the
    // setup.
    for (StatBar& bar : graph.bars)
        bar = bar_at(parent.setup, bar.index);
}

bool shows_the_same(const StatWindow& a, const StatWindow& b)
{
    if (a.windowKind != b.windowKind)
        return false;
    // Histograms are told apart by type, time histories by the bar they follow.
    return a.windowKind == StatWindowKind::Histogram ? a.type == b.type
                                                     : a.bars.front().index == b.bars.front().index;
}

void apply_marker_settings(StatWindow& graph, Markers shown)
{
    graph.showMaximum = shown.maximum;
    graph.showMinimum = shown.minimum;
    graph.showAverage = shown.average;
}

void redraw(Window& window, Redraw extent)
{
    StatWindow* graph = graph_of(&window);
    if (!graph)
        return;
    const StatEngine& engine = stat_engine();
    // The markers are copied at each drawing, so a changed choice reaches a graph with its next
    // redraw.
    apply_marker_settings(*graph, engine.settings.shown);
    if (const auto parent = stat_parent(); parent && graph->windowKind == StatWindowKind::Histogram)
        graph->samplesText = samples_text(engine, parent->measurement());
    draw_graph(window, *graph, engine, extent);
}

void update_stat_win_eventnames(const StatParent& parent)
{
    for (Window* window : stat_windows()) {
        StatWindow* graph = graph_of(window);
        if (!graph)
            continue;
        // The bars come first, because the new title and the check for a vanished event both read
        // them. stat_windows returned a list of its own, so disposing of a window does not disturb
        // the loop.
        init_stat_elements(*graph, parent);
        if (graph->windowKind != StatWindowKind::TimeHistory)
            continue;
        graph->title = title_of(*graph, parent);
        WND_SetTitle(*window, graph->title);
        if (!graph->bars.front().shown)
            WND_Dispose(*window);
    }
}

void open_graph(StatWindow graph, const StatParent& parent, std::optional<Rect> frame)
{
    for (Window* open : stat_windows()) {
        if (shows_the_same(*graph_of(open), graph)) {
            raise_document(*open);
            return;
        }
    }

    // Stored before the window exists, because get_parent goes through this owner as soon as the
    // graph can be found.
    graph.owner = &parent.hub;
    graph.title = title_of(graph, parent);
    set_scale(scale_choices(parent.measurement(), graph).initial, graph, parent);

    auto hub = std::make_unique<WindowHub>();
    hub->kind = WindowKind::Statistics;
    // The graph's record gets the model only; the setup stays with the parent, which `owner`
    // points to.
    hub->trace = std::make_unique<TraceInfo>();
    hub->trace->model = parent.hub.trace->model;
    hub->stat = std::make_unique<StatWindow>(graph);

    Window& window = create_document(kGraphWindow, std::move(hub));
    WND_SetTitle(window, graph.title);
    WND_SetIcon(window,
                graph.windowKind == StatWindowKind::Histogram ? "icon-histogram" : "icon-time-history");
    // A given frame wins over the remembered placement, which is looked up only without one.
    if (frame)
        WND_SetRect(window, *frame);
    Placement placement = frame ? Placement::Normal : get_window_setting(window);
    // The bus profile tiles only the graphs it opens itself; any other would cover the last one exactly.
    if (placement == Placement::ByCreator) {
        WND_SetRect(window, next_cascade_place());
        placement = Placement::Normal;
    }
    show_document(window, placement);
}

} // namespace

std::optional<StatParent> as_stat_parent(WindowHub* hub)
{
    if (!hub || !hub->trace || !hub->trace->setup || !hub->trace->model)
        return std::nullopt;
    return StatParent{*hub, *hub->trace->setup, hub->trace->model->id};
}

WindowHub* get_parent()
{
    const StatWindow* graph = graph_of(find_window(WindowKind::Statistics));
    // The owner counts only while it still has a window, so a graph that outlives its setup window
    // yields null.
    return graph && window_of(graph->owner) ? graph->owner : nullptr;
}

std::optional<StatParent> stat_parent()
{
    return as_stat_parent(get_parent());
}

std::optional<StatParent> parent_for_command(Window* window)
{
    if (show_failure(hub_of_kind(window, {WindowKind::Statistics}).error()))
        return std::nullopt;
    return stat_parent();
}

StatWindow* graph_of(Window* window)
{
    const WindowHub* hub = hub_of(window);
    return hub ? hub->stat.get() : nullptr;
}

std::vector<Window*> stat_windows()
{
    std::vector<Window*> windows = WND_List();
    std::erase_if(windows, [](Window* window) { return graph_of(window) == nullptr; });
    return windows;
}

StatEngine& stat_engine()
{
    static StatEngine engine;
    return engine;
}

void create_histwindow(const StatParent& parent, HistogramType type, std::optional<Rect> frame)
{
    StatWindow graph;
    graph.type = type;
    graph.bars = get_bartitles(parent.setup, parent.model, type);
    open_graph(std::move(graph), parent, frame);
}

void create_timewindow(const StatParent& parent, int bar_index)
{
    StatWindow graph;
    graph.windowKind = StatWindowKind::TimeHistory;
    graph.bars = {bar_at(parent.setup, bar_index)};
    open_graph(std::move(graph), parent, std::nullopt);
}

void set_scale(int full_scale, StatWindow& graph, const StatParent& parent)
{
    // The bars are renewed first, because on a PCI profile the unit depends on the element of the
    // first bar. The caller picks the full scale; it is not checked against the choices.
    init_stat_elements(graph, parent);
    graph.yAxis.unitText = scale_choices(parent.measurement(), graph).unit;
    set_scale_grid(full_scale, graph.yAxis);
}

void init_stat_calc()
{
    // The texts are made again after the restart, so that they show the cleared values.
    restart_statistics(stat_engine());
    if (const auto parent = stat_parent())
        update_displel_strg(stat_engine(), parent->measurement());
}

void update_stat_data(ByteView data)
{
    const auto parent = stat_parent();
    // A packet that comes without a parent, or that the engine does not take, leaves the graphs as
    // they are.
    if (!parent || !take_stat_packet(stat_engine(), parent->measurement(), data))
        return;
    for (Window* window : stat_windows())
        redraw(*window, Redraw::Values);
}

void simul_stat_data()
{
    if (const auto parent = stat_parent())
        update_stat_data(simulated_stat_packet(parent->measurement(), simulation_dice()));
}

void refresh_stat_window()
{
    for (Window* window : stat_windows())
        redraw(*window, Redraw::Everything);
}

void update_stat_event_names()
{
    const auto parent = stat_parent();
    // Only event counting has bars named by the setup's events, so for any other function nothing
    // is renamed and the values are kept.
    if (!parent || parent->setup.stat.function != StatFunction::EventCounting)
        return;
    // Bars and windows are settled before the values restart, and the drawing comes last so that
    // it shows both changes.
    update_stat_win_eventnames(*parent);
    init_stat_calc();
    refresh_stat_window();
}

void statdlog_drawproc(Window& window)
{
    redraw(window, Redraw::Everything);
}

void statdlog_activateproc(Window& window, bool active)
{
    // Losing the focus changes nothing here; the window that becomes active sets its own menus.
    if (WindowHub* hub = hub_of(window); active && hub)
        menubar_adjust(&window, hub);
}

} // namespace tracova
