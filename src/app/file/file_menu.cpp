/*
 * Sets the state of the File menu and its toolbar buttons from the kind of the front window and
 * the state of the analyzer, and handles the simple commands. filemenu_itemproc serves two
 * occasions, the opening of the menu and the choice of an item. shows_samples and trace_is_ready
 * supply the conditions that the menu and the toolbar share.
 */
#include "app/file/file_menu.h"

#include "app/frame/reopen.h"
#include "app/printing/printing.h"
#include "link/tracer_status.h"
#include "platform/toolkit/menus.h"
#include "shell/documents.h"
#include "shell/frame/toolbar.h"
#include "shell/messages.h"
#include "shell/settings/options.h"

namespace tracova {

namespace {

constexpr MenuId kFileMenu{2001};
// Items from FirstRecent onwards are the recently used windows, so nothing else may be numbered 14
// or higher.
enum FileItem { Save = 3, SaveAs = 4, Print = 6, SaveSettings = 9, FirstRecent = 14 };

/// On a narrower screen the toolbar has no room for New.
constexpr int kNarrowestScreenWithNew = 800;

bool shows_samples(const WindowHub* hub)
{
    return hub && shows_trace(hub->kind) && hub->trace->model;
}

/// Whether the analyzer holds a finished trace of the window's model and is free to send it.
bool trace_is_ready(const WindowHub* hub)
{
    // shows_samples has to come first: it establishes that hub, trace and model are not null,
    // which the state query below relies on.
    if (!shows_samples(hub) || check_offline() || check_tracerrunning())
        return false;
    const SamplingState state = check_targetstate(hub->trace->model->id);
    return state == SamplingState::Halted || state == SamplingState::TraceCompleted;
}

void filemenu_adjuststate(Window* front)
{
    const WindowHub* hub = hub_of(front);
    const WindowKind kind = kind_of(front);
    const bool has_own_file = kind == WindowKind::Setup || kind == WindowKind::Console;
    // A trace held by the tracer can be dumped once it is ready, in either trace window. One from
    // another source can be dumped only from a list window.
    const bool can_dump =
        shows_samples(hub) &&
        (hub->trace->name == kTracerSource ? trace_is_ready(hub) : kind == WindowKind::List);

    MENU_SetItemEnable(kFileMenu, Save, has_own_file);
    MENU_SetItemEnable(kFileMenu, SaveAs, has_own_file || can_dump);
    MENU_SetItemEnable(kFileMenu, Print, kind == WindowKind::Console || shows_samples(hub));
    MENU_SetItemCheck(kFileMenu, SaveSettings, get_save_on_exit_flag());
}

} // namespace

void filemenu_itemproc(const MenuCall& call)
{
    // Recent windows are counted from zero: item 14 reopens entry 0 and item 16 entry 2.
    if (call.opening())
        filemenu_adjuststate(call.window);
    else if (call.item >= FirstRecent)
        open_file_menu_window(call.item - FirstRecent);
}

void file_toolbar_adjust(Window* front)
{
    // The limit itself still has room: New is hidden at a width of 799 and enabled at 800.
    if (get_device_caps(DeviceCap::ScreenWidth) < kNarrowestScreenWithNew)
        toolbar_hide(ToolCell::New);
    else
        toolbar_enable(ToolCell::New, true);
    toolbar_enable(ToolCell::Save, kind_of(front) == WindowKind::Setup || trace_is_ready(hub_of(front)));
    toolbar_enable(ToolCell::Print, shows_samples(hub_of(front)));
}

void fileprintsetup_fnc(const MenuCall&)
{
    show_failure(printer_setup(), MessageKind::Box);
}

void savesettings_fnc(const MenuCall&)
{
    set_save_on_exit_flag(!get_save_on_exit_flag());
}

} // namespace tracova
