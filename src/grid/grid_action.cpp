/*
 * Translates key, click and scroll-bar events into the `GridAction` that `do_scroll` takes. Keys
 * are looked up in one table with an action for each modifier, and the functions keep no state
 * between calls.
 */
#include "grid/grid_action.h"

#include <algorithm>

namespace tracova {
namespace {

struct NavigationKey {
    Key key;
    GridAction plain;
    GridAction with_shift;
    GridAction with_ctrl = GridAction::None; ///< `None` where Ctrl makes no difference.
};

constexpr NavigationKey kNavigationKeys[] = {
    {Key::Down, GridAction::Down, GridAction::ExtendDown},
    {Key::Up, GridAction::Up, GridAction::ExtendUp},
    {Key::Left, GridAction::Left, GridAction::ExtendLeft},
    {Key::Right, GridAction::Right, GridAction::ExtendRight},
    {Key::PageUp, GridAction::PageUp, GridAction::PageUp},
    {Key::PageDown, GridAction::PageDown, GridAction::PageDown},
    {Key::Home, GridAction::Home, GridAction::ExtendHome, GridAction::FirstCell},
    {Key::End, GridAction::End, GridAction::ExtendEnd, GridAction::LastCell},
};

} // namespace

// Jumps such as `Home` and `FirstCell` give false, and so does `Thumb`, whose direction the action
// does not tell.
bool is_backward(GridAction action)
{
    return action == GridAction::Up || action == GridAction::ExtendUp || action == GridAction::PageUp ||
           action == GridAction::LineUp;
}

GridAction key_action(const Event& event)
{
    const auto* found = std::ranges::find(kNavigationKeys, event.key, &NavigationKey::key);
    if (found == std::end(kNavigationKeys))
        return GridAction::None;
    // Ctrl is tested before Shift, so Ctrl+Shift+Home gives `FirstCell`. Ctrl+Down has no action
    // of its own and falls through to `Down`, or to `ExtendDown` with Shift.
    if (event.ctrl && found->with_ctrl != GridAction::None)
        return found->with_ctrl;
    return event.shift ? found->with_shift : found->plain;
}

GridAction click_action(const Event& event)
{
    // Shift wins when both keys are held.
    if (event.shift)
        return GridAction::ExtendClick;
    return event.ctrl ? GridAction::ToggleClick : GridAction::Click;
}

GridAction trace_bar_action(ItemAction action)
{
    switch (action) {
    case ItemAction::LineUp: return GridAction::LineUp;
    case ItemAction::LineDown: return GridAction::LineDown;
    case ItemAction::PageUp: return GridAction::PageUp;
    case ItemAction::PageDown: return GridAction::PageDown;
    case ItemAction::Thumb: return GridAction::Thumb;
    default: return GridAction::None;
    }
}

} // namespace tracova
