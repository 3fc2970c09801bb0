/*
 * Opens a setup window on a default setup, for the model picked from the New menu or for one
 * deduced from the front window or the tracer. Both commands end in open_new_setup, which adapts
 * the model to the connected tracer, creates the window and updates the menu bar. Off line it also
 * maintains the status fields for the assumed PCI bus.
 */
#include "app/file/file_menu.h"
#include "app/pci_bus_fields.h"
#include "records/trace_info.h"
#include "records/tracer_config.h"
#include "setup/window/setup_window.h"
#include "shell/documents.h"
#include "shell/messages.h"

#include <algorithm>

#include <fmt/format.h>

namespace tracova {
namespace {

// Separators keep their place in the table below, so that an item number less one is always its
// index: item 3 is Vsb, at index 2.
constexpr ModelId kSeparator = ModelId::Dummy;

/// The model of each item of the New menu.
constexpr std::array NewMenuModel{
    ModelId::Vme,     kSeparator,      ModelId::Vsb,    ModelId::Scsi,    ModelId::Vxi,
    kSeparator,       ModelId::WqnVme, ModelId::WqnVsb, ModelId::WqnScsi, kSeparator,
    ModelId::N310Vme, kSeparator,      ModelId::QVme,   ModelId::QVsb,    ModelId::QScsi,
    ModelId::QVxi,    kSeparator,      ModelId::Pci,    ModelId::WqnPci,  ModelId::Pci620B,
};

/// The model under which the New menu offers a window's model, if it does.
std::optional<ModelId> menu_model_of(const WindowHub& hub)
{
    // Windows of other kinds yield no model, even if their hub has a trace.
    const bool has_model = shows_trace(hub.kind) || hub.kind == WindowKind::Setup ||
                           hub.kind == WindowKind::Statistics || hub.kind == WindowKind::SearchPattern;
    if (!has_model || !hub.trace || !hub.trace->model)
        return std::nullopt;
    const ModelId id = hub.trace->model->id;
    // Two models have no item of their own and go under a related one: Pci752 becomes Pci, and
    // Pci620A becomes Pci620B.
    const ModelId model = id == ModelId::Pci752    ? ModelId::Pci
                          : id == ModelId::Pci620A ? ModelId::Pci620B
                                                   : id;
    // The separator is itself in the table, so the count alone would accept it.
    return model != kSeparator && std::ranges::count(NewMenuModel, model) != 0 ? std::optional(model)
                                                                               : std::nullopt;
}

// The first match wins, so the order counts. If both PCI timing tests hold, WqnPci is chosen
// before Pci620B. Vme is the answer when nothing matches.
ModelId model_for_tracer()
{
    if (isDQX() && isPiggy(piggy::kPciTimingMonitor | piggy::kPciTiming))
        return ModelId::WqnPci;
    if (isDQX() && isPiggy(piggy::kAnyPci620Timing))
        return ModelId::Pci620B;
    if (isKRNAll())
        return ModelId::Pci;
    if (isPiggy(piggy::kVmeTimingMonitor))
        return ModelId::N310Vme;
    return isPiggy(piggy::kVmeTiming200 | piggy::kStimuli | piggy::kQmexA | piggy::kQmexB) ? ModelId::WqnVme
                                                                                           : ModelId::Vme;
}

ModelId model_for_new_button(Window* front)
{
    // Looks from the front window backwards for a model that the menu offers, and stops at the
    // first window without a hub.
    for (Window* window = front; hub_of(window); window = WND_Next(*window)) {
        if (const std::optional<ModelId> model = menu_model_of(*hub_of(window)))
            return *model;
    }
    const WindowKind kind = kind_of(front);
    // Reached when no window gave a model. The tracer decides if there is no front window or it is
    // a violation monitor or terminal; otherwise Vme is used.
    return !front || kind == WindowKind::ViolationMonitor || kind == WindowKind::Terminal ? model_for_tracer()
                                                                                          : ModelId::Vme;
}

bool is_pci_setup_window(Window* window)
{
    return kind_of(window) == WindowKind::Setup && is_pci_state_model(hub_of(window)->trace->model->id);
}

/// Off line, the status line shows the bus that a new PCI setup assumes.
void show_assumed_pci_bus(bool pci_chosen, bool opened)
{
    // Old fields go when a PCI setup was requested, since they may be replaced below, and also
    // when no PCI setup window is left to need them.
    if (pci_chosen || std::ranges::none_of(WND_List(), is_pci_setup_window))
        remove_pci_bus_fields();
    if (!pci_chosen || !opened || !is_pci_setup_window(WND_Front()))
        return;

    const TraceInfo& trace = *hub_of(WND_Front())->trace;
    // Dividing 1e6 by the period gives MHz for a period in picoseconds: 30000 is shown as 33.3MHz.
    show_pci_bus_fields(trace,
                        fmt::format("{:.1f}MHz", 1e6 / usable_clock_period(*trace.setup, trace.model->id)));
}

void open_new_setup(ModelId chosen)
{
    // With isKRNC752 every choice becomes Pci752; with isKRN752 only Pci does. The original choice
    // is kept, because the bus fields below depend on the item picked.
    const ModelId model = isKRNC752() || (isKRN752() && chosen == ModelId::Pci) ? ModelId::Pci752 : chosen;
    // show_failure returns true on failure, so the negation means that the window was opened.
    const bool opened = !show_failure(setupdlog_create({}, 0, model, false), MessageKind::Box);
    if (check_offline())
        show_assumed_pci_bus(chosen == ModelId::Pci, opened);
    if (WindowHub* hub = hub_of(WND_Front()))
        menubar_adjust(WND_Front(), hub);
}

} // namespace

void filenewmenu_itemproc(const MenuCall& call)
{
    // Rejects item numbers outside the table before they are used as an index.
    if (call.item >= 1 && call.item <= std::ssize(NewMenuModel))
        open_new_setup(NewMenuModel[call.item - 1]);
}

void filenewmenu_toolproc(const MenuCall& call)
{
    open_new_setup(model_for_new_button(call.window));
}

} // namespace tracova
