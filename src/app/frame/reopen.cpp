#include "app/frame/reopen.h"

#include "app/frame/window_menu.h"
#include "link/connection.h"
#include "records/trace_info.h"
#include "setup/window/setup_window.h"
#include "shell/documents.h"
#include "shell/messages.h"
#include "shell/settings/options.h"

namespace tracova {
namespace {

Msg reopen_window(const RememberedWindow& window)
{
    if (window.kind == WindowKind::Setup)
        return setupdlog_create(window.name, window.number, window.model, false);
    if (shows_trace(window.kind) && is_file_source(window.name)) {
        auto hub = windowhub_create();
        hub->trace->name = window.name;
        return open_trace_as(window.kind, std::move(hub));
    }
    return Msg::None;
}

/// A window of the last session that cannot be opened any more is left out without a word.
void reopen_exit_window(const RememberedWindow& window)
{
    ignore(reopen_window(window));
}

/// The user chose this one, and is told why it does not open.
void reopen_chosen_window(const RememberedWindow& window)
{
    show_failure(reopen_window(window));
}

} // namespace

void load_settings()
{
    load_configuration();
    menubar_onoffline();
    // Connecting opens the current setups, and the windows of the last session must come over them,
    // the one that was in front last.
    comm_event_mgr();
    reopen_exit_windows(reopen_exit_window);
}

void open_file_menu_window(int place)
{
    reopen_recent_window(place, reopen_chosen_window);
}

} // namespace tracova
