/*
 * Lets the user set the trigger output, the external trigger input and the front display through
 * modal dialogs. The trigger dialogs first read the present option from the tracer, show it as
 * radio buttons and send back the new value after OK; the front display instead starts from the
 * choice remembered in this program. RadioGroup translates between button numbers and option
 * values for all of them. The menu functions at the end turn the returned message into a box.
 */
#include "tracer/utilities/signal_dialogs.h"

#include "link/commands.h"
#include "records/tracer_config.h"
#include "shell/dialogs/controls.h"
#include "shell/dialogs/dialog.h"
#include "shell/messages.h"

namespace tracova {
namespace {

/// Radio buttons with consecutive numbers that stand for the values from 0 on.
struct RadioGroup {
    int first;
    int count;

    // Values above the range select the last button: with three buttons from item 3 on, a value of
    // 7 checks item 5. Negative values are not caught.
    void show(Window& dialog, int value) const { DLG_SetChecked(dialog, first + std::min(value, count - 1)); }

    // The last button is never asked. If no earlier one is checked the result is count - 1, even
    // when nothing is checked at all.
    int value(const Window& dialog) const
    {
        int value = 0;
        while (value < count - 1 && !DLG_IsChecked(dialog, first + value))
            ++value;
        return value;
    }

    void enable(Window& dialog, bool enabled) const
    {
        for (int item = first; item < first + count; ++item)
            DLG_SetEnabled(dialog, item, enabled);
    }
};

/// The parts of the trigger-output option word.
struct TriggerOutput {
    int mode = 0;
    int level = 0;
    int source = 0;
};

// The low byte is the mode, the next four bits are the level and the top four the source. 0x2102
// gives mode 2, level 1 and source 2.
TriggerOutput unpack(std::uint16_t word)
{
    return {word & 0xFF, word >> 8 & 0xF, word >> 12};
}

// The inverse of unpack. It does not mask the parts, so a level above 15 would spill into the
// source; the radio groups used here stay far below that.
std::uint16_t pack(const TriggerOutput& output)
{
    return static_cast<std::uint16_t>(output.source << 12 | output.level << 8 | output.mode);
}

std::optional<TriggerOutput> trigoutdlog_create(const TriggerOutput& output)
{
    constexpr DialogId kDialog{2008};
    constexpr RadioGroup kMode{3, 3};
    constexpr RadioGroup kLevel{6, 2};
    constexpr int kOk = 8;

    Dialog dialog(kDialog);
    kMode.show(dialog, output.mode);
    kLevel.show(dialog, output.level);
    if (dialog.run() != kOk)
        return std::nullopt;
    // This dialog has no source buttons, so the source goes back as 0 whatever the word held
    // before.
    return TriggerOutput{kMode.value(dialog), kLevel.value(dialog)};
}

/// The trigger output of a PCI tracer with an option board, which may drive it instead.
std::optional<TriggerOutput> pwqnqzmtrigoutdlog_create(const TriggerOutput& output)
{
    constexpr DialogId kDialog{2073};
    enum Item { StateAnalyzer = 2, ViolationMonitor, TimingAnalyzer, Ok = 12 };
    constexpr RadioGroup kSource{StateAnalyzer, 3};
    constexpr RadioGroup kMode{6, 3};
    constexpr RadioGroup kLevel{10, 2};

    Dialog dialog(kDialog);
    kSource.show(dialog, output.source);
    kMode.show(dialog, output.mode);
    kLevel.show(dialog, output.level);
    DLG_SetVisible(dialog, StateAnalyzer, !isDQX());
    DLG_SetVisible(dialog, ViolationMonitor, isPiggy(piggy::kAnyPciMonitor));
    DLG_SetVisible(dialog, TimingAnalyzer, isPiggy(piggy::kAnyPciTiming));
    // Mode and level can be set only while the state analyzer drives the output. For the other
    // sources they are forced to 0 and 1 as well as disabled, because the buttons are still read
    // after OK: choosing the timing analyzer always gives 0x2100.
    const auto validate = [&](int) {
        const bool adjustable = !isDQX() && DLG_IsChecked(dialog, StateAnalyzer);
        if (!adjustable) {
            kMode.show(dialog, 0);
            kLevel.show(dialog, 1);
        }
        kMode.enable(dialog, adjustable);
        kLevel.enable(dialog, adjustable);
    };
    // Brings the buttons in line with the source just shown, as the dialog itself calls validate
    // only from run on.
    validate(0);
    if (dialog.run(validate) != Ok)
        return std::nullopt;
    return TriggerOutput{kMode.value(dialog), kLevel.value(dialog), kSource.value(dialog)};
}

Msg edit_trigger_output()
{
    const auto word = get_trig_out_opt();
    if (!word)
        return word.error();
    // Both dialogs have the same signature, so the board type merely picks the function.
    const auto edit = isPiggy(piggy::kAnyPciBoard) ? pwqnqzmtrigoutdlog_create : trigoutdlog_create;
    const auto output = edit(unpack(*word));
    // Cancelling counts as success, and nothing is sent to the tracer.
    return output ? set_trig_out_opt(pack(*output)) : Msg::None;
}

Msg trigindlog_create()
{
    constexpr DialogId kDialog{2065};
    constexpr RadioGroup kInput{1, 2};
    constexpr int kOk = 3;

    const auto option = get_xtrig_input_opt();
    Dialog dialog(kDialog);
    // If the option cannot be read, the dialog still opens with the first button checked.
    kInput.show(dialog, option ? *option : 0);
    return dialog.run() == kOk ? put_xtrig_input_opt(static_cast<std::uint8_t>(kInput.value(dialog)))
                               : Msg::None;
}

/// The status line already tells of an outage.
void show_unless_off_line(Msg result)
{
    if (result != Msg::TracerOffLine)
        show_failure(result, MessageKind::Box);
}

constexpr DialogId kLedDialog{2029};
enum LedItem { OwnText = 1, TextField, FirstFixed, FirstMeasured, LastFixed = 7, LedOk, LedCancel };

// Choice and text last as long as the program, so the dialog reopens with what was entered before.
int led_choice = FirstMeasured;
std::string led_text;

Msg leddlog_create()
{
    Dialog dialog(kLedDialog);
    if (isZQF()) {
        for (int item = FirstMeasured; item <= LastFixed; ++item)
            DLG_SetVisible(dialog, item, false);
        // The measured displays have just been hidden, so a remembered choice from 4 to 7 falls
        // back to item 3. OwnText, item 1, stays as it is.
        led_choice = std::min<int>(led_choice, FirstFixed);
    }
    DLG_SetText(dialog, TextField, led_text);
    DLG_SetChecked(dialog, led_choice);
    // With a fixed display chosen, the focus stays off the text field, where typing would make
    // leddlog_filterproc switch to OwnText.
    DLG_SetFocus(dialog, led_choice == OwnText ? TextField : LedCancel);
    if (dialog.run() != LedOk)
        return Msg::None;

    if (DLG_IsChecked(dialog, OwnText)) {
        // Choice and text are stored before the command is sent, so they are kept even if the
        // tracer refuses it.
        led_choice = OwnText;
        led_text = DLG_GetText(dialog, TextField);
        return set_led_display(FrontDisplay::Text, led_text);
    }
    const int fixed = RadioGroup{FirstFixed, LastFixed - FirstFixed + 1}.value(dialog);
    led_choice = FirstFixed + fixed;
    // The fixed displays start at 1 in FrontDisplay: item 5 is the third button, which gives fixed
    // 2 and the display value 3.
    return set_led_display(static_cast<FrontDisplay>(fixed + 1), led_text);
}

} // namespace

void trigout_fnc(const MenuCall&)
{
    show_unless_off_line(edit_trigger_output());
}

void xtrigin_fnc(const MenuCall&)
{
    show_unless_off_line(trigindlog_create());
}

void led_fnc(const MenuCall&)
{
    show_failure(leddlog_create(), MessageKind::Box);
}

// Keeps the text button and its field together in both directions. Choosing the button moves the
// focus to the field, and editing or clicking the field checks the button.
int leddlog_filterproc(Window& dialog, Event& event)
{
    const int item = link_polling_filter(dialog, event);
    if (item == OwnText)
        DLG_SetFocus(dialog, TextField);
    else if (event.is_item(TextField, ItemAction::Changed) ||
             (event.kind == EventKind::MouseDown && event.item == TextField))
        DLG_SetChecked(dialog, OwnText);
    return item;
}

} // namespace tracova
