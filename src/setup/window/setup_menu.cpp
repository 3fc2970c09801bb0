/*
 * Runs the Setup menu's commands on the window that the menu call names. As the menu opens, its
 * items are enabled from the front window's setup and the tracer's state, and a chosen command
 * then fetches its own view. Load, Store and Delete switch to the window's model first, because
 * the stored names and their slots are read from the current target. A slot is a position in that
 * list of names. show_failure both reports an error and tells that there was one, so it also
 * serves as the test for stopping.
 */
#include "setup/window/setup_menu.h"

#include "link/setup_transfer.h"
#include "link/targets.h"
#include "link/tracer_status.h"
#include "platform/toolkit/menus.h"
#include "records/trace_info.h"
#include "setup/window/current_setup.h"
#include "setup/window/setup_view.h"
#include "setup/window/setup_window.h"
#include "shell/dialogs/boxes.h"
#include "shell/dialogs/controls.h"
#include "shell/dialogs/dialog.h"
#include "shell/documents.h"
#include "tracedata/new_setup.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace tracova {
namespace {

constexpr MenuId kSetupMenu{2008};
enum SetupItem { Initialize = 1, Load = 3, Store = 4, Delete = 5, MakeCurrent = 7 };

constexpr DialogId kStoreDialog{2014};
enum StoreItem { StoreName = 2, StoreOk = 3 };
constexpr int kMaxStoredName = 8;

constexpr DialogId kSelectDialog{2016};
enum SelectItem { SelectOk = 1, SelectList = 3 };

// Slot 0 holds the tracer's own setup, which cannot be deleted.
constexpr int kFirstUserSlot = 1;

void setupmenu_adjuststate()
{
    // Being offline counts as having no view, which leaves all five items disabled. The pointer is
    // then null, and the && chains below test `ready` before they read through it.
    const auto view = check_offline() ? std::nullopt : setup_view(WND_Front());
    const ModelInfo* info = view ? &model_info(view->model.id) : nullptr;
    const bool ready = info && info->present && !check_tracerrunning();
    MENU_SetItemEnable(kSetupMenu, Initialize, view && !is_running_setup(view->hub));
    MENU_SetItemEnable(kSetupMenu, Load, ready && !info->setup_names.empty());
    MENU_SetItemEnable(kSetupMenu, Store, ready);
    // Slot 0 alone is not enough: one name gives 1 > 1, which is false, so Delete needs at least
    // two.
    MENU_SetItemEnable(kSetupMenu, Delete, ready && std::ssize(info->setup_names) > kFirstUserSlot);
    MENU_SetItemEnable(kSetupMenu, MakeCurrent, ready && info->configured);
}

// The names of the current target's stored setups, by slot.
std::vector<std::string> stored_names()
{
    if (const ModelInfo* target = current_target_info())
        return target->setup_names;
    show_msg(Msg::NotConnected);
    return {};
}

// Lets the user choose one of the current target's stored setups, and gives its slot.
std::optional<int> setup_select(std::string_view title, int first_slot)
{
    const std::vector<std::string> names = stored_names();
    // Ends without a dialog when there is nothing to choose, as with one name and a first slot of
    // 1. An empty list, which is also what a missing connection gives, ends here too.
    if (std::ssize(names) <= first_slot)
        return std::nullopt;
    Dialog dialog(kSelectDialog);
    WND_SetTitle(dialog, title);
    init_listbox(dialog, SelectList, {names.begin() + first_slot, names.end()});
    if (dialog.run() != SelectOk)
        return std::nullopt;
    const std::vector<int> rows = get_selected_list(dialog, SelectList);
    // The list box starts at `first_slot`, so its rows, counted from 0, are shifted back: with a
    // first slot of 1, row 2 is slot 3. Confirming without a selected row counts as no choice.
    return rows.empty() ? std::nullopt : std::optional(first_slot + rows.front());
}

// Free lets the storing go on and AskAgain keeps the name dialog open. GiveUp, which follows a
// failed deletion, ends the command without storing.
enum class StoreNameCheck { Free, AskAgain, GiveUp };

// Makes the name free by deleting the setup that has it, if the user agrees.
StoreNameCheck check_store_name(const std::string& name)
{
    if (name.empty()) {
        show_msg(Msg::EmptyName, MessageKind::Box);
        return StoreNameCheck::AskAgain;
    }
    if (name == "Default") {
        dlog_singlebutton("Protected Setup Name",
                          "The Setup Name 'Default' is protected \nPlease choose another name...", "OK",
                          BoxIcon::Warning);
        return StoreNameCheck::AskAgain;
    }
    const std::vector<std::string> names = stored_names();
    const auto stored = std::ranges::find(names, name);
    if (stored == names.end())
        return StoreNameCheck::Free;
    const std::string question = fmt::format(
        "The Setup Name '{}' already exists on the Tracer !\nDo you want to overwrite it ?", name);
    if (dlog_duobutton("Duplicated Setup Name", question, "Overwrite", "Cancel", BoxIcon::Question) !=
        Answer::First)
        return StoreNameCheck::AskAgain;
    // The position in the list is the slot to delete. This happens before the new setup is stored,
    // so the name is no longer taken when store_as runs.
    const Msg result = del_setup(static_cast<int>(stored - names.begin()));
    return show_failure(result, MessageKind::Box) ? StoreNameCheck::GiveUp : StoreNameCheck::Free;
}

std::optional<std::string> ask_store_name()
{
    Dialog dialog(kStoreDialog);
    DLG_SetPicture(dialog, StoreName, fmt::format("^{}X", kMaxStoredName));
    // Leaving the dialog by anything but its OK item ends the loop and gives no name. After a
    // refused name the same dialog runs again with the focus back in the name field.
    while (dialog.run() == StoreOk) {
        const std::string name = DLG_GetText(dialog, StoreName);
        const StoreNameCheck check = check_store_name(name);
        if (check != StoreNameCheck::AskAgain)
            return check == StoreNameCheck::Free ? std::optional(name) : std::nullopt;
        DLG_SetFocus(dialog, StoreName);
    }
    return std::nullopt;
}

Msg store_as(const SetupView& view, const std::string& name)
{
    std::string& source = view.hub.trace->name;
    // store_setup_on_tracer gets nothing but the hub, so the new source and name must be in the
    // records before the call. The old values are kept in order to put them back.
    const std::string old_source = std::exchange(source, kTracerSource);
    const std::string old_name = std::exchange(view.setup.name, name);
    const Msg result = store_setup_on_tracer(view.hub);
    if (result != Msg::None)
        view.setup.name = old_name;
    // A failure restores both source and name. After a success, a window of the current setup gets
    // its source back as well, so it still counts as current and keeps its title, while its setup
    // keeps the new name. Other windows now belong to the tracer and are retitled.
    if (result != Msg::None || old_source == kCurrentSource)
        source = old_source;
    else
        dlog_settitle(view.window, fmt::format("{} Setup on Tracer {}", view.model.name, name));
    return result;
}

Msg initialize(Window& window, WindowHub& hub)
{
    // These three are copied before new_setup refills the hub, since the fresh setup must take
    // over the current mark and the name of the one it replaces.
    const ModelId model = hub.trace->model->id;
    const bool current = hub.trace->setup->is_current;
    const std::string name = hub.trace->setup->name;
    if (const Msg error = new_setup(hub, model); error != Msg::None)
        return error;
    // The view is made again here because it refers to the setup and model records, which
    // new_setup has just filled.
    const auto view = setup_view(&window);
    if (!view)
        return Msg::NoWindow;
    if (model == ModelId::Pci && is_clock_only_tracer())
        swap_programs(view->setup);
    // Only the contents go back to the defaults. The setup stays current if it was and keeps its
    // name, but it is marked modified because it no longer matches what was loaded or stored.
    view->setup.is_current = current;
    view->setup.name = name;
    view->setup.modified = true;
    mark_range_events(*view);
    return rebuild_setup_view(*view);
}

} // namespace

