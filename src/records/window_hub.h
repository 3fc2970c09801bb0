#pragma once

#include <cstdint>
#include <memory>

namespace tracova {

struct ConsoleRecord;
struct DisplayData;
struct DisplayOptions;
struct GridState;
struct SearchState;
struct StatWindow;
struct TraceInfo;
struct UndoRecord;
struct ViolationList;

/// What a document window shows. Menus, toolbar, help and the settings file decide by it.
enum class WindowKind : std::uint8_t {
    Undecided = 0,
    Waveform = 1,
    List = 2,
    Setup = 3,
    Terminal = 4,
    ViolationMonitor = 5,
    SearchPattern = 6,
    Statistics = 7,
    Console = 8,
    SelfTest = 10,
    SamplingStatus = 11,
};

/// The record behind every document window. A part is null where the kind has none.
struct WindowHub {
    WindowHub();
    ~WindowHub();

    WindowKind kind = WindowKind::Undecided;
    std::unique_ptr<TraceInfo> trace;
    std::unique_ptr<DisplayData> data;
    std::unique_ptr<SearchState> search;
    std::unique_ptr<UndoRecord> undo;
    std::unique_ptr<StatWindow> stat;
    std::unique_ptr<DisplayOptions> options;
    std::unique_ptr<GridState> grid;
    std::unique_ptr<ViolationList> violations;
    std::unique_ptr<ConsoleRecord> console;
    /// Never given twice, so it still tells a window from a later one at the same address.
    int number = 0;
    /// For the window's own use.
    std::uint16_t flags = 0;
};

/// An undecided record with its `TraceInfo`, `UndoRecord` and `GridState`, and on request `DisplayOptions`.
std::unique_ptr<WindowHub> windowhub_create(bool with_options = false);

/// Whether the window shows samples: a waveform or a list.
constexpr bool shows_trace(WindowKind kind)
{
    return kind == WindowKind::Waveform || kind == WindowKind::List;
}

} // namespace tracova
