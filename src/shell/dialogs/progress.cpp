#include "shell/dialogs/progress.h"

#include "platform/toolkit/desktop.h"
#include "shell/dialogs/controls.h"
#include "shell/dialogs/dialog.h"
#include "shell/event_loop.h"

#include <algorithm>
#include <utility>

#include <fmt/printf.h>

namespace tracova {
namespace {

constexpr DialogId kProgressDialog{2009};
enum Item { CancelButton = 1, Message, Bar };

constexpr int kDone = 100;
constexpr Font kBarFont{.face = Typeface::Sans};

struct Progress {
    Window* dialog = nullptr;
    int percent = 0;
    bool cancellable = false;
    bool cancelled = false;
    Milliseconds last_poll{};
};

Progress progress;
bool cursor_held = false;

void percentdlog_dispose()
{
    // Closed by the program, which is not the user's cancelling.
    progress.cancellable = false;
    dlog_dispose(progress.dialog);
}

void percentdlog_create(std::string_view message, bool cancellable)
{
    Window& dialog = DLOG_New(kProgressDialog);
    progress.dialog = &dialog;
    progress.cancellable = cancellable;
    DLG_SetText(dialog, Message, message);
    set_item_state(dialog, CancelButton, cancellable ? ItemState::Active : ItemState::Hidden);
    dlog_centered(dialog);
    WND_Select(dialog);
}

/// Shows the bar and looks for a press of Cancel, at most once in a tick.
void poll_dialog(bool now)
{
    if (!now && clock_now() - progress.last_poll < kTick)
        return;
    const InputCapture keep_documents_still(progress.dialog);
    wndx_event_poll();
    progress.last_poll = clock_now();
}

} // namespace

void cursor_busy()
{
    WX_SetCursor(Cursor::Wait);
}

void set_cursor_busy()
{
    cursor_busy();
    cursor_held = true;
}

void reset_old_cursor()
{
    if (std::exchange(cursor_held, false))
        WX_SetCursor(Cursor::Normal);
}

bool BusyCursorSet()
{
    return cursor_held;
}

bool percentbar_adjust(std::string_view message, int percent, bool cancellable)
{
    if (percent >= kDone) {
        percentdlog_dispose();
        return std::exchange(progress.cancelled, false) && cancellable;
    }
    if (!cancellable || !progress.cancelled) {
        const bool opening = progress.dialog == nullptr;
        if (opening)
            percentdlog_create(message, cancellable);
        percent = std::max(percent, 0);
        if (std::exchange(progress.percent, percent) != percent || opening) {
            DLG_SetText(*progress.dialog, Bar, fmt::sprintf("%d %%", percent));
            WND_Invalidate(*progress.dialog);
        }
        poll_dialog(opening);
    }
    return cancellable && std::exchange(progress.cancelled, false);
}

void percentcancelitm_actionproc(Window& dialog, int, ItemAction action)
{
    if (action == ItemAction::Chosen)
        dlog_dispose(&dialog);
}

void percentdlog_drawproc(Window& dialog)
{
    const Rect bar = DLG_GetRect(dialog, Bar);
    const Rect inside = bar.inset(1, 1);
    const Rect done =
        Rect::sized(inside.left, inside.top, inside.width() * progress.percent / kDone, inside.height());
    const std::string text = DLG_GetText(dialog, Bar);
    const FontInfo font = FONT_GetFontInfo(kBarFont);
    const Point baseline{bar.left + (bar.width() - WX_StringWidth(text, kBarFont)) / 2,
                         bar.top + (bar.height() - font.height) / 2 + font.ascent};

    Canvas canvas(dialog);
    canvas.font = kBarFont;
    canvas.fill(bar, kShadowGrey);
    canvas.fill(inside, kWhite);
    canvas.colour = kDarkBlue;
    canvas.text(baseline, text);
    // Over the filled part the text reads inverted.
    canvas.clip = done;
    canvas.fill(done, kDarkBlue);
    canvas.colour = kWhite;
    canvas.text(baseline, text);
}

bool percentdlog_closeproc(Window&)
{
    progress.cancelled |= progress.cancellable;
    progress.dialog = nullptr;
    return true;
}

} // namespace tracova
