/*
 * Keeps the entries of the Window menu up to date and carries them out. When the menu opens,
 * `windowmenu_itemproc` sets which entries are enabled by what the open windows allow; the toolbar
 * buttons for a new list or waveform follow the same test, `can_show_as`, for the front window.
 * Opening another view builds a new record from the trace name and model of the front window and
 * passes it through `open_trace_as`, which takes ownership, reads the trace header and creates the
 * window. Failures come back as `Msg` values, which the menu procedures show.
 */
#include "app/frame/window_menu.h"

#include "display/list/list_window.h"
#include "display/trace_view.h"
#include "display/wave/wave_window.h"
#include "link/connection.h"
#include "platform/toolkit/menus.h"
#include "records/trace_info.h"
#include "shell/dialogs/controls.h"
#include "shell/dialogs/dialog.h"
#include "shell/documents.h"
#include "shell/frame/toolbar.h"
#include "shell/messages.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr MenuId kWindowMenu{2006};
// Places 5 and 8 are left out, as nothing here enables or disables them.
enum MenuPlace {
    Cascade = 1,
    TileHorizontally,
    TileVertically,
    ArrangeIcons,
    NewList = 6,
    NewWaveform,
    MoreWindows = 9
};

constexpr DialogId kSelectWindow{2043};
enum Item { Ok = 1, Titles = 3 };

/// Whether the model has default columns or rows for another window of this kind on a window's trace.
bool can_show_as(WindowKind kind, const WindowHub* hub)
{
    if (!hub || !shows_trace(hub->kind) || !hub->trace->model || !hub->trace->setup)
        return false;
    const ModelRecord& model = *hub->trace->model;
    const SetupRecord& setup = *hub->trace->setup;
    // Timing counts only while the details bit is clear: with both bits set, or neither, the state
    // columns are looked at.
    const bool timing = (setup.seq.sampling & (kSamplingTiming | kSamplingDetails)) == kSamplingTiming;
    const auto& lists = kind == WindowKind::Waveform ? model.wave_rows
                        : timing                     ? model.timing_columns
                                                     : model.state_columns;
    // Index 0 holds the defaults for the transfer program, index 1 those for any other.
    return !lists[setup.program_select == kTransferProgram ? 0 : 1].empty();
}

void windowmenu_adjuststate()
{
    std::vector<Window*> windows = WND_List();
    // Strips self-test and sampling status windows from the head of the list only; one behind a
    // window of another kind stays and still counts for tiling and icons. When there is no other
    // kind, the list ends up empty and all these entries are disabled.
    windows.erase(windows.begin(), std::ranges::find_if(windows, [](Window* window) {
                      return kind_of(window) != WindowKind::SelfTest &&
                             kind_of(window) != WindowKind::SamplingStatus;
                  }));
    const auto any_visible = [&](bool iconic) {
        return std::ranges::any_of(windows, [&](Window* window) {
            return WND_IsVisible(*window) && (WND_GetState(*window) == WindowState::Iconic) == iconic;
        });
    };
    const WindowHub* first = windows.empty() ? nullptr : hub_of(windows.front());
    for (const int place : {Cascade, TileHorizontally, TileVertically})
        MENU_SetItemEnable(kWindowMenu, place, any_visible(false));
    MENU_SetItemEnable(kWindowMenu, ArrangeIcons, any_visible(true));
    MENU_SetItemEnable(kWindowMenu, NewList, can_show_as(WindowKind::List, first));
    MENU_SetItemEnable(kWindowMenu, NewWaveform, can_show_as(WindowKind::Waveform, first));
    MENU_SetItemEnable(kWindowMenu, MoreWindows, first != nullptr);
}

Msg open_another_view(WindowKind kind)
{
    const auto front = hub_of_kind(WND_Front(), {WindowKind::List, WindowKind::Waveform});
    if (!front)
        return front.error();
    auto hub = windowhub_create();
    hub->trace->name = (*front)->trace->name;
    hub->trace->model = connect_model((*front)->trace->model->id);
    // Without a model no window opens, and the caller gets no error to show.
    return hub->trace->model ? open_trace_as(kind, std::move(hub)) : Msg::None;
}

/// The window that the user picks, or null.
Window* selwindlog_create()
{
    std::vector<Window*> windows = WND_List();
    std::erase_if(windows, [](Window* window) { return !WND_IsVisible(*window); });
    if (windows.empty())
        return nullptr;
    // `titles` keeps the order of `windows`, so the index picked in the list box leads back to the
    // window.
    std::vector<std::string> titles;
    titles.reserve(windows.size());
    for (const Window* window : windows)
        titles.push_back(WND_GetTitle(*window).empty() ? "Warning: No Title" : WND_GetTitle(*window));

    Dialog dialog(kSelectWindow);
    init_listbox(dialog, Titles, titles);
    return dialog.run() == Ok ? windows[static_cast<std::size_t>(get_selected_list(dialog, Titles).at(0))]
                              : nullptr;
}

} // namespace

Msg open_trace_as(WindowKind kind, std::unique_ptr<WindowHub> hub)
{
    // On failure the record is destroyed together with `hub`, before any window has been made for
    // it.
    if (const Msg error = load_trace_info(*hub); error != Msg::None)
        return error;
    hub->kind = kind;
    return kind == WindowKind::List ? listdlog_create(std::move(hub)) : wavedlog_create(std::move(hub));
}

void window_toolbar_adjust(Window* front)
{
    // Any other kind of window leaves both buttons as they were.
    if (!shows_trace(kind_of(front)))
        return;
    toolbar_enable(ToolCell::NewList, can_show_as(WindowKind::List, hub_of(front)));
    toolbar_enable(ToolCell::NewWaveform, can_show_as(WindowKind::Waveform, hub_of(front)));
}

void windowmenu_itemproc(const MenuCall& call)
{
    if (call.opening())
        windowmenu_adjuststate();
}

void cascade_fnc(const MenuCall&)
{
    dlogs_cascade();
}

void tilehorz_fnc(const MenuCall&)
{
    dlogs_tile(true);
}

void tilevert_fnc(const MenuCall&)
{
    dlogs_tile(false);
}

void iconarrange_fnc(const MenuCall&)
{
    icons_arrange();
}

void windowlist_fnc(const MenuCall&)
{
    show_failure(open_another_view(WindowKind::List));
}

void windowwave_fnc(const MenuCall&)
{
    show_failure(open_another_view(WindowKind::Waveform));
}

void morewindows_fnc(const MenuCall&)
{
    if (Window* window = selwindlog_create())
        raise_document(*window);
}

int selwindlog_filterproc(Window& dialog, Event& event)
{
    // The focus moves before the standard filter sees the key, so the arrows act on the titles
    // wherever the focus was.
    if (event.is_key_down(Key::Up) || event.is_key_down(Key::Down))
        DLG_SetFocus(dialog, Titles);
    return DLG_StdFilter(dialog, event);
}

void selwindlog_eventproc(Window& dialog, Event& event)
{
    DLG_StdFilter(dialog, event);
}

} // namespace tracova
