/*
 * Connects the targets with their windows, through the Target menu and the target fields of the
 * status line. A click or a menu choice is turned into a bus kind by bus_kind_of_code, then into
 * that bus's selected model, and then into a window by find_model_window. update_targetmenu
 * rebuilds the menu's items, while targetmenu_adjuststate only refreshes their texts and states
 * each time the menu opens.
 */
#include "tracer/target_windows.h"

#include "link/targets.h"
#include "link/tracer_status.h"
#include "platform/toolkit/menus.h"
#include "records/trace_info.h"
#include "shell/dialogs/dialog.h"
#include "shell/documents.h"
#include "tracer/utilities/reconfigure.h"

#include <fmt/core.h>

namespace tracova {
namespace {

constexpr MenuId kTargetMenu{2020};
constexpr int kReconfigureCode = 12;
constexpr int kWideScreen = 800;

// The result can be kNoTarget when the bus has no model selected.
ModelId selected_model(BusKind kind)
{
    return get_selmodelidx()[bus_index(kind)];
}

std::optional<BusKind> bus_kind_of_code(int code)
{
    // Codes count from 1, so code 1 is the first bus kind. Code 0 and codes past the end give no
    // kind, which callers use to pass over items that are not targets.
    return code >= 1 && code <= std::ssize(kAllBusKinds) ? std::optional(kAllBusKinds[code - 1])
                                                         : std::nullopt;
}

/// The front-most window of a model whose record passes a test.
Window* find_model_window(ModelId model, bool (*wanted)(const WindowHub*))
{
    // Windows without a record or a model reach the test too, so each test must cope with null. A
    // window without a model never equals the one sought.
    for (Window* window : WND_List())
        if (wanted(hub_of(window)) && model_of(hub_of(window)) == model)
            return window;
    return nullptr;
}

} // namespace

std::optional<ModelId> model_of(const WindowHub* hub)
{
    return hub && hub->trace && hub->trace->model ? std::optional(hub->trace->model->id) : std::nullopt;
}

bool is_current_setup(const WindowHub* hub)
{
    // model_of comes first because it also proves that the hub and its trace exist, which the
    // later terms rely on.
    return model_of(hub) && hub->kind == WindowKind::Setup && hub->trace->setup &&
           hub->trace->setup->is_current;
}

bool shows_tracer_data(const WindowHub* hub)
{
    // The name tells a trace shown from the tracer from one that was loaded from a file.
    return model_of(hub) && shows_trace(hub->kind) && hub->trace->name == kTracerSource;
}

bool is_narrow_screen()
{
    return get_device_caps(DeviceCap::ScreenWidth) < kWideScreen;
}

WindowHub* get_current_wndw()
{
    // With a target known, its own setup window is returned even if that is null. The search for
    // any setup window is for the case without a target.
    const ModelInfo* target = current_target_info();
    return target ? target->current_setup : hub_of(find_window(WindowKind::Setup));
}

void seltargetsetup_active(ModelId model)
{
    if (Window* window = find_model_window(model, is_current_setup))
        raise_document(*window);
}

void seltargetsetups_close(ModelId model)
{
    // kNoTarget stands for all models here. Setup windows that are not current stay open.
    for (Window* window : WND_List()) {
        WindowHub* hub = hub_of(window);
        if (!is_current_setup(hub) || (model != kNoTarget && model_of(hub) != model))
            continue;
        // A current setup's window would refuse to close.
        hub->trace->setup->is_current = false;
        // The model is looked up before the window is disposed of, as the hub must not be read
        // afterwards.
        ModelInfo& target = model_info(*model_of(hub));
        dlog_dispose(window);
        target.current_setup = nullptr;
    }
}

void update_targetmenu()
{
    // The Reconfigure item must be the last one in the menu. It is saved before the menu is
    // cleared and appended again at the end, and off line it is the only item left.
    MenuItem reconfigure = MENU_GetItem(kTargetMenu, MENU_ItemCount(kTargetMenu));
    reconfigure.enabled = !check_offline();
    MENU_Clear(kTargetMenu);
    if (!check_offline()) {
        // Has to run before the loop, which reads the selected model of each bus.
        select_configured_targets();
        for (const BusKind kind : kAllBusKinds) {
            if (const ModelId model = selected_model(kind); model != kNoTarget)
                MENU_AppendItem(kTargetMenu, {.text = std::string(model_info(model).display_name),
                                              .data = static_cast<int>(kind)});
        }
        MENU_AppendItem(kTargetMenu, {.text = std::string(kMenuSeparator)});
    }
    MENU_AppendItem(kTargetMenu, reconfigure);
}

void targetmenu_adjuststate()
{
    // Positions count from 1, and the loop stops short of the last item, Reconfigure. The
    // separator has no data, so it reads as code 0 and is passed over.
    const int last = MENU_ItemCount(kTargetMenu);
    for (int position = 1; position < last; ++position) {
        if (const auto kind = bus_kind_of_code(MENU_GetItem(kTargetMenu, position).data.value_or(0))) {
            MENU_SetItemText(kTargetMenu, position,
                             fmt::format("{}\t{}", model_info(selected_model(*kind)).display_name,
                                         sampling_state_text(get_status_info()[bus_index(*kind)])));
        }
    }
    // Reconfiguring needs a tracer that is on line and not running.
    MENU_SetItemEnable(kTargetMenu, last, !check_offline() && !check_tracerrunning());
}

void targetmenu_itemproc(const MenuCall& call)
{
    // The menu calls this both when it opens and when an item is chosen. The Reconfigure code is
    // compared before the bus codes.
    if (call.opening())
        targetmenu_adjuststate();
    else if (call.item == kReconfigureCode)
        reconfigure_fnc(call);
    else if (const auto kind = bus_kind_of_code(call.item))
        seltargetsetup_active(selected_model(*kind));
}

void target_field_click(const StatusField& field)
{
    // Field numbers lie one above the bus codes: field 2 is code 1, the first bus kind.
    if (const auto kind = bus_kind_of_code(field.field_id - 1))
        seltargetsetup_active(selected_model(*kind));
}

void target_field_dblclick(const StatusField& field)
{
    const auto kind = bus_kind_of_code(field.field_id - 1);
    if (!kind || check_offline())
        return;
    const ModelId model = selected_model(*kind);
    // The setup is raised first, so that a trace window raised further down ends up in front of
    // it.
    seltargetsetup_active(model);
    Window* setup = find_model_window(model, is_current_setup);
    // Without a current setup there is no window to start the command from, and during a run the
    // double click does no more than raise the setup.
    if (!setup || check_tracerrunning())
        return;
    // A window that already shows this model's trace from the tracer is reused; a new one is asked
    // for only when there is none.
    if (Window* trace = find_model_window(model, shows_tracer_data))
        raise_document(*trace);
    else
        call_menu_proc("traceshow_fnc", MenuCall{.window = setup});
}

} // namespace tracova
