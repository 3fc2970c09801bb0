/*
 * Lets the user change the options of state sampling, which are kept in the tracer and not in the
 * setup. The command checks the window and its model, switches to the model's target, reads the
 * present options, shows them in a dialog and sends back the answer. Each step needs the one
 * before it, and the first failure ends the command with a message box.
 */
#include "setup/sampling/option_dialogs.h"

#include "link/commands.h"
#include "link/targets.h"
#include "setup/window/setup_view.h"
#include "shell/dialogs/dialog.h"

namespace tracova {
namespace {

constexpr DialogId kStateOptionsDialog{2040};
enum Item { Ok = 1, StretchBr = 3, StretchIrq = 4, Limited = 6, Extended = 7 };

// The extended time tag takes the place of some signals in the sample.
struct RangeCaptions {
    std::string_view limited;
    std::string_view extended;
};

RangeCaptions range_captions(ModelId model)
{
    if (is_vsb_state_model(model))
        return {
            "\001Limited time tag range (50 ns - 6 min 8 sec)\n(Status, WAIT* and PAS* available in Trace)",
            "\001Extended time tag range (50 ns - 1 hr 38 min)\n(Status, WAIT* and PAS* NOT available in "
            "Trace)"};
    if (model == ModelId::Vme)
        return {"\001Limited time tag range (50 ns - 6 min 8 sec)\n(In3:0 available in Trace)",
                "\001Extended time tag range (50 ns - 1 hr 38 min)\n(In3:0 NOT available in Trace)"};
    // Only the remaining VME state models get here, since the command turns away other models
    // before the dialog is built.
    return {"\001Limited time tag range (50 ns - 6 min 8 sec)\n(LQMVtrg*/ExtIn0* available in Trace)",
            "\001Extended time tag range (50 ns - 1 hr 38 min)\n(LQMVtrg*/ExtIn0* NOT available in Trace)"};
}

// `options` arrives holding the present settings and is changed in place, so whatever the dialog
// has no button for goes back unaltered.
std::optional<StateOptions> ask_state_options(ModelId model, StateOptions options)
{
    Dialog dialog(kStateOptionsDialog);
    const RangeCaptions captions = range_captions(model);
    DLG_SetText(dialog, Limited, captions.limited);
    DLG_SetText(dialog, Extended, captions.extended);
    DLG_SetChecked(dialog, options.extended ? Extended : Limited);
    DLG_SetChecked(dialog, StretchBr, options.stretch_br);
    DLG_SetChecked(dialog, StretchIrq, options.stretch_irq);
    // A model that is no VME state model doesn't show the stretch boxes. They are still filled
    // above and read below, so its present stretch settings survive the round trip.
    DLG_SetVisible(dialog, StretchBr, is_vme_state_model(model));
    DLG_SetVisible(dialog, StretchIrq, is_vme_state_model(model));
    if (dialog.run() != Ok)
        return std::nullopt;
    options.stretch_br = DLG_IsChecked(dialog, StretchBr);
    options.stretch_irq = DLG_IsChecked(dialog, StretchIrq);
    options.extended = DLG_IsChecked(dialog, Extended);
    return options;
}

Msg edit_state_options(ModelId model)
{
    if (const Msg error = switch_target(model); error != Msg::None)
        return error;
    const Result<StateOptions> present = get_state_options();
    if (!present)
        return present.error();
    const auto options = ask_state_options(model, *present);
    // Leaving the dialog without Ok counts as success: nothing is sent and no message appears.
    return options ? set_state_options(*options) : Msg::None;
}

} // namespace

void statesampopt_fnc(const MenuCall& call)
{
    const auto view = command_view(call.window, Msg::NotSetupWindow, MessageKind::Box);
    if (!view)
        return;
    if (is_vme_state_model(view->model.id) || is_vsb_state_model(view->model.id))
        show_failure(edit_state_options(view->model.id), MessageKind::Box);
    else
        show_msg(Msg::NotForThisModel);
}

} // namespace tracova
