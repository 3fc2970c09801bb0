#pragma once

// What the tests of the setup window have in common.

#include "rig/app.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace tracova::setup_window {

constexpr int kNames = 1;
constexpr int kFields = 4;
constexpr int kTitles = 6;
constexpr int kSequencer = 7;

/// The number of the column with this title in the right pane.
inline int column_of(App& app, const std::string& title)
{
    const Words titles = app.row(kTitles, 1);
    const auto found = std::ranges::find(titles, title);
    EXPECT_NE(found, titles.end()) << "no column " << title;
    return static_cast<int>(found - titles.begin()) + 1;
}

inline std::string pattern(App& app, const std::string& title, int row)
{
    return app.cell(kFields, column_of(app, title), row);
}

inline void type_pattern(App& app, const std::string& title, int row, const std::string& keys)
{
    app.click_cell(kFields, column_of(app, title), row);
    app.type(keys);
    app.press("Return");
}

inline void open_cell(App& app, const std::string& title, int row)
{
    app.click_cell(kFields, column_of(app, title), row);
    app.press("Return");
}

/// The names of the events, with a blank between them.
inline std::string event_names(App& app)
{
    std::string names;
    for (const std::string& cell : app.column(kNames, 1)) {
        if (!cell.empty())
            names += (names.empty() ? "" : " ") + cell.substr(0, cell.find_first_of(" :"));
    }
    return names;
}

/// Reads something from the simulator's target of a model.
template <typename Read>
auto on_target(App& app, ModelId model, Read read)
{
    return app.tracer().with([&](sim::Tracer& tracer) { return read(*sim::find_target(tracer, model)); });
}

} // namespace tracova::setup_window
