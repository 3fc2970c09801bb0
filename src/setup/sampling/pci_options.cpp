/*
 * Runs the dialog for the PCI sampling options and applies its result to the setup. The choices
 * are written when the dialog ends with Ok; if 64 bits were chosen, transfer details are then
 * removed from both programs, which may need the user's consent. Refusing takes the bus width back
 * to 32 bits, so display and status line are updated last.
 */
#include "setup/sampling/option_dialogs.h"

#include "setup/sampling/sampling_menus.h"
#include "setup/window/setup_view.h"
#include "shell/dialogs/boxes.h"
#include "shell/dialogs/dialog.h"
#include "shell/frame/status_bar.h"

namespace tracova {
namespace {

constexpr DialogId kPciOptionsDialog{2069};
enum Item { Bus32 = 2, Bus64 = 3, Details = 5, OptionP = 6, OptionT = 7, Ok = 8 };

// In program mode the Sampling statements decide.
bool offers_details(const SetupRecord& setup)
{
    return setup.program_select == kTransferProgram && setup.seq.mode == SeqMode::SingleEvent;
}

void set_option(SetupRecord& setup, std::uint32_t option, bool on)
{
    setup.options = on ? setup.options | option : setup.options & ~option;
}

// Runs once before the dialog opens and again on its events. Details is unchecked before the loop,
// because the options P and T depend on that check mark.
void pcisampopt_states(Window& dialog, const SetupRecord& setup)
{
    const bool wide = DLG_IsChecked(dialog, Bus64);
    if (wide)
        DLG_SetChecked(dialog, Details, false);
    DLG_SetEnabled(dialog, Details, !wide);
    for (const Item item : {OptionP, OptionT})
        DLG_SetEnabled(dialog, item,
                       setup.program_select == kTransferProgram && !DLG_IsChecked(dialog, Details));
}

bool ask_options(SetupRecord& setup)
{
    Dialog dialog(kPciOptionsDialog);
    DLG_SetChecked(dialog, (setup.options & kOptionBus64) ? Bus64 : Bus32);
    DLG_SetEnabled(dialog, Bus64, !is_clock_only_tracer());
    DLG_SetVisible(dialog, Details, offers_details(setup));
    DLG_SetChecked(dialog, Details, offers_details(setup) && setup.seq.sampling != 0);
    // P is stored as an "off" bit, so the check mark is the reverse of the bit, here and when it
    // is read back.
    DLG_SetChecked(dialog, OptionP, !(setup.options & kOptionPciPOff));
    DLG_SetChecked(dialog, OptionT, setup.options & kOptionPciT);
    pcisampopt_states(dialog, setup);
    if (dialog.run([&](int) { pcisampopt_states(dialog, setup); }) != Ok)
        return false;

    set_option(setup, kOptionBus64, DLG_IsChecked(dialog, Bus64));
    set_option(setup, kOptionPciPOff, !DLG_IsChecked(dialog, OptionP));
    set_option(setup, kOptionPciT, DLG_IsChecked(dialog, OptionT));
    // Skipped when Details is not offered, because writing 0 would wipe the sampling flags of a
    // sequencer program.
    if (offers_details(setup))
        set_sampling_mode(setup.seq, DLG_IsChecked(dialog, Details) ? kSamplingTiming | kSamplingDetails : 0);
    return true;
}

bool confirm_program_reset()
{
    return dlog_duobutton("Warning",
                          "Changing Bus Width to 64 bit turns off posibilty for \n"
                          "Transfer Details sampling. The Transfer mode Sequencer \n"
                          "program contains Transfer Details sampling statements, \n"
                          "and will be reset to Single Event mode when OK is selected. \n\n"
                          "If you want to store the current setup first select \n"
                          "Cancel and store it from the 'File' or 'Setup' menu. \n",
                          "OK", "Cancel", BoxIcon::Warning) == Answer::First;
}

// The transfer program may be the active one or the one set aside. Focus and cursor are touched
// just when it is active, as the window shows that one.
void reset_transfer_program(const SetupView& view)
{
    const bool active = view.setup.program_select == kTransferProgram;
    SeqData& seq = active ? view.setup.seq : view.setup.seq_other;
    if (active)
        focus_table(view);
    init_seq_data(seq);
    seq.slots[0] = event_id_at(active ? view.setup.events : view.setup.events_other, 1);
    seq.last_line = 0;
    if (active)
        put_cursor_on_event(view, 0);
}

// A sample has no room for both 64 bits and the transfer details.
void give_up_details(const SetupView& view)
{
    SetupRecord& setup = view.setup;
    // The statistics modes lose the details without a question; consent is needed when a program's
    // sampling flags still hold them. In single event transfer mode ask_options has cleared the
    // active program's flag by now.
    setup.stat.pci_mode &= ~kSamplingDetails;
    setup.stat_other.pci_mode &= ~kSamplingDetails;
    if (!((setup.seq.sampling | setup.seq_other.sampling) & kSamplingDetails))
        return;
    if (confirm_program_reset())
        reset_transfer_program(view);
    else
        set_option(setup, kOptionBus64, false);
}

} // namespace

void pcisampopt_fnc(const MenuCall& call)
{
    const auto view = command_view(call.window, Msg::NotSetupWindow, MessageKind::Box);
    if (!view || !ask_options(view->setup))
        return;
    view->setup.modified = true;
    if (view->setup.options & kOptionBus64)
        give_up_details(*view);
    redisplay_program(*view);
    // Reads the option again, since give_up_details may have cleared it.
    show_status(kMainStatusLine, kBusWidthField, (view->setup.options & kOptionBus64) ? "64" : "32");
}

} // namespace tracova
