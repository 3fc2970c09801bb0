/*
 * Makes the setup of one window the one that its model's target runs. If the window is not already
 * the current one, its record is copied into the model's current-setup window, after an offer to
 * save what stands there, and that window is what gets sent. Offer, replacement and sending follow
 * in this order, and a message other than None ends the chain. The window may close under a dialog
 * or a transfer, so several steps test that it is still open before they go on.
 */
#include "setup/window/current_setup.h"

#include "link/commands.h"
#include "link/targets.h"
#include "platform/system/files.h"
#include "platform/system/text.h"
#include "records/trace_info.h"
#include "setup/window/hooks.h"
#include "setup/window/setup_view.h"
#include "shell/dialogs/boxes.h"
#include "shell/documents.h"
#include "tracedata/loading.h"

#include <utility>

namespace tracova {
namespace {

constexpr std::size_t kMaxCurrentName = 9;

// The other options, and the clock, describe the hardware and stay with the target.
constexpr std::uint32_t kUserOptions = kOptionPciT | kOptionBus64 | kOptionPciPOff;

std::optional<SetupView> current_view(ModelId model)
{
    for (Window* window : WND_List()) {
        if (const auto view = setup_view(window); view && view->model.id == model && view->setup.is_current)
            return view;
    }
    return std::nullopt;
}

SetupRecord copy_for_target(const SetupView& source, const SetupRecord& present)
{
    SetupRecord copy = source.setup;
    if (const std::string& path = source.hub.trace->name; is_file_source(path)) {
        const std::string file = display_text(get_filename(path).value_or(path));
        // Keeps what precedes the first dot, at most nine characters: "pcitest_long.su" becomes
        // "pcitest_l". Without a dot find() gives npos, and the limit alone applies.
        copy.name = file.substr(0, std::min(file.find('.'), kMaxCurrentName));
    }
    // With a user mask of 0011, source options 0110 and present options 1001 combine to 1010.
    copy.options = (copy.options & kUserOptions) | (present.options & ~kUserOptions);
    copy.clock_word = present.clock_word;
    copy.is_current = true;
    copy.modified = true; // until the tracer has it
    return copy;
}

// False when the user cancels or the file cannot be written.
bool save_to_file(const SetupView& view)
{
    // Only a setup that has been written loses this mark.
    const bool modified = std::exchange(view.setup.modified, true);
    call_menu_proc("filesaveas_fnc", {.window = &view.window});
    if (!view.setup.modified)
        return true;
    // Nothing was written, so a setup that was unmodified before must not stay marked.
    view.setup.modified = modified;
    return false;
}

Msg offer_to_save_first(const SetupView& target)
{
    WND_Select(target.window);
    if (WND_GetState(target.window) == WindowState::Iconic)
        restore_window(target.window);
    const Answer answer = dlog_duobutton(
        "Warning", "The current setup will be overwritten.\nDo you want to save it to a file first?",
        "\001Yes", "\001No", BoxIcon::Warning);
    if (!WND_IsOpen(target.window))
        return Msg::NoWindow;
    // Any answer but Yes goes on without a file; Yes goes on only when the file was written.
    return answer != Answer::First || save_to_file(target) ? Msg::None : Msg::Cancelled;
}

Msg replace_setup(const SetupView& target, SetupRecord setup)
{
    // Open graphs would show another function's counters under their old titles and units.
    const StatSettings& shown = target.setup.stat;
    if (setup_hooks().statistics_owner() == &target.hub &&
        (setup.stat.function != shown.function || setup.stat.flags != shown.flags))
        call_menu_proc("exitstat_fnc");
    if (!WND_IsOpen(target.window))
        return Msg::NoWindow;
    target.setup = std::move(setup);
    // The name and the is_current mark in the copy go together: store_current_setup goes by the
    // name, current_view by the mark.
    target.hub.trace->name = kCurrentSource;
    mark_range_events(target);
    return rebuild_setup_view(target);
}

Msg send_as_current(const SetupView& view)
{
    Msg result = switch_target(view.model.id);
    if (result == Msg::None)
        result = store_setup_on_tracer(view.hub);
    if (result != Msg::None || !WND_IsOpen(view.window))
        return result;
    model_info(view.model.id).current_setup = &view.hub;
    view.setup.is_current = true;
    notify_events_changed();
    return Msg::None;
}

} // namespace

Msg store_current_setup(Window& window)
{
    const auto source = setup_view(&window);
    if (!source)
        return Msg::NoWindowData;
    if (source->hub.trace->name == kCurrentSource)
        return send_as_current(*source);

    const auto target = current_view(source->model.id);
    if (!target)
        return Msg::NoWindow;
    Msg result = offer_to_save_first(*target);
    // The copy is built before the call, while the target's record still holds the options and
    // clock word that have to stay.
    if (result == Msg::None)
        result = replace_setup(*target, copy_for_target(*source, target->setup));
    return result == Msg::None ? send_as_current(*target) : result;
}

Msg store_setup_on_tracer(WindowHub& hub)
{
    const bool modified = hub.trace->setup->modified;
    Msg result = save_setup_data(hub);
    if (result == Msg::None)
        result = ask_tracer_state();
    // Built from the mark as it was before sending: a failed step keeps a modified setup modified,
    // and an unmodified one stays so either way.
    hub.trace->setup->modified = modified && result != Msg::None;
    return result;
}

} // namespace tracova
