#include "shell/dialogs/boxes.h"

#include "platform/toolkit/desktop.h"
#include "shell/dialogs/controls.h"
#include "shell/dialogs/dialog.h"

#include <algorithm>

#include <fmt/core.h>

namespace tracova {
namespace {

/// A box's dialog and items. Its buttons have consecutive numbers.
struct Box {
    DialogId dialog;
    int first_button;
    int icon;
    int text;
    /// Takes the place of `text` where that needs the fixed-pitch font.
    int table = 0;
};

constexpr Box kOneButton{DialogId{2010}, 3, 1, 2, 4};
constexpr Box kTwoButtons{DialogId{2031}, 1, 3, 4};
constexpr Box kThreeButtons{DialogId{2075}, 1, 4, 5};
constexpr Box kOneValue{DialogId{2032}, 1, 3, 4};

constexpr std::size_t kLineLength = 84;
constexpr int kWidestField = 50;

/// Breaks the lines that would make a box wider than is good to read.
std::string wrapped(std::string_view text)
{
    std::string result(text.substr(0, text.find_last_not_of(" \n") + 1));
    for (std::size_t start = 0; start + kLineLength < result.size();) {
        std::size_t end = result.find('\n', start);
        if (end > start + kLineLength) {
            const std::size_t blank = result.rfind(' ', start + kLineLength);
            end = blank != std::string::npos && blank > start
                      ? blank
                      : result.find_first_of(" \n", start + kLineLength);
        }
        if (end == std::string::npos)
            break;
        result[end] = '\n';
        start = end + 1;
    }
    return result;
}

/// Whether a text lines its colons up with blanks.
bool is_table(std::string_view text)
{
    return text.find("  : ") != std::string_view::npos;
}

Answer run_box(Dialog& dialog, const Box& box, std::string_view title,
               std::initializer_list<std::string_view> buttons, BoxIcon icon, const Window* below = nullptr)
{
    WND_SetTitle(dialog, title);
    DLG_SetText(dialog, box.icon, icon == BoxIcon::Question ? "question" : "warning");
    DLG_SetVisible(dialog, box.icon, icon != BoxIcon::None);
    int item = box.first_button;
    for (const std::string_view button : buttons) {
        DLG_SetText(dialog, item, button);
        set_item_state(dialog, item++, button.empty() ? ItemState::Hidden : ItemState::Active);
    }
    WND_Centre(dialog, below);
    WND_Select(dialog);
    return static_cast<Answer>(std::max(dialog.run() - box.first_button, 0));
}

Answer show_box(const Box& box, std::string_view title, std::string_view text,
                std::initializer_list<std::string_view> buttons, BoxIcon icon, const Window* below = nullptr)
{
    Dialog dialog(box.dialog);
    DLG_SetText(dialog, box.text, wrapped(text));
    if (box.table != 0 && is_table(text)) {
        DLG_SetText(dialog, box.table, wrapped(text));
        DLG_SetVisible(dialog, box.table, true);
        DLG_SetVisible(dialog, box.text, false);
    }
    return run_box(dialog, box, title, buttons, icon, below);
}

/// A key that types beeps, unless it is the mnemonic of a button.
int plain_box_filter(Window& dialog, Event& event, const Box& box, int buttons)
{
    bool stray = event.kind == EventKind::KeyDown && event.character > ' ';
    for (int item = box.first_button; item < box.first_button + buttons; ++item)
        stray = stray && DLG_GetText(dialog, item).find(kMnemonicMarker) == std::string::npos;
    if (stray)
        WX_Beep();
    return link_polling_filter(dialog, event);
}

std::string input_picture(ValuePicture picture, int length)
{
    switch (picture) {
    case ValuePicture::Unsigned: return fmt::format("^{}U", length);
    case ValuePicture::Number: return fmt::format("9^{}U", length - 1);
    default: return fmt::format("^{}X", length);
    }
}

} // namespace

void dlog_singlebutton(std::string_view title, std::string_view text, std::string_view button, BoxIcon icon)
{
    dlog_singlebutton_below(title, text, button, icon, nullptr);
}

void dlog_singlebutton_below(std::string_view title, std::string_view text, std::string_view button,
                             BoxIcon icon, const Window* below)
{
    show_box(kOneButton, title, text, {button}, icon, below);
}

Answer dlog_duobutton(std::string_view title, std::string_view text, std::string_view first,
                      std::string_view second, BoxIcon icon)
{
    return dlog_duobutton_below(title, text, first, second, icon, nullptr);
}

Answer dlog_duobutton_below(std::string_view title, std::string_view text, std::string_view first,
                            std::string_view second, BoxIcon icon, const Window* below)
{
    return show_box(kTwoButtons, title, text, {first, second}, icon, below);
}

Answer dlog_duobutton_cautious(std::string_view title, std::string_view text, std::string_view first,
                               std::string_view second, BoxIcon icon)
{
    Dialog dialog(kTwoButtons.dialog);
    DLG_SetText(dialog, kTwoButtons.text, wrapped(text));
    DLG_SetDefault(dialog, kTwoButtons.first_button + 1);
    DLG_SetFocus(dialog, kTwoButtons.first_button + 1);
    return run_box(dialog, kTwoButtons, title, {first, second}, icon);
}

Answer dlog_triplebutton(std::string_view title, std::string_view text, std::string_view first,
                         std::string_view second, std::string_view third, BoxIcon icon)
{
    return show_box(kThreeButtons, title, text, {first, second, third}, icon);
}

Answer dlog_getuserdata(std::string_view title, std::string& value, std::string_view first,
                        std::string_view second, BoxIcon icon, int length, ValuePicture picture)
{
    if (length <= 0)
        return Answer::First;
    Dialog dialog(kOneValue.dialog);
    DLG_SetPicture(dialog, kOneValue.text, input_picture(picture, length));
    DLG_SetWidth(dialog, kOneValue.text, std::min(length, kWidestField));
    DLG_SetText(dialog, kOneValue.text, value);
    const Answer answer = run_box(dialog, kOneValue, title, {first, second}, icon);
    // An emptied field comes back empty, so that the caller can tell it from the value it offered.
    value = DLG_GetText(dialog, kOneValue.text);
    return answer;
}

int singlebuttondlog_filterproc(Window& dialog, Event& event)
{
    return plain_box_filter(dialog, event, kOneButton, 1);
}

int duobuttondlog_filterproc(Window& dialog, Event& event)
{
    return plain_box_filter(dialog, event, kTwoButtons, 2);
}

int triplebuttondlog_filterproc(Window& dialog, Event& event)
{
    const int first = kThreeButtons.first_button;
    if (event.is_key_down(Key::Return))
        return first;
    if (event.kind != EventKind::KeyDown || event.character <= ' ' || event.alt)
        return link_polling_filter(dialog, event);
    // Without Alt a mnemonic counts only in its own case.
    const std::string marked{kMnemonicMarker, event.character};
    for (const int item : {first, first + 1, first + 2}) {
        if (DLG_GetText(dialog, item).find(marked) != std::string::npos)
            return item;
    }
    return 0;
}

int userdatadlog_filterproc(Window& dialog, Event& event)
{
    return link_polling_filter(dialog, event);
}

} // namespace tracova
