#include "shell/event_loop.h"

#include "shell/hooks.h"

namespace tracova {
namespace {

bool exit_in_progress = false;

} // namespace

void dispatch_event(Event& event)
{
    const bool is_press =
        event.kind == EventKind::MouseDown || event.kind == EventKind::KeyDown || event.user_press;
    if (is_press && shell_hooks().reset_statusbar)
        shell_hooks().reset_statusbar();
    EVNT_System(event);
}

void wndx_event_loop()
{
    if (Event event = EVNT_GetNext(); event.kind != EventKind::Null)
        dispatch_event(event);
}

void wndx_event_poll()
{
    for (Event event = EVNT_Poll(); event.kind != EventKind::Null; event = EVNT_Poll())
        dispatch_event(event);
}

bool check_tracova_exit()
{
    return exit_in_progress;
}

void set_tracova_exit(bool exiting)
{
    exit_in_progress = exiting;
}

} // namespace tracova
