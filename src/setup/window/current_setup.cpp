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
        copy.name = file.substr(0, std::min(file.find('.'), kMaxCurrentName));
    }
    copy.options = (copy.options & kUserOptions) | (present.options & ~kUserOptions);
    copy.clock_word = present.clock_word;
    copy.is_current = true;
    copy.modified = false;
    return copy;
}

Msg replace_setup(const SetupView& target, SetupRecord setup)
{
    WND_Select(target.window);
    if (WND_GetState(target.window) == WindowState::Iconic)
        restore_window(target.window);
    if (dlog_duobutton("Warning",
                       "The current setup will be overwritten.\nDo you want to save it to a file first?",
                       "\001Yes", "\001No", BoxIcon::Warning) == Answer::First)
        call_menu_proc("filesaveas_fnc", {.window = &target.window});
    // The window goes when the tracer does, which it may have done meanwhile.
    if (!WND_IsOpen(target.window))
        return Msg::NoWindow;
    target.setup = std::move(setup);
    target.hub.trace->name = kCurrentSource;
    mark_range_events(target);
    return rebuild_setup_view(target);
}

Msg send_as_current(const SetupView& view)
{
    Msg result = switch_target(view.model.id);
    if (result == Msg::None)
        result = save_setup_data(view.hub);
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
    Msg result = replace_setup(*target, copy_for_target(*source, target->setup));
    if (result == Msg::None)
        result = send_as_current(*target);
    target->setup.modified |= result != Msg::None;
    return result;
}

Msg store_setup_on_tracer(WindowHub& hub)
{
    const bool modified = hub.trace->setup->modified;
    Msg result = save_setup_data(hub);
    if (result == Msg::None)
        result = ask_tracer_state();
    hub.trace->setup->modified = modified && result != Msg::None;
    return result;
}

} // namespace tracova
