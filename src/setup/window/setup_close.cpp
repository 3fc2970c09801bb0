/*
 * Decides whether a setup window may close, and saves its setup first if the user wants that. A
 * current-setup window closes only when the program exits; another one closes without a question
 * unless it is modified. Saving goes to the tracer for setups that belong there, and to a file
 * otherwise or as a fallback. The window's ties to the statistics and to its model are cut before
 * its document is released.
 */
#include "setup/window/setup_window.h"

#include "link/setup_transfer.h"
#include "link/targets.h"
#include "platform/system/text.h"
#include "records/trace_info.h"
#include "records/tracer_config.h"
#include "setup/window/current_setup.h"
#include "setup/window/hooks.h"
#include "setup/window/setup_view.h"
#include "shell/dialogs/boxes.h"
#include "shell/documents.h"
#include "shell/event_loop.h"

#include <fmt/format.h>

namespace tracova {
namespace {

std::string save_question(const SetupView& view)
{
    const std::string& source = view.hub.trace->name;
    const std::string& model = view.model.name;
    if (source.empty())
        return fmt::format("The unnamed {} setup is modified.\nDo you want to save it?", model);
    if (source == kCurrentSource)
        return fmt::format("The {} current setup is modified.\nDo you want to save it?", model);
    if (source == kTracerSource)
        return fmt::format("The {} setup on tracer {} is modified.\nDo you want to save it?", model,
                           view.setup.name);
    return fmt::format("The setup {} is modified.\nDo you want to save it?", display_text(source));
}

Msg save_on_tracer(const SetupView& view)
{
    if (const Msg error = switch_target(view.model.id); error != Msg::None)
        return error;
    if (view.hub.trace->name == kTracerSource)
        return store_setup_on_tracer(view.hub);
    // Outside an exit the result of the store is enough, and the readback below is skipped.
    if (const Msg error = store_current_setup(view.window); error != Msg::None || !check_tracova_exit())
        return error;
    // The port is about to close. An answer proves that the whole setup has gone out.
    return get_setup(view.hub, kRunSetupSlot);
}

// A reset or a reconfiguration closes the windows while the tracer is on line but its targets are unknown.
bool tracer_can_take(const SetupView& view)
{
    return !check_offline() && model_info(view.model.id).configured;
}

void save(const SetupView& view, bool must_close)
{
    const std::string& source = view.hub.trace->name;
    const bool on_tracer = source == kCurrentSource || source == kTracerSource;
    // When the tracer cannot take it, a tracer setup goes straight on to the file dialog.
    if (on_tracer && tracer_can_take(view)) {
        // A window that cannot stay needs a file for what the tracer has not taken.
        if (!show_failure(save_on_tracer(view)) || !must_close)
            return;
    }
    WND_Select(view.window);
    // A tracer source is not a file name, so such a setup needs Save As.
    call_menu_proc(on_tracer ? "filesaveas_fnc" : "filesave_fnc", {.window = &view.window});
}

// False when the window is to stay.
bool offer_to_save(const SetupView& view)
{
    const bool must_close = check_tracova_exit() || view.hub.trace->name == kCurrentSource;
    const Answer answer = dlog_triplebutton("Warning", save_question(view), "\001Yes", "\001No",
                                            must_close ? "" : "\001Cancel", BoxIcon::Warning);
    if (answer == Answer::First)
        save(view, must_close);
    // After Yes the window closes only if the save has cleared the modified mark, so a cancelled
    // file dialog keeps it open. When the window must close, the answer no longer matters here.
    return must_close || answer == Answer::Second || !view.setup.modified;
}

} // namespace

bool setupdlog_closeproc(Window& window)
{
    const auto view = setup_view(&window);
    if (!view || (view->setup.is_current && !check_tracova_exit()))
        return false;
    if (view->setup.modified && !offer_to_save(*view))
        return false;
    if (setup_hooks().statistics_owner() == &view->hub)
        call_menu_proc("exitstat_fnc");
    // Cleared only if this window is the registered one; the pointer would otherwise outlast the
    // document it belongs to.
    if (ModelInfo& info = model_info(view->model.id); info.current_setup == &view->hub)
        info.current_setup = nullptr;
    release_document(window);
    return true;
}

} // namespace tracova
