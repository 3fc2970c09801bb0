#include "app/program.h"

#include "app/bindings/bindings.h"
#include "app/frame/reopen.h"
#include "app/link_session.h"
#include "link/comm.h"
#include "link/connection.h"
#include "link/link.h"
#include "platform/system/files.h"
#include "platform/toolkit/desktop.h"
#include "shell/clipboard.h"
#include "shell/dialogs/boxes.h"
#include "shell/dialogs/progress.h"
#include "shell/documents.h"
#include "shell/event_loop.h"
#include "shell/frame/status_bar.h"
#include "shell/help.h"
#include "shell/settings/options.h"

#include <cstdlib>

namespace tracova {
namespace {

constexpr int kPaletteColourBits = 8;

[[noreturn]] void end_process(int status)
{
    WX_Stop();
    std::exit(status);
}

/// Asks whether the user really wants to leave.
bool exitdlog_create()
{
    return DESK_GetState() == WindowState::Iconic ||
           dlog_duobutton("Exit Tracova", "This will end your Tracova session.", "Exit", "Cancel",
                          BoxIcon::Question) == Answer::First;
}

void desktop_closeproc()
{
    if (exitdlog_create())
        gui_exit();
}

void desktop_resizeproc()
{
    set_desktop_setting();
}

bool may_switch_window()
{
    return !is_window_maximized(WND_Front()) || !GetMaximizeButton();
}

/// The single-session guard. Tells whether to go on.
bool check_tracova_status()
{
    return !claim_session() ||
           dlog_duobutton(
               "Tracova",
               "The Tracovas status is running. This indicates that there is another Tracova session "
               "running, or the last session is terminated abnormally (e.g. a reboot). \n"
               "Running two Tracova sessions can cause unpredictable errors! \n"
               "Choose IGNORE if you are certain that Tracova is not already running, otherwhise "
               "choose CANCEL. \n",
               "Ignore", "Cancel", BoxIcon::Warning) == Answer::First;
}

void show_desktop()
{
    RestoreAppWindowPos();
    restore_desktop();
    statusbar_create();
    menubar_adjust(nullptr, nullptr);
    clipbook_init();
    DESK_Show("Tracova", "TRACOVAICON", {desktop_closeproc, desktop_resizeproc, may_switch_window});
    EVNT_FlushAll();
}

[[noreturn]] void run_main_loop()
{
    for (;;) {
        Event event = EVNT_GetNext();
        dispatch_event(event);
        comm_event_mgr();
        WX_ReleaseClosedWindows();
        if (!BusyCursorSet())
            WX_SetCursor(Cursor::Normal);
    }
}

} // namespace

bool TRACOVA_Init()
{
    const bool true_colour = get_device_caps(DeviceCap::ColourBits) > kPaletteColourBits;
    if (!RSRC_OpenResourceFile(get_path() + (true_colour ? "TQTRUE.RSC" : "TQDAC.RSC"))) {
        ALRT_Show("Resource file 'tracova.rsc' missing");
        return false;
    }
    for (const auto bind : {bind_shell, bind_link, bind_tracedata, bind_setup, bind_sequencer, bind_display,
                            bind_search, bind_monitors, bind_exerciser})
        bind();
    RSRC_BindingsComplete();
    check_hooks();
    return true;
}

void WNDX_main(int& argc, char** argv)
{
    // The program ends in `end_process`, from within the loop, while this still holds the link.
    Link link;
    const InstalledLink installed(link);
    WX_Start(argc, argv);
    // Without its resources the program has no menus and no boxes, and so no way out.
    if (!TRACOVA_Init())
        end_process(EXIT_FAILURE);
    show_desktop();
    aboutdlog_create();
    if (!check_tracova_status())
        end_process(EXIT_SUCCESS);

    cursor_busy();
    start_link();
    load_settings();
    run_main_loop();
}

void gui_exit()
{
    Window* front = WND_Front();
    const bool front_was_maximized = is_window_maximized(front);
    if (front_was_maximized)
        restore_window(*front);

    set_tracova_exit(true);
    if (!close_all_windows()) {
        set_tracova_exit(false);
        forget_exit_windows();
        menubar_onoffline();
        return;
    }
    cleanup_status_and_toolbar();
    clipbook_uninit();
    set_tracova_idle();
    save_settings(front_was_maximized);
    // Closing the windows may have queued commands, such as the end of the statistics. A tracer
    // that no longer takes them cannot keep the program from ending.
    ignore(drain_output());
    exit_comm();
    end_process(EXIT_SUCCESS);
}

void fileexit_fnc(const MenuCall&)
{
    desktop_closeproc();
}

} // namespace tracova
