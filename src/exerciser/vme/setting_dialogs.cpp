/*
 * Runs the smaller settings dialogs, which share one pattern: fetch the record from the tracer,
 * fill a form, and send the record back once Ok is pressed. The records are static, so the last
 * known values are there to show when the tracer is off line. The acknowledge dialog differs: it
 * starts with empty ticks, sends them, and then collects one report for each ticked level. Numbers
 * typed for fairness and templates pass through the setting rules before they are sent.
 */
#include "exerciser/vme/setting_dialogs.h"

#include "exerciser/form.h"
#include "exerciser/vme/model/setting_rules.h"
#include "exerciser/vme/session.h"
#include "platform/system/text.h"
#include "shell/dialogs/boxes.h"
#include "shell/messages.h"

namespace tracova {
namespace {

namespace controller {
constexpr DialogId kDialog{2057};
constexpr MenuId kArbiterMenu{2067};
constexpr MenuId kTimeoutMenu{2068};
enum Item { Arbiter = 2, Timeout = 5, Ok = 7 };
} // namespace controller

// In these two, level 7 is at the top; `index` counts from level 1.
namespace requests {
constexpr DialogId kDialog{2055};
constexpr int kOk = 23;

// Three items belong to each level and the numbers run downwards: index 0 (level 1) has box 20 and
// vector field 22, index 6 (level 7) has 2 and 4.
constexpr int enable_box(std::size_t index)
{
    return 20 - 3 * static_cast<int>(index);
}

constexpr int vector_field(std::size_t index)
{
    return enable_box(index) + 2;
}
} // namespace requests

namespace acknowledge {
constexpr DialogId kDialog{2056};
// The boxes count down from here, so level 7 is item 2.
constexpr int kLevelOneBox = 8;
constexpr int kOk = 9;
} // namespace acknowledge

namespace fairness {
constexpr DialogId kDialog{2053};
constexpr MenuId kModeMenu{2071};
constexpr int kModeWithTimeout = 2;
enum Item { Mode = 2, Timeout = 5, TimeoutUnit, Ok };

// Corrects the number instead of rejecting it, hence the constant true. The timeout can be edited
// only in the mode that uses it.
bool vgxr_fairness_validation(Form& form)
{
    form.show_decimal(Timeout, fit_fairness_timeout(form.decimal(Timeout)));
    form.enable_field(Timeout, form.choice(Mode) == kModeWithTimeout);
    return true;
}
} // namespace fairness

namespace timing {
constexpr DialogId kDialog{2058};
enum Item { FirstField = 3, TransferReleaseGroup = 14, CycleReleaseGroup = 29, ShowRelease = 42, Ok };

/// The field of each value of each template; 0 where the value has none.
constexpr int kFields[4][6] = {
    {3, 5, 7, 9, 11, 13}, {16, 0, 18, 20, 0, 22}, {0, 0, 26, 28, 0, 0}, {31, 33, 35, 37, 39, 41}};

// Values without a field are skipped, so they go back to the tracer just as they were read. The
// row and column order of kFields must match that of StimuliTemplates.
void for_each_field(StimuliTemplates& templates,
                    const std::function<void(int field, std::uint32_t& value)>& visit)
{
    for (std::size_t row = 0; row < templates.size(); ++row) {
        for (std::size_t column = 0; column < templates[row].size(); ++column) {
            if (kFields[row][column] != 0)
                visit(kFields[row][column], templates[row][column]);
        }
    }
}

// Only the display changes: for_each_field still visits the fields of hidden groups, so their
// values are read and sent too.
void show_release_parameters(Window& dialog, bool shown)
{
    DLG_SetVisible(dialog, TransferReleaseGroup, shown);
    DLG_SetVisible(dialog, CycleReleaseGroup, shown);
    DLG_SetText(dialog, ShowRelease, shown ? "Hide \x01Release Parameters" : "Show \x01Release Parameters");
    // As the dialog opens, also when it comes back with the other layout.
    DLG_SetFocus(dialog, FirstField);
}
} // namespace timing

} // namespace

// The pointer leads to one static record shared by all callers, so what a caller writes there is
// what the next one gets if the tracer is off line.
SysCtrlPars* read_system_controller()
{
    static SysCtrlPars pars{.enabled = 1, .arbiter = 1, .timeout = 2};
    return show_failure_on_line(get_sysctrl_pars(pars)) ? nullptr : &pars;
}

void vgxrsystemctrl_fnc(const MenuCall&)
{
    using namespace controller;
    const VgxrExecution execution;
    SysCtrlPars* read = read_system_controller();
    // The reason has already been shown by then, so the dialog just does not open.
    if (!read)
        return;
    SysCtrlPars& pars = *read;
    Form form(kDialog);
    form.add_choice(Arbiter, kArbiterMenu);
    form.add_choice(Timeout, kTimeoutMenu);
    form.show_choice(Arbiter, pars.arbiter);
    form.show_choice(Timeout, pars.timeout);
    if (!form.accepted(Ok))
        return;
    pars.arbiter = form.choice<std::uint16_t>(Arbiter);
    pars.timeout = form.choice<std::uint16_t>(Timeout);
    show_failure(put_sysctrl_pars(pars));
}

void vgxrintrruptrequest_fnc(const MenuCall&)
{
    using namespace requests;
    // Static, so that an off-line tracer still leaves the last levels to show.
    static InterruptRequests levels;
    const VgxrExecution execution;
    if (show_failure_on_line(get_vgxr_irq(levels)))
        return;
    Form form(kDialog);
    for (std::size_t index = 0; index < levels.size(); ++index) {
        DLG_SetChecked(form, enable_box(index), levels[index].enabled);
        form.show_hex(vector_field(index), 2, levels[index].vector);
    }
    if (!form.accepted(kOk))
        return;
    // Enable flag and vector are replaced together; the vector field is shown with two hex digits,
    // which fit the byte.
    for (std::size_t index = 0; index < levels.size(); ++index)
        levels[index] = {DLG_IsChecked(form, enable_box(index)),
                         static_cast<std::uint8_t>(form.hex(vector_field(index)))};
    show_failure(put_vgxr_irq(levels));
}

void vgxracknowledge(const MenuCall&)
{
    using namespace acknowledge;
    const VgxrExecution execution;
    Form form(kDialog);
    if (!form.accepted(kOk))
        return;
    std::array<bool, kInterruptLevels> ticked{};
    // Index 0 is level 1 here as well, although its box is the lowest in the dialog.
    for (std::size_t index = 0; index < ticked.size(); ++index)
        ticked[index] = DLG_IsChecked(form, kLevelOneBox - static_cast<int>(index));
    show_failure(put_vgxr_iack(ticked));

    // Reports carry no level, so they are matched by order alone, from 7 down to 1: with 2 and 5
    // ticked, the first report is taken as that of level 5. Levels that are not ticked must not
    // wait, or they would take the report of another. The loop stops at 1 because an unsigned
    // count cannot go below 0.
    for (std::size_t level = ticked.size(); level >= 1; --level) {
        const auto report = ticked[level - 1] ? parse_vme_report(await_report()) : std::nullopt;
        // Without a report there is no answer to confirm, so the continue key is not sent either.
        if (!report)
            continue;
        if (const auto text = acknowledge_text(*report, static_cast<int>(level)))
            dlog_singlebutton_below("VGXR - IACK Status", *text, "OK", BoxIcon::Warning, &form.window());
        // Sent for a report of another kind too, for which no box was shown.
        show_failure_on_line(send_drive_key(kContinueKey));
    }
}

void vgxroptionsfairness_fnc(const MenuCall&)
{
    using namespace fairness;
    static FairnessPars pars{.mode = 3, .timeout = 28};
    const VgxrExecution execution;
    if (show_failure_on_line(get_fairness_pars(pars)))
        return;
    Form form(kDialog);
    form.add_choice(Mode, kModeMenu);
    form.show_choice(Mode, pars.mode);
    form.show_decimal(Timeout, pars.timeout);
    // Called once by hand, so that the timeout is corrected and its field enabled or not for the
    // mode just read, before the user changes anything.
    vgxr_fairness_validation(form);
    form.validate = [&](int) { return vgxr_fairness_validation(form); };
    if (!form.accepted(Ok))
        return;
    // Fitting again keeps the record even and within 2 to 28, whatever the field holds at this
    // point.
    pars = {form.choice<std::uint16_t>(Mode), fit_fairness_timeout(form.decimal(Timeout))};
    show_failure(put_fairness_pars(pars));
}

void sgxrtemplates_fnc(const MenuCall&)
{
    using namespace timing;
    // Values are in steps of 5 ns: 8 shows as 40 and 2 as 10.
    static StimuliTemplates templates = {{{0, 8, 8, 8, 0, 0}, {}, {}, {0, 0, 0, 0, 2, 0}}};
    static bool release_shown = false;
    if (show_failure_on_line(get_sgxr_templates(templates)))
        return;
    Form form(kDialog);
    // The first release field has three letters, and its label can mark only one.
    form.key_aliases = {{'D', 'A'}, {'S', 'A'}};
    for_each_field(templates, [&](int field, std::uint32_t value) {
        form.show_decimal(field, template_nanoseconds(value));
    });

    // The start value only lets the loop begin. ShowRelease comes round again with the other
    // layout, and Ok falls out to the sending below.
    for (int button = ShowRelease; button == ShowRelease;) {
        show_release_parameters(form, release_shown);
        dlog_centered(form);
        button = form.run();
        // A button other than these two leaves before the fields are read, and nothing is sent.
        if (button != ShowRelease && button != Ok)
            return;
        // The fields are read on both buttons. Text without a leading number counts as 0, and
        // times are rounded to the nearest step, so 42 is stored as 8, or 40 ns.
        for_each_field(templates, [&](int field, std::uint32_t& value) {
            value = template_value(leading_number(DLG_GetText(form, field)).value_or(0));
        });
        // Flips on ShowRelease and stays on Ok. Being static, the choice of layout also holds for
        // the next opening.
        release_shown = release_shown != (button == ShowRelease);
    }
    show_failure(put_sgxr_templates(templates));
}

} // namespace tracova
