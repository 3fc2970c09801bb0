#pragma once

// Opening and reading the state list and the waveform of a trace from `counting_vme_trace`.

#include "rig/app.h"
#include "support/trace_files.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tracova {

namespace list_item {
enum { LeftBody = 2, RightBody, LeftHeader, RightHeader, VerticalBar = 7, LeftBar, RightBar };
}

namespace wave_item {
enum { Names = 1, Waves, SampleBar, RowBar };
}

/// Has the tracer catch writes of the numbers from 0 on, the first of them the trigger, and waits for their
/// list.
inline void acquire_counting_trace(App& app, int samples)
{
    std::vector<sim::BusCycle> cycles;
    for (int number = 0; number < samples; ++number)
        cycles.push_back(sim::write_cycle(4 * number, number));
    app.tracer().script(cycles);
    app.press("F5");
    app.wait_for_window("Trace on Tracer");
}

/// Writes the trace to "counting.trc" and opens it as a state list.
inline void open_state_list(App& app, const TestTrace& trace)
{
    const std::string path = app.files().write("counting.trc", trace_file_bytes(trace));
    app.choose({"File", "Open"});
    app.choose_file(path);
    app.wait_for_window("counting.trc");
}

/// The same, with a waveform in front of the list.
inline void open_waveform(App& app, const TestTrace& trace)
{
    open_state_list(app, trace);
    app.click_tool("new-waveform");
    app.wait_until([&] { return app.windows().size() == 2; }, "the waveform");
}

inline void jump_to_line(App& app, const std::string& line)
{
    app.choose({"Jump", "Line Number"});
    app.type(line);
    app.press("Return");
}

/// The number in a cell of the Sample column, or none while its row is still coming from the tracer: the
/// rig is also served while the program waits for it.
inline std::optional<int> line_number(const std::string& cell)
{
    if (cell.ends_with("TRIG:") || cell.ends_with("HALT:"))
        return 0;
    if (cell.find_first_of("0123456789") == std::string::npos)
        return std::nullopt;
    return std::stoi(cell);
}

/// The line numbers of the rows in view, without the last one, which is cut off or the spare row; none
/// while one of them is still being loaded.
inline std::optional<std::vector<int>> loaded_lines_in_view(App& app)
{
    const Rect visible = app.visible_cells(list_item::LeftBody);
    const Words cells = app.column(list_item::LeftBody, 1);
    std::vector<int> lines;
    for (int row = visible.top; row < visible.bottom; ++row) {
        const std::optional<int> line = line_number(cells.at(row - 1));
        if (!line)
            return std::nullopt;
        lines.push_back(*line);
    }
    return lines;
}

/// The same, once they are all loaded.
inline std::vector<int> lines_in_view(App& app)
{
    std::optional<std::vector<int>> lines;
    app.wait_until([&] { return (lines = loaded_lines_in_view(app)).has_value(); }, "the rows in view");
    return lines.value_or(std::vector<int>{});
}

/// The line number of the one highlighted row in view, if it is loaded.
inline std::optional<int> cursor_line(App& app)
{
    const Rect visible = app.visible_cells(list_item::LeftBody);
    for (int row = visible.top; row < visible.bottom; ++row) {
        if (app.cell_selected(list_item::LeftBody, 1, row))
            return line_number(app.cell(list_item::LeftBody, 1, row));
    }
    return std::nullopt;
}

/// The sample under a waveform's X cursor, read from the value of its Data row.
inline std::uint32_t cursor_sample(App& app)
{
    for (const std::string& cell : app.column(wave_item::Names, 1)) {
        if (cell.starts_with("Data\n"))
            return static_cast<std::uint32_t>(std::stoul(cell.substr(5), nullptr, 16));
    }
    ADD_FAILURE() << "no Data row in view";
    return 0;
}

} // namespace tracova
