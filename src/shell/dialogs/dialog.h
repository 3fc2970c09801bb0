#pragma once

#include "platform/toolkit/items.h"
#include "platform/toolkit/windows.h"

#include <functional>

namespace tracova {

/// A dialog of the resource file for the length of a scope:
///
///     Dialog dialog(kJumpToLine);
///     DLG_SetText(dialog, LineField, "0");
///     if (dialog.run() == Ok)
///         jump_to(DLG_GetText(dialog, LineField));
class Dialog {
public:
    explicit Dialog(DialogId id) : window_(DLOG_New(id)) {}
    ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    operator Window&() const { return window_; }
    Window& window() const { return window_; }

    /// Centres and shows the dialog unless it shows, and runs it until a push button is chosen. The other
    /// items that the user chooses (check boxes, radio buttons, choices) go to `on_change`. The dialog stays
    /// up and may be run again.
    int run(const std::function<void(int item)>& on_change = {});

private:
    Window& window_;
};

/// The filter of a dialog with nothing special about it.
int StdFltProc(Window& dialog, Event& event);

/// The same for a dialog that keeps the link served while it waits.
int link_polling_filter(Window& dialog, Event& event);

void dlog_centered(Window& window);
void dlog_centered_below(Window& window, const Window& other);

/// Shows a window, brings it to the front and paints it. These three do nothing for null.
void dlog_draw(Window* window);
void dlog_hide(Window* window);
void dlog_dispose(Window* window);

/// The activate procedure of a window that is never shown, and so has no bars to put up.
void hiddendlog_activateproc(Window& window, bool active);

} // namespace tracova
