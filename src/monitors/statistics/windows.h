#pragma once

// The open histograms and time histories. They all belong to one setup window, their parent, and all
// show the values of one engine.

#include "monitors/statistics/engine.h"
#include "platform/toolkit/windows.h"
#include "records/stat_window.h"
#include "records/window_hub.h"

#include <optional>
#include <vector>

namespace tracova {

/// A setup window as the statistics see it.
struct StatParent {
    WindowHub& hub;
    SetupRecord& setup;
    ModelId model;

    Measurement measurement() const { return measurement_of(setup, model); }
};

/// The view of a setup window's record; nothing when it holds no setup.
std::optional<StatParent> as_stat_parent(WindowHub* hub);

/// The record of the setup window that owns the statistics; null while none are shown.
WindowHub* get_parent();

/// The same, ready for use.
std::optional<StatParent> stat_parent();

/// The parent, for a command that needs `window` to be a statistics window. Otherwise tells the user why not.
std::optional<StatParent> parent_for_command(Window* window);

/// The graph that a window shows; null for any other kind of window.
StatWindow* graph_of(Window* window);

/// The statistics windows, front to back.
std::vector<Window*> stat_windows();

/// The engine behind all of them.
StatEngine& stat_engine();

/// Opens a histogram, or brings it forward when it is open. Without a frame it goes where it last was.
void create_histwindow(const StatParent& parent, HistogramType type,
                       std::optional<Rect> frame = std::nullopt);

/// Opens the time history of a bar, or brings it forward when it is open.
void create_timewindow(const StatParent& parent, int bar_index);

/// Sets the full scale of a graph, and has its bars and unit follow the unit of the transfer rate.
void set_scale(int full_scale, StatWindow& graph, const StatParent& parent);

/// Starts all values over.
void init_stat_calc();

/// Takes a statistics packet from the tracer and shows it.
void update_stat_data(ByteView data);

/// Shows a made-up packet.
void simul_stat_data();

/// Draws every statistics window anew, with the markers that are chosen.
void refresh_stat_window();

/// Follows a change of the counted events: renames their bars, closes the time histories of those
/// that are gone and starts the values over.
void update_stat_event_names();

/// Draws a statistics window.
void statdlog_drawproc(Window& window);

/// Puts up the statistics menus and buttons.
void statdlog_activateproc(Window& window, bool active);

} // namespace tracova
