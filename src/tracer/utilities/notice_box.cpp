/*
 * Keeps at most one box: `show()` creates it or changes its text, and `remove()` clears the
 * pointer so that the next `show()` starts anew.
 */
#include "tracer/utilities/notice_box.h"

#include "shell/dialogs/dialog.h"

#include <utility>

namespace tracova {

void NoticeBox::show(std::string_view text)
{
    constexpr int kTextItem = 2;
    if (!window_)
        window_ = &DLOG_New(id_);
    DLG_SetText(*window_, kTextItem, text);
    dlog_centered(*window_);
    dlog_draw(window_);
}

void NoticeBox::remove()
{
    dlog_dispose(std::exchange(window_, nullptr));
}

} // namespace tracova
