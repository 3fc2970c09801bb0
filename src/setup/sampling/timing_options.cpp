/*
 * Runs two dialogs that write straight into the setup of the calling window: one picks the signal
 * group of a timing sampler, the other the duration filter. Both mark the setup modified once
 * confirmed and leave it untouched otherwise. The signal groups come from tables, so the same code
 * serves both dialog layouts.
 */
#include "setup/sampling/option_dialogs.h"

#include "platform/system/text.h"
#include "records/tracer_config.h"
#include "setup/sampling/duration_filter.h"
#include "setup/sequencer/sequencer_view.h"
#include "setup/window/setup_view.h"
#include "shell/dialogs/dialog.h"

#include <span>

namespace tracova {
namespace {

// One radio button of a signal-group dialog.
struct SignalGroup {
    int item;
    std::uint32_t options;
    std::uint32_t mask; ///< The bits of `options` by which the group is recognised.
};

struct SignalGroupDialog {
    DialogId id;
    int ok;
    std::span<const SignalGroup> groups;
};

constexpr int kGroupP = 2;
constexpr int k620BGroupR = 4;
// The first group is recognised by bit 0x04 being clear, whatever the others are. The other four
// have that bit set and differ in 0x18, so exactly one group matches any value: 0x14 selects item
// 5, and 0 selects item 2.
constexpr SignalGroup kGroups[] = {
    {2, 0x18, 0x04}, {3, 0x1C, 0x1C}, {4, 0x0C, 0x1C}, {5, 0x14, 0x1C}, {6, 0x04, 0x1C}};
constexpr SignalGroup k620BGroups[] = {{2, 0x08, 0x04}, {3, 0x0C, 0x0C}, {4, 0x04, 0x0C}};
constexpr SignalGroupDialog kGroupDialog{DialogId{2072}, 7, kGroups};
constexpr SignalGroupDialog k620BGroupDialog{DialogId{2082}, 5, k620BGroups};

constexpr DialogId kDurationDialog{2035};
enum DurationItem { Less = 1, Greater = 2, Duration = 4, DurationOk = 6 };

Msg wqnfilterdlog_create(const SetupView& view)
{
    SetupRecord& setup = view.setup;
    Dialog dialog(kDurationDialog);
    DLG_SetChecked(dialog, setup.duration_less ? Less : Greater);
    DLG_SetPicture(dialog, Duration, (setup.duration_filter & kDurationExtended) ? "UUUUU" : "UUU");
    DLG_SetText(dialog, Duration, std::to_string(setup.duration_filter & kDurationNanoseconds));
    DLG_SetFocus(dialog, Duration);
    if (dialog.run() != DurationOk)
        return Msg::None;

    // The direction is stored even when the duration can't be read. The old duration then stays,
    // the sequencer window is still adjusted, and MissingText is returned in place of the
    // adjustment's own result.
    setup.modified = true;
    setup.duration_less = DLG_IsChecked(dialog, Less);
    const auto nanoseconds = leading_number(DLG_GetText(dialog, Duration));
    if (nanoseconds)
        set_duration_filter(setup, view.model.id, static_cast<unsigned>(*nanoseconds));
    const Msg shown = sequencersem_adjust(view.window, kSameTriggerEvent);
    return nanoseconds ? shown : Msg::MissingText;
}

} // namespace

void pwqnsampopt_fnc(const MenuCall& call)
{
    const auto view = command_view(call.window, Msg::NotSetupWindow, MessageKind::Box);
    if (!view)
        return;
    const bool is_620b = isPiggy(piggy::kPci620BTimingMonitor | piggy::kPci620BTiming);
    const SignalGroupDialog& kind = is_620b ? k620BGroupDialog : kGroupDialog;
    Dialog dialog(kind.id);
    if (is_620b && isKRNC752())
        DLG_SetText(dialog, k620BGroupR, "INTS, INTP and ENUM#");
    DLG_SetVisible(dialog, kGroupP, is_620b || view->model.id != ModelId::WqnPci);
    for (const SignalGroup& group : kind.groups) {
        // The exclusive or leaves the bits that differ, and the mask drops those that don't
        // identify the group.
        if (((view->setup.options ^ group.options) & group.mask) == 0)
            DLG_SetChecked(dialog, group.item);
    }
    if (dialog.run() != kind.ok)
        return;
    view->setup.modified = true;
    for (const SignalGroup& group : kind.groups) {
        // The group's value replaces all of `options` and is not merged into it, so bits outside
        // the mask also take the table's value.
        if (DLG_IsChecked(dialog, group.item))
            view->setup.options = group.options;
    }
}

void wqnduration_fnc(const MenuCall& call)
{
    if (const auto view = command_view(call.window, Msg::NotSetupWindow, MessageKind::Box))
        show_failure(wqnfilterdlog_create(*view), MessageKind::Box);
}

} // namespace tracova
