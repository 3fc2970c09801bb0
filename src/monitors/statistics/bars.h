#pragma once

// Which bars each model and function has, and what the windows that show them are called.

#include "monitors/statistics/measurement.h"
#include "records/stat_window.h"

#include <span>
#include <vector>

namespace tracova {

/// Falls back to event counting when the setup names a function that the model lacks.
void settle_function(StatSettings& settings, ModelId model);

/// The histograms of the setup's function, in the order in which they open.
std::span<const HistogramType> histogram_types(const StatSettings& settings);

/// The bars of one histogram; none for a model without statistics.
std::vector<StatBar> get_bartitles(const SetupRecord& setup, ModelId model, HistogramType type);

/// The bars of all histograms of the setup's function.
std::vector<StatBar> all_bars(const SetupRecord& setup, ModelId model);

/// The bar with this index, with the title and element that the setup gives it now.
StatBar bar_at(const SetupRecord& setup, int index);

/// The bar whose time history to open when `wanted` is asked for: it, or the next one that is shown.
std::optional<int> shown_bar_from(const SetupRecord& setup, ModelId model, int wanted);

/// The shown bar after `index`, going round.
std::optional<int> shown_bar_after(const SetupRecord& setup, ModelId model, int index);

/// Whether the model's event counting can show the bus levels beside the counted events.
bool has_bus_levels(ModelId model);

/// What follows the model's name in the title of a histogram.
std::string_view get_statwin_title(const StatSettings& settings, ModelId model, HistogramType type);

} // namespace tracova
