#include "shell/frame/toolbar.h"

#include "platform/toolkit/desktop.h"
#include "shell/frame/status_bar.h"
#include "shell/hooks.h"

#include <algorithm>

namespace tracova {
namespace {

/// The files in resources/pictures/toolbar, in the order of `ToolCell`.
// clang-format off
constexpr std::string_view kPictures[] = {
    "new", "open", "save", "print", "undo", "cut", "copy", "paste", "clear", "run", "run-multiple", "halt",
    "halt-all", "show-trace", "time-history", "cascade", "tile-vertically", "tile-horizontally",
    "arrange-icons", "violation-monitor", "exerciser", "terminal", "edit-pattern", "select-all-masks",
    "select-no-masks", "extract", "options", "help-contents", "help-topic", "scale", "new-list",
    "new-waveform", "first-line", "last-line", "trigger-line", "line-number", "decode", "next-match",
    "histogram", "grid", "statistics", "event-counting", "bus-utilization", "state-sampling",
    "timing-sampling", "trigger-start", "trigger-quarter", "trigger-middle", "trigger-three-quarters",
    "trigger-end", "duration-filter", "marker-y", "marker-z", "insert", "transfer-rate", "bus-profile",
    "context-help", "zoom-in", "zoom-out", "next-edge", "previous-edge", "previous-match"};
// clang-format on
static_assert(std::size(kPictures) == static_cast<int>(ToolCell::PreviousMatch) + 1);

ToolbarTable* current_set = nullptr;
/// The buttons and gaps that show, in their order.
std::vector<ToolbarButton*> shown;

bool is(const ToolbarButton& button, ToolState bits)
{
    return (button.state & bits) != 0;
}

ToolbarButton* button_of(ToolCell cell)
{
    if (!current_set)
        return nullptr;
    const auto found = std::ranges::find(*current_set, cell, &ToolbarButton::cell);
    return found == current_set->end() ? nullptr : &*found;
}

ToolbarButton* shown_button(int index)
{
    return index >= 0 && index < std::ssize(shown) ? shown[static_cast<std::size_t>(index)] : nullptr;
}

const std::string& help_text_of(const ToolbarButton& button)
{
    if (!is(button, kToolEnabled))
        return button.disabled_help_text;
    return is(button, kToolDown) && is(button, kToolToggle | kToolRadio) ? button.down_help_text
                                                                         : button.help_text;
}

void release_other_radios(const ToolbarButton& button)
{
    if (!is(button, kToolRadio) || !is(button, kToolDown) || !is(button, kToolEnabled))
        return;
    for (ToolbarButton& other : *current_set) {
        if (&other != &button && is(other, kToolRadio) && other.group == button.group)
            other.state &= ~kToolDown;
    }
}

/// A radio button that is down stays down, and so does the last toggle of a group.
bool ignores_click(const ToolbarButton& button)
{
    if (!is(button, kToolEnabled) || !is(button, kToolDown))
        return !is(button, kToolEnabled);
    const auto down_in_group = [&](const ToolbarButton& other) {
        return other.group == button.group && is(other, kToolToggle) && is(other, kToolDown);
    };
    return !is(button, kToolToggle) ||
           (button.group != 0 && std::ranges::count_if(*current_set, down_in_group) == 1);
}

void show_set();

void button_clicked(int index)
{
    ToolbarButton* button = shown_button(index);
    if (!button || ignores_click(*button))
        return;
    if (is(*button, kToolToggle | kToolRadio))
        button->state ^= kToolDown;
    release_other_radios(*button);
    show_set();
    call_menu_proc(button->action_proc, button->param);
}

void button_hovered(std::optional<int> index)
{
    if (const ToolbarButton* button = shown_button(index.value_or(-1)))
        show_status(kMainStatusLine, kMessageField, help_text_of(*button));
    else if (shell_hooks().reset_statusbar)
        shell_hooks().reset_statusbar();
}

void show_set()
{
    shown.clear();
    std::vector<ToolButton> buttons;
    for (ToolbarButton& button : current_set ? std::span(*current_set) : std::span<ToolbarButton>()) {
        const bool gap = button.cell == ToolCell::Gap;
        if (is(button, kToolHidden) || (gap && (shown.empty() || shown.back()->cell == ToolCell::Gap)))
            continue;
        shown.push_back(&button);
        buttons.push_back({.picture = gap ? "" : tool_picture(button.cell),
                           .label = help_text_of(button),
                           .enabled = is(button, kToolEnabled),
                           .down = is(button, kToolDown)});
    }
    DESK_SetToolbar(buttons, {button_clicked, button_hovered});
}

} // namespace

std::string tool_picture(ToolCell cell)
{
    return std::string("toolbar/").append(kPictures[static_cast<int>(cell)]);
}

void toolbar_select(ToolbarTable* set)
{
    current_set = set;
    show_set();
}

void TOOLBAR_SetAttrib(ToolCell cell, ToolState set, ToolState clear)
{
    ToolbarButton* button = button_of(cell);
    if (!button)
        return;
    const auto state = static_cast<ToolState>((button->state & ~clear) | set);
    if (state == button->state || DESK_ToolbarPressed())
        return;
    button->state = state;
    release_other_radios(*button);
    show_set();
}

ToolState TOOLBAR_GetAttrib(ToolCell cell)
{
    const ToolbarButton* button = button_of(cell);
    return button ? button->state : 0;
}

void toolbar_enable(ToolCell cell, bool enabled)
{
    TOOLBAR_SetAttrib(cell, enabled ? kToolEnabled : kToolDisabled);
}

void toolbar_enable(ToolCell cell, bool enabled, bool down)
{
    TOOLBAR_SetAttrib(cell, (enabled ? kToolEnabled : kToolDisabled) | (down ? kToolDown : 0),
                      kToolAvailability | kToolDown);
}

void toolbar_hide(ToolCell cell)
{
    TOOLBAR_SetAttrib(cell, kToolHidden);
}

int TOOLBAR_GetItemPar(ToolCell cell)
{
    const ToolbarButton* button = button_of(cell);
    return button ? button->param : 0;
}

void TOOLBAR_SetItemPar(ToolCell cell, int value)
{
    if (ToolbarButton* button = button_of(cell))
        button->param = value;
}

void TOOLBAR_SetActionProc(ToolCell cell, std::string_view bound_name)
{
    if (ToolbarButton* button = button_of(cell))
        button->action_proc = bound_name;
}

void TOOLBAR_SetItemHelpText(ToolCell cell, std::optional<std::string_view> text,
                             std::optional<std::string_view> down_text,
                             std::optional<std::string_view> disabled_text)
{
    ToolbarButton* button = button_of(cell);
    if (!button)
        return;
    const std::string shown_text = help_text_of(*button);
    if (text)
        button->help_text = *text;
    if (down_text)
        button->down_help_text = *down_text;
    if (disabled_text)
        button->disabled_help_text = *disabled_text;
    if (help_text_of(*button) != shown_text)
        show_set();
}

} // namespace tracova
