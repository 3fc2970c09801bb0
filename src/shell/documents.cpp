#include "shell/documents.h"

#include "platform/toolkit/desktop.h"
#include "records/trace_info.h"
#include "shell/event_loop.h"
#include "shell/hooks.h"
#include "shell/settings/options.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace tracova {
namespace {

constexpr int kTrueColourBits = 24;

struct Title {
    std::string base;
    int number = 0; ///< 0 for none.
};

Title title_of(const Window& window)
{
    const std::string text = WND_GetTitle(window);
    const auto colon = text.rfind(':');
    const char* end = text.data() + text.size();
    int number = 0;
    // A colon that is not followed by digits alone is part of a file's name.
    if (colon == std::string::npos || std::from_chars(text.data() + colon + 1, end, number).ptr != end ||
        number <= 0)
        return {text};
    return {text.substr(0, colon), number};
}

void set_title(Window& window, std::string_view base, int number)
{
    WND_SetTitle(window, number > 0 ? fmt::format("{}:{}", base, number) : std::string(base));
}

std::vector<Window*> others_titled(const Window& window, std::string_view base)
{
    std::vector<Window*> others = WND_List();
    std::erase_if(others, [&](Window* other) { return other == &window || title_of(*other).base != base; });
    return others;
}

bool same_setup(const TraceInfo& a, const TraceInfo& b)
{
    if (a.name != b.name || is_file_source(a.name))
        return a.name == b.name;
    return a.setup && b.setup && a.setup->name == b.setup->name && a.model && b.model &&
           a.model->id == b.model->id;
}

template <typename Test>
Window* first_window(Test wanted)
{
    const std::vector<Window*> windows = WND_List();
    const auto found = std::ranges::find_if(windows, wanted);
    return found == windows.end() ? nullptr : *found;
}

} // namespace

Window& create_document(DialogId id, std::unique_ptr<WindowHub> hub)
{
    Window& window = DLOG_New(id);
    set_maximize_button(window, GetMaximizeButton());
    WND_Record(window) = std::move(hub);
    return window;
}

void show_document(Window& window, Placement placement)
{
    if (placement == Placement::Iconic) {
        WND_SetState(window, WindowState::Iconic);
        WND_Show(window);
        return;
    }
    if (placement == Placement::Maximized)
        WND_SetState(window, WindowState::Maximized);
    WND_Select(window);
}

void release_document(Window& window)
{
    WindowProcs& procs = WND_Procs(window);
    procs = {.close = procs.close};
    set_window_setting(window);
    dlog_release_title(window);
    if (!first_window([&](Window* other) { return other != &window && WND_IsVisible(*other); }))
        menubar_adjust(nullptr, nullptr);
}

WindowHub* hub_of(Window* window)
{
    return window ? hub_of(*window) : nullptr;
}

WindowHub* hub_of(Window& window)
{
    return WND_IsOpen(window) ? static_cast<WindowHub*>(WND_Record(window).get()) : nullptr;
}

Window* window_of(const WindowHub* hub)
{
    return first_window([&](Window* window) { return hub && hub_of(window) == hub; });
}

Window* find_window(WindowKind kind)
{
    return first_window([&](Window* window) { return kind_of(window) == kind; });
}

WindowKind kind_of(Window* window)
{
    const WindowHub* hub = hub_of(window);
    return hub ? hub->kind : WindowKind::Undecided;
}

Result<WindowHub*> hub_of_kind(Window* window, std::initializer_list<WindowKind> kinds)
{
    if (!window)
        return Msg::NoWindow;
    WindowHub* hub = hub_of(window);
    if (!hub)
        return Msg::NoWindowData;
    if (std::ranges::find(kinds, hub->kind) == kinds.end())
        return Msg::WrongWindowKind;
    return hub;
}

bool close_all_windows()
{
    while (Window* front = WND_Front()) {
        if (!WND_Dispose(*front))
            return false;
    }
    return true;
}

void dlog_settitle(Window& window, std::string_view title)
{
    dlog_release_title(window);
    int next = 0;
    for (Window* other : others_titled(window, title)) {
        if (title_of(*other).number == 0)
            set_title(*other, title, 1);
        next = std::max(next, title_of(*other).number + 1);
    }
    set_title(window, title, next);
}

void dlog_release_title(Window& window)
{
    const Title leaving = title_of(window);
    if (leaving.number == 0)
        return;
    const std::vector<Window*> others = others_titled(window, leaving.base);
    for (Window* other : others) {
        const int number = title_of(*other).number;
        set_title(*other, leaving.base, others.size() == 1 ? 0 : number - (number > leaving.number ? 1 : 0));
    }
    set_title(window, leaving.base, 0);
}

Window* check_dupl_setup(const WindowHub& hub, bool include_front)
{
    if (!hub.trace || hub.trace->name.empty())
        return nullptr;
    return first_window([&](Window* window) {
        const WindowHub* other = hub_of(window);
        return (include_front || window != WND_Front()) && other && other != &hub &&
               other->kind == WindowKind::Setup && same_setup(*hub.trace, *other->trace);
    });
}

bool is_window_maximized(const Window* window)
{
    return window && WND_GetState(*window) == WindowState::Maximized;
}

void maximize_window(Window& window)
{
    WND_SetState(window, WindowState::Maximized);
    WND_Select(window);
}

void restore_window(Window& window)
{
    WND_SetState(window, WindowState::Normal);
}

void set_maximize_button(Window& window, bool on)
{
    WND_SetMaximizeBox(window, on);
}

void dlogs_cascade()
{
    DESK_Arrange(Arrangement::Cascade);
}

void dlogs_tile(bool horizontal)
{
    DESK_Arrange(horizontal ? Arrangement::TileHorizontally : Arrangement::TileVertically);
}

void icons_arrange()
{
    DESK_Arrange(Arrangement::Icons);
}

void menubar_adjust(Window* window, WindowHub* hub)
{
    if (!check_tracova_exit() && shell_hooks().adjust_bars)
        shell_hooks().adjust_bars(hub ? window : nullptr, hub);
}

void menubar_onoffline()
{
    Window* front = WND_Front();
    menubar_adjust(front, front && WND_IsVisible(*front) ? hub_of(front) : nullptr);
}

int get_device_caps(DeviceCap cap)
{
    switch (cap) {
    case DeviceCap::ScreenWidth: return WX_deskRect().width();
    case DeviceCap::ScreenHeight: return WX_deskRect().height();
    case DeviceCap::ColourBits: return kTrueColourBits;
    }
    return 0;
}

} // namespace tracova
