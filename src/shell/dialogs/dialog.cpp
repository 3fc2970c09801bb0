#include "shell/dialogs/dialog.h"

#include "shell/hooks.h"

namespace tracova {

Dialog::~Dialog()
{
    dlog_dispose(&window_);
}

int Dialog::run(const std::function<void(int item)>& on_change)
{
    if (!WND_IsVisible(window_))
        dlog_centered(window_);
    for (;;) {
        const int item = DLG_SimpleModal(window_);
        if (item == 0 || !WND_IsOpen(window_) || DLG_IsButton(window_, item))
            return item;
        if (on_change)
            on_change(item);
    }
}

int StdFltProc(Window& dialog, Event& event)
{
    return DLG_StdFilter(dialog, event);
}

int link_polling_filter(Window& dialog, Event& event)
{
    if (event.kind == EventKind::Null && shell_hooks().poll_link)
        shell_hooks().poll_link();
    return DLG_StdFilter(dialog, event);
}

void dlog_centered(Window& window)
{
    WND_Centre(window);
}

void dlog_centered_below(Window& window, const Window& other)
{
    WND_Centre(window, &other);
}

void dlog_draw(Window* window)
{
    if (!window)
        return;
    WND_Select(*window);
    EVNT_FlushAll();
}

void dlog_hide(Window* window)
{
    if (window)
        WND_Hide(*window);
}

void dlog_dispose(Window* window)
{
    if (window)
        WND_Dispose(*window);
}

void hiddendlog_activateproc(Window&, bool) {}

} // namespace tracova
