/*
 * Opens setup windows and reacts when one becomes active or inactive. Opening fills a fresh hub
 * from the defaults, a file or a tracer slot, turns away a setup that already has a window, and
 * only then creates the document. The records are fitted to the connected tracer before the table
 * and the sequencer are built from them. The window is shown last, so a failure on the way
 * disposes of it unseen.
 */
#include "setup/window/setup_window.h"

#include "platform/system/files.h"
#include "platform/system/text.h"
#include "platform/toolkit/items.h"
#include "records/hw_dependent.h"
#include "records/model_catalogue.h"
#include "records/trace_info.h"
#include "records/tracer_config.h"
#include "setup/sequencer/sequencer_view.h"
#include "setup/table/event_table.h"
#include "setup/table/table_input.h"
#include "setup/window/setup_layout.h"
#include "setup/window/setup_view.h"
#include "shell/dialogs/progress.h"
#include "shell/documents.h"
#include "shell/event_loop.h"
#include "shell/frame/toolbar.h"
#include "shell/messages.h"
#include "tracedata/loading.h"
#include "tracedata/new_setup.h"

#include <fmt/format.h>

#include <array>

namespace tracova {
namespace {

constexpr DialogId kSetupWindow{2000};

// The item of the File > New menu that stands for each model.
constexpr std::array<int, kModelCount> kNewMenuItems{1, 1, 3, 4,  1,  1,  1,  1,  1,  7,  9,  1,  1, 1,
                                                     5, 1, 8, 11, 13, 14, 15, 16, 18, 19, 20, 18, 20};

// PCI fields that early boards do not sample.
constexpr IndexCode kFirstLateField = 47;
// Both ends belong to the range: codes 47, 48, 49 and 50.
constexpr IndexCode kLastLateField = 50;

void drop_unsampled_columns(const SetupView& view)
{
    // Boards that are not early keep their columns. When isKRN() holds, setups of models other
    // than Pci keep them as well.
    if (!is_early_pci_board() || (isKRN() && view.model.id != ModelId::Pci))
        return;
    const auto late = [](const IndexNode& node) {
        return node.code >= kFirstLateField && node.code <= kLastLateField;
    };
    std::erase_if(view.setup.columns, late);
    std::erase_if(view.setup.columns_other, late);
}

void choose_possible_program(const SetupView& view)
{
    // Pci752 is also the answer for ordinary tracers, so it means something only together with the
    // test below. Tracer 22 swaps the programs of a Pci752 setup that has the transfer program
    // selected; tracer 5 swaps nothing.
    const ModelId clock_only_model = get_tracerID() == kClockOnlyPciTracer ? ModelId::Pci : ModelId::Pci752;
    if (is_clock_only_tracer() && view.model.id == clock_only_model &&
        view.setup.program_select == kTransferProgram)
        swap_programs(view.setup);
}

std::string window_title(const SetupView& view)
{
    // The special sources are tested before the name is treated as a file. If no file name can be
    // taken from it, the whole source is shown.
    const std::string& source = view.hub.trace->name;
    if (source.empty())
        return fmt::format("{} Setup", view.model.name);
    if (source == kCurrentSource)
        return fmt::format("{} Current Setup", view.model.name);
    if (source == kTracerSource)
        return fmt::format("{} Setup on Tracer - {}", view.model.name, view.setup.name);
    return fmt::format("{} Setup {}", view.model.name, display_text(get_filename(source).value_or(source)));
}

Msg open_window(std::unique_ptr<WindowHub> hub, bool current)
{
    // The document takes the hub over, so from here on it is reached through the window.
    Window& window = create_document(kSetupWindow, std::move(hub));
    WND_SetIcon(window, "icon-setup");
    const Placement placement = get_window_setting(window);
    const SetupView view = *setup_view(&window);
    // These three change the records that rebuild_setup_view reads, so they must come before it.
    drop_unsampled_columns(view);
    choose_possible_program(view);
    mark_range_events(view);

    dlog_settitle(window, window_title(view));
    DLG_SetText(window, kTableLabelItem, view.model.name + " Event Patterns");
    style_event_table(window);
    attach_setup_layout(window);
    if (const Msg error = rebuild_setup_view(view); error != Msg::None) {
        // Without its close procedure, so that columns which cannot be shown are not remembered.
        dlog_release_title(window);
        WND_Procs(window) = {};
        WND_Dispose(window);
        return error;
    }

    view.setup.is_current = current;
    // The model's entry points at this window's hub and is valid only as long as that hub exists.
    // It is set after the last step that can fail, so a disposed window is never registered.
    if (current || view.hub.trace->name == kCurrentSource)
        model_info(view.model.id).current_setup = &view.hub;
    // The grid starts inactive; setupdlog_activateproc switches it on when the window becomes
    // active.
    activate_grid(window, false);
    show_document(window, placement);
    return Msg::None;
}

} // namespace

Msg setupdlog_create(std::string_view name, int slot, ModelId model, bool current)
{
    cursor_busy();
    auto hub = windowhub_create(true);
    hub->kind = WindowKind::Setup;
    hub->trace->name = name;
    // An empty name uses `model` and ignores `slot`; any other name does the reverse. On an error
    // the hub is freed on return, before there is a window.
    if (const Msg error = name.empty() ? new_setup(*hub, model) : load_setup_data(*hub, slot);
        error != Msg::None)
        return error;
    // The comparison needs the loaded hub, so it follows the loading. Default setups are not
    // compared, and several can be open at once. A duplicate returns no error because its message
    // has been shown already.
    if (Window* other = name.empty() ? nullptr : check_dupl_setup(*hub, true)) {
        WND_Select(*other);
        show_msg(Msg::SetupAlreadyOpen, MessageKind::Box);
        return Msg::None;
    }
    return open_window(std::move(hub), current);
}

void setupdlog_activateproc(Window& window, bool active)
{
    const auto view = setup_view(&window);
    if (!view || check_tracova_exit())
        return;
    finish_typing(window);
    if (active) {
        menubar_adjust(&window, &view->hub);
        TOOLBAR_SetItemPar(ToolCell::New, kNewMenuItems[model_number(view->model.id)]);
    }
    // With the focus in the table, the grid simply follows the activation. With the focus in the
    // sequencer, deactivating leaves it, and activating adjusts it again, where a cancellation
    // stays silent.
    if (!sequencer_has_focus(window)) {
        activate_grid(window, active);
    } else if (!active) {
        sequencer_exit(window);
    } else if (const Msg result = sequencer_adjust(window, true);
               result != Msg::None && result != Msg::SeqCancelled) {
        show_msg(result, MessageKind::Box);
    }
}

} // namespace tracova
