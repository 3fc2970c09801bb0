/*
 * Enables the items of the Utilities menu and its submenus as they open, and carries out the user
 * interface options and the two resets. The state is worked out afresh on each opening from the
 * link, the models, the option boards and the front window, so nothing is cached between openings.
 * The resets ask first and act only on the first button.
 */
#include "tracer/utilities/utilities_menu.h"

#include "link/comm_settings.h"
#include "link/commands.h"
#include "link/tracer_status.h"
#include "platform/toolkit/menus.h"
#include "records/violation_list.h"
#include "shell/dialogs/boxes.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/progress.h"
#include "shell/documents.h"
#include "shell/frame/status_bar.h"
#include "shell/messages.h"
#include "shell/settings/options.h"
#include "tracer/target_windows.h"

namespace tracova {
namespace {

constexpr MenuId kUtilitiesMenu{2009};
constexpr MenuId kSpecialMenu{2037};
constexpr MenuId kCommunicationMenu{2015};
constexpr DialogId kUiOptionsDialog{2068};

// The values are the item numbers handed to MENU_SetItemEnable, and the gaps are items whose state
// is not set here. Enumerators without a value count on from the one before, so inserting one
// shifts those that follow.
enum UtilitiesItem {
    UpdateFirmware = 2,
    ClearMemory,
    Terminal = 5,
    Reconfigure = 7,
    TriggerOutput,
    TriggerInput,
    FrontPanel,
    SimulateHardware,
    SelfTest = 14,
    ResetAnalyzer,
    ResetExerciser,
    SystemReset = 18,
    Special = 20,
};

/// The PCI boards whose exerciser can be reset on its own.
constexpr std::array<std::uint8_t, 2> kResettableExercisers{0, 22};

bool port_configured()
{
    return get_comm_settings().port != 0;
}

// Without a monitor window, or with one that has no violation list yet, the answer is false.
bool violation_monitor_is_on()
{
    const WindowHub* hub = hub_of(find_window(WindowKind::ViolationMonitor));
    return hub && hub->violations && hub->violations->status.enabled;
}

/// The model of the front window, if that is a setup and the tracer is free to be told about triggers.
std::optional<ModelId> model_for_trigger_options()
{
    // The window kind is checked first, so the hub is asked for a model only when the front window
    // is a setup.
    if (kind_of(WND_Front()) != WindowKind::Setup || check_tracerrunning() || check_offline_or_notargets())
        return std::nullopt;
    return model_of(hub_of(WND_Front()));
}

// Gathers the shared conditions once and then sets every listed item, enabled or not, so no state
// is left over from the last opening.
void utilitiesmenu_adjuststate()
{
    const bool on_line = !check_offline();
    const auto models = std::ranges::count_if(get_all_models_info(), &ModelInfo::present);
    const auto model = model_for_trigger_options();
    // With models present the test has to wait until the tracer is idle. With none, only a VME
    // exerciser leaves something to test, which matches the board that testable_boards adds
    // without a model.
    const bool testable = models > 0 ? !check_tracerrunning() : isPiggy(piggy::kAnyVmeExerciser);
    const std::initializer_list<std::pair<UtilitiesItem, bool>> states{
        {UpdateFirmware, !on_line && port_configured()},
        {ClearMemory, on_line || port_configured()},
        {Terminal, !is_pci_board()},
        {Reconfigure, on_line && !isKRNAll() && models >= 2 && !check_tracerrunning()},
        {TriggerOutput, model && !is_q_model(*model)},
        {TriggerInput, model == ModelId::N310Vme},
        {FrontPanel, on_line && !isKRNAll()},
        {SimulateHardware, !on_line},
        {SelfTest, on_line && testable && !violation_monitor_is_on()},
        {ResetAnalyzer, on_line},
        {ResetExerciser,
         on_line && is_pci_board() && std::ranges::count(kResettableExercisers, get_tracerID()) > 0},
        {SystemReset, on_line && !isKRNAll()},
        {Special, on_line},
    };
    for (const auto& [item, enabled] : states)
        MENU_SetItemEnable(kUtilitiesMenu, item, enabled);
}

/// The check boxes of the options dialog, from item 1 on.
constexpr std::array kUiOptionItems{&UiOptions::save_on_exit, &UiOptions::connect_dialog,
                                    &UiOptions::sampling_status, &UiOptions::status_line_leds};

} // namespace

void utilitiesmenu_itemproc(const MenuCall& call)
{
    if (call.opening())
        utilitiesmenu_adjuststate();
}

void specialmenu_itemproc(const MenuCall& call)
{
    constexpr int kTimeAndDate = 1;
    if (call.opening())
        MENU_SetItemEnable(kSpecialMenu, kTimeAndDate, !isKRNAll());
}

// At most one of the two items is enabled, as they need opposite link states. Off line without a
// configured port, both are disabled.
void utilcommmenu_itemproc(const MenuCall& call)
{
    enum { Connect = 1, Disconnect };
    if (!call.opening())
        return;
    MENU_SetItemEnable(kCommunicationMenu, Connect, check_offline() && port_configured());
    MENU_SetItemEnable(kCommunicationMenu, Disconnect, !check_offline());
}

void userinterface_fnc(const MenuCall&)
{
    constexpr int kOk = 5;
    UiOptions options = GetUiOptions();
    Dialog dialog(kUiOptionsDialog);
    // The place in kUiOptionItems decides the check box, so the order must match the dialog. The
    // four options take items 1 to 4, and a fifth would run into OK, which is item 5.
    for (int item = 1; const auto option : kUiOptionItems)
        DLG_SetChecked(dialog, item++, options.*option);
    if (dialog.run() != kOk)
        return;
    // Works on a copy that is handed over only after OK, so cancelling changes nothing.
    for (int item = 1; const auto option : kUiOptionItems)
        options.*option = DLG_IsChecked(dialog, item++);
    SetUiOptions(options);
    refresh_status_line();
}

void resetanalyzer_fnc(const MenuCall&)
{
    // Any answer but the first button leaves the trace data alone.
    if (dlog_duobutton("Reset Analyzer", "Reset the Analyzer will lose all trace data ", "OK", "Cancel",
                       BoxIcon::Warning) != Answer::First)
        return;
    cursor_busy();
    show_failure(reset_tracer(), MessageKind::Box);
}

void sysreset_fnc(const MenuCall&)
{
    if (dlog_duobutton_cautious("System Reset", "VMEbus SYSRESET* will be asserted for 330ms. ", "OK",
                                "Cancel", BoxIcon::Warning) == Answer::First)
        // The reset makes the tracer drop the line for a moment, so no answer is to be had.
        ignore(assert_sysreset());
}

} // namespace tracova
