/*
 * Lets the user choose further targets and has the tracer reconfigured for them. The dialog's
 * choices are built from the models present, with a radio set for each bus kind. After Ok the
 * newly chosen models are checked against the rules, and a combination that is refused leaves the
 * dialog open for another try. Cancel or an unchanged choice sends nothing.
 */
#include "tracer/utilities/reconfigure.h"

#include "link/targets.h"
#include "link/utilities/reconfigure_rules.h"
#include "shell/dialogs/boxes.h"
#include "shell/dialogs/dialog.h"
#include "shell/frame/status_bar.h"
#include "shell/messages.h"

namespace tracova {
namespace {

constexpr DialogId kReconfigureDialog{2006};
enum Item { Ok = 1, Cancel, Choices, FirstLabel = 10, FirstModel = 20 };

constexpr std::array<std::string_view, kBusKindCount> kBusKindLabels{
    "_Main Bus__________", "_P2 Bus____________", "_QMEX Main Bus_____",
    "_QMEX P2 Bus_______", "_200 MHz Timing____", "",
};

// Models are numbered from 20 and labels from 10, so the bus kinds' numbers have to stay below 10
// to keep the items apart.
int item_of(ModelId model)
{
    return FirstModel + model_number(model);
}

void add_choices(Window& dialog)
{
    int row = 0;
    for (const ModelId model : present_models()) {
        const ModelInfo& entry = model_info(model);
        const int kind = static_cast<int>(entry.bus_kind);
        // The first model of a kind brings the label with it. Models of one kind have to follow
        // one another in `present_models()`, or a later one would land under another kind's label.
        if (!DLG_HasItem(dialog, FirstLabel + kind)) {
            const ItemSpec label{.text = std::string(kBusKindLabels[bus_index(entry.bus_kind)]),
                                 .fixed_font = true};
            DLG_AddItem(dialog, FirstLabel + kind, label, GridPlace{Choices, row++});
        }
        // The kind serves as the radio set, so checking one model releases only others on the same
        // bus.
        const ItemSpec choice{
            .kind = ItemKind::Radio, .text = std::string(entry.display_name), .radio_set = kind};
        DLG_AddItem(dialog, item_of(model), choice, GridPlace{Choices, row++});
        DLG_SetChecked(dialog, item_of(model), entry.configured);
    }
}

/// The models that are to become targets; none after Cancel.
std::vector<ModelId> ask_for_targets()
{
    Dialog dialog(kReconfigureDialog);
    add_choices(dialog);
    // The dialog outlives each turn of the loop, so the user's choices are still there after a
    // refusal.
    while (dialog.run([](int) { statusbar_adjustmess(""); }) == Ok) {
        std::vector<ModelId> chosen = present_models();
        // Models that are configured already drop out: with one configured on the main bus and
        // another checked on P2, only the second is returned.
        std::erase_if(chosen, [&](ModelId model) {
            return model_info(model).configured || !DLG_IsChecked(dialog, item_of(model));
        });
        if (reconfiguration_allowed(chosen))
            return chosen;
        show_msg(Msg::BadCombination);
    }
    return {};
}

bool reconfig_warning()
{
    return dlog_duobutton(
               "Reconfigure Warning",
               "This change may require jumper reconfiguration.\n Please refer to the User's Manual.\n \n"
               " Do you want to reconfigure the P2 bus? ",
               "Yes", "No", BoxIcon::Warning) == Answer::First;
}

} // namespace

void reconfigure_fnc(const MenuCall&)
{
    const std::vector<ModelId> chosen = ask_for_targets();
    // The order matters: the question comes only for a change that needs jumpers, and "No" ends
    // the command before anything is sent.
    if (!chosen.empty() && (!reconfiguration_needs_jumpers(chosen) || reconfig_warning()))
        show_failure(reconfig_model(chosen), MessageKind::Box);
}

} // namespace tracova
