/*
 * Reflects what check_edit_possibility allows, and what the setup's model and mode support, in the
 * Edit menu and on the toolbar. The menu is brought up to date when it opens, the toolbar whenever
 * edit_toolbar_adjust is called for the front window. Both paths treat a running setup as locked,
 * which clears the edit flags and disables the setup's own items and buttons. The toolbar hides
 * some buttons outright, for lack of room or because the model has no use for them, and disables
 * others.
 */
#include "setup/window/edit_state.h"

#include "platform/toolkit/menus.h"
#include "records/model_catalogue.h"
#include "setup/sampling/sampling_menus.h"
#include "setup/window/setup_view.h"
#include "shell/documents.h"
#include "shell/frame/toolbar.h"

namespace tracova {
namespace {

constexpr MenuId kEditMenu{2002};
// Positions in the menu. An entry without a value counts on from the one before, so Copy is 4,
// Paste 5, Clear 6, and TimingBoardOptions 15.
enum EditItem {
    Undo = 1,
    Cut = 3,
    Copy,
    Paste,
    Clear,
    Insert = 8,
    OpenSequencer = 10,
    TriggerPositionMenu = 12,
    SamplingModeMenu,
    DurationFilter,
    TimingBoardOptions,
};

// On a narrower screen the toolbar has no room for Undo, Copy and Paste.
constexpr int kFullToolbarWidth = 800;

bool is_timing_analyzer(const ModelRecord& model)
{
    return model_info(model.id).bus_kind == BusKind::Timing;
}

bool has_duration_filter(const ModelRecord& model)
{
    return is_timing_analyzer(model) && !(model.modelflag & kModelNoDurationFilter);
}

bool is_clock_only(const ModelRecord& model)
{
    return model.id == ModelId::Pci && is_clock_only_tracer();
}

void adjust_setup_items(const std::optional<SetupView>& view, bool locked)
{
    // Stands for "there is a setup and it may be changed". The later tests put it first, so that a
    // missing view is not dereferenced.
    const bool open = view && !locked;
    // The item is read, changed in two fields and written back, which keeps its other fields.
    MenuItem mode = MENU_GetItem(kEditMenu, SamplingModeMenu);
    mode.submenu = view && is_pci_state_model(view->model.id) ? "pci-sampling-mode" : "sampling-mode";
    mode.enabled = open && !is_timing_analyzer(view->model) && !is_clock_only(view->model);
    MENU_SetItem(kEditMenu, SamplingModeMenu, mode);

    MENU_SetItemEnable(kEditMenu, OpenSequencer,
                       open && sequencer_is_usable(view->window) &&
                           view->setup.seq.mode == SeqMode::SingleEvent);
    MENU_SetItemEnable(kEditMenu, TriggerPositionMenu, open);
    MENU_SetItemEnable(kEditMenu, DurationFilter, open && has_duration_filter(view->model));
    // Deleted first and appended again below, so that repeated calls do not pile up copies. An
    // appended item goes to the end, so TimingBoardOptions must remain the last position.
    MENU_DeleteItem(kEditMenu, TimingBoardOptions);
    if (view && is_pci_timing_model(view->model.id)) {
        MENU_AppendItem(kEditMenu,
                        {.text = "Sampling \001Options...", .procedure = "pwqnsampopt_fnc", .enabled = open});
    }
}

void offer_button(ToolCell cell, bool shown, bool enabled)
{
    if (shown)
        toolbar_enable(cell, enabled);
    else
        toolbar_hide(cell);
}

void describe_sampling_buttons(bool pci)
{
    for (const ToolCell cell : {ToolCell::StateSampling, ToolCell::TimingSampling})
        TOOLBAR_SetActionProc(cell, pci ? "pcisamplingmodemenu_itemproc" : "samplingmodemenu_itemproc");
    TOOLBAR_SetItemHelpText(ToolCell::StateSampling,
                            pci ? "Set sampling TRANSFER mode" : "Set sampling in STATE mode");
    TOOLBAR_SetItemHelpText(ToolCell::TimingSampling,
                            pci ? "Set sampling CLOCK mode" : "Set sampling in TIMING mode");
    if (pci && is_clock_only_tracer()) {
        TOOLBAR_SetItemHelpText(ToolCell::StateSampling, std::nullopt, std::nullopt,
                                "Sampling mode not supported by current hardware");
    }
}

void adjust_sampling_buttons(const SetupView& view, bool locked)
{
    if (is_timing_analyzer(view.model)) {
        toolbar_hide(ToolCell::StateSampling);
        toolbar_hide(ToolCell::TimingSampling);
        return;
    }
    const bool pci = is_pci_state_model(view.model.id);
    const bool single = view.setup.seq.mode == SeqMode::SingleEvent;
    // Outside single-event mode only the PCI state models keep these buttons usable.
    const bool open = !locked && (single || pci);
    const bool clock_only = single ? is_clock_only(view.model) : is_clock_only_tracer();
    // Timing counts only with its own bit set and the details bit clear; with both set, the state
    // button is the one marked.
    const bool timing = (view.setup.seq.sampling & (kSamplingTiming | kSamplingDetails)) == kSamplingTiming;
    describe_sampling_buttons(pci);
    toolbar_enable(ToolCell::StateSampling, open && !clock_only, open && !timing);
    toolbar_enable(ToolCell::TimingSampling, open && !is_state_only(view.model), open && timing);
}

void adjust_setup_buttons(const SetupView& view, bool locked)
{
    adjust_sampling_buttons(view, locked);
    offer_button(ToolCell::DurationFilter, has_duration_filter(view.model), !locked);
    // The trigger buttons must be consecutive ToolCell values in the order of
    // kTriggerPositionsInOrder: the third position goes to TriggerStart + 2.
    int cell = static_cast<int>(ToolCell::TriggerStart);
    for (const TriggerPosition position : kTriggerPositionsInOrder)
        toolbar_enable(static_cast<ToolCell>(cell++), !locked, position == view.setup.seq.trigger_pos);
}

} // namespace

void editmenu_adjuststate()
{
    const auto view = setup_view(WND_Front());
    const bool locked = view && is_running_setup(view->hub);
    const EditFlags flags = locked ? EditFlags{} : check_edit_possibility();
    MENU_SetItemEnable(kEditMenu, Undo, flags.undo);
    MENU_SetItemEnable(kEditMenu, Cut, flags.cut);
    MENU_SetItemEnable(kEditMenu, Copy, flags.copy);
    MENU_SetItemEnable(kEditMenu, Paste, flags.paste);
    MENU_SetItemEnable(kEditMenu, Clear, flags.clear);
    MENU_SetItemEnable(kEditMenu, Insert, flags.insert);
    adjust_setup_items(view, locked);
}

void editmenu_itemproc(const MenuCall& call)
{
    if (call.opening())
        editmenu_adjuststate();
}

void edit_toolbar_adjust(Window* front)
{
    const WindowHub* hub = hub_of(front);
    if (!hub)
        return;
    const bool locked = is_running_setup(*hub);
    // check_edit_possibility asks for the front window itself, so the window passed in has to be
    // that one, or the flags and the lock would belong to different windows.
    const EditFlags flags = locked ? EditFlags{} : check_edit_possibility();
    // A width of exactly 800 still shows the three buttons; 799 hides them.
    const bool roomy = get_device_caps(DeviceCap::ScreenWidth) >= kFullToolbarWidth;
    offer_button(ToolCell::Undo, roomy, flags.undo);
    offer_button(ToolCell::Copy, roomy, flags.copy);
    offer_button(ToolCell::Paste, roomy, flags.paste);
    toolbar_enable(ToolCell::Cut, flags.cut);
    toolbar_enable(ToolCell::Clear, flags.clear);
    toolbar_enable(ToolCell::Insert, flags.insert);
    if (const auto view = setup_view(front))
        adjust_setup_buttons(*view, locked);
}

} // namespace tracova