void setupmenu_itemproc(const MenuCall& call)
{
    if (call.opening())
        setupmenu_adjuststate();
}

void setupinit_fnc(const MenuCall& call)
{
    const auto view = command_view(call.window, Msg::WrongWindowKind, MessageKind::StatusLine);
    // The question is asked only when there is a usable view, so a cell that cannot be left stops
    // the command before it.
    if (!view || dlog_duobutton("Setup Initialize",
                                "All data in the active setup will be lost. \nContinue initialization? ",
                                "\001Yes", "\001No", BoxIcon::Question) != Answer::First)
        return;
    call_menu_proc("exitstat_fnc");
    show_failure(initialize(view->window, view->hub));
}

void setupload_fnc(const MenuCall& call)
{
    const auto view = command_view(call.window, Msg::NotSetupWindow, MessageKind::StatusLine);
    if (!view || show_failure(switch_target(view->model.id)))
        return;
    // Loading may start at slot 0, unlike deleting. The setup gets a window of its own and is not
    // made the current one, so the window that gave the command keeps its contents.
    if (const auto slot = setup_select("Load Setup", 0))
        show_failure(setupdlog_create(kTracerSource, *slot, view->model.id, false));
}

void setupstore_fnc(const MenuCall& call)
{
    const auto view = command_view(call.window, Msg::WrongWindowKind, MessageKind::StatusLine);
    if (!view || show_failure(switch_target(view->model.id)))
        return;
    if (const auto name = ask_store_name())
        show_failure(store_as(*view, *name));
}

// Works without a setup window too: the switch is then skipped, and the names come from whichever
// target is current.
void setupdelete_fnc(const MenuCall& call)
{
    // The menu was enabled for the window's target, so that is the one whose setups are listed.
    if (const auto view = setup_view(call.window); view && show_failure(switch_target(view->model.id)))
        return;
    if (const auto slot = setup_select("Delete Setup", kFirstUserSlot))
        show_failure(del_setup(*slot));
}

void setupmakecurrent_fnc(const MenuCall& call)
{
    const auto view = command_view(call.window, Msg::NotSetupWindow, MessageKind::StatusLine);
    if (!view)
        return;
    // A window that came from the current setup replaces its own source, so the warning is left
    // out for it.
    if (view->hub.trace->name == kCurrentSource ||
        dlog_duobutton("Make Current", "This will replace the actual current setup!", "OK", "Cancel",
                       BoxIcon::Warning) == Answer::First)
        show_failure(store_current_setup(view->window));
}

} // namespace tracova
