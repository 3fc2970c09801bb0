#include "exerciser/vme/memory_window.h"

#include "exerciser/form.h"
#include "exerciser/hex_text.h"
#include "exerciser/vme/model/memory_view.h"
#include "exerciser/vme/run_dialogs.h"
#include "exerciser/vme/session.h"
#include "link/replies.h"
#include "link/wire/watchdog.h"
#include "platform/system/text.h"
#include "setup/editors/hex_input.h"
#include "shell/messages.h"

#include <utility>

namespace tracova {
namespace {

constexpr DialogId kMemoryDialog{2051};
enum Item { Text = 1, AddressLabel = 3, Address, Previous, Same, Next, Quit };

struct MemoryWindow {
    MemoryView view;
    bool aligns;            ///< The stimuli generator makes only aligned cycles.
    std::string typed = {}; ///< The digits of a new value for the unit on show.
    unsigned outages = outage_count();
};

/// The memory shown is the exerciser's, which may have been reset meanwhile. Off line from the start the
/// window stays, showing what the program steps through.
bool tracer_went_away(const MemoryWindow& state)
{
    return outage_count() != state.outages;
}

std::uint32_t typed_address(const Window& dialog)
{
    return static_cast<std::uint32_t>(parse_hex(DLG_GetText(dialog, Address)).value_or(0));
}

/// Either a value or another address can be typed, and "=" is what sends each.
void show_buttons(Window& dialog, const MemoryWindow& state)
{
    const bool moving = typed_address(dialog) != state.view.address;
    DLG_SetEnabled(dialog, AddressLabel, state.typed.empty());
    DLG_SetEnabled(dialog, Address, state.typed.empty());
    DLG_SetEnabled(dialog, Previous, !moving);
    DLG_SetEnabled(dialog, Next, !moving);
    DLG_SetDefault(dialog, moving || !state.typed.empty() ? Same : Next);
}

void show_text(Window& dialog, const MemoryWindow& state)
{
    const std::string text = (state.view.text + state.typed).substr(1); // Every line starts with a line feed.
    const int end = static_cast<int>(text.size());
    DLG_SetText(dialog, Text, text);
    DLG_SetSelection(dialog, Text, {end, end});
    show_buttons(dialog, state);
}

/// Takes a digit or Backspace for the new value.
void showmem_change(Window& dialog, MemoryWindow& state, const Event& key)
{
    if (!state.view.editable() || typed_address(dialog) != state.view.address)
        return;
    if (key.key == Key::Backspace && !state.typed.empty())
        state.typed.pop_back();
    else if (drive_is_hexdigit(key.character) && state.typed.size() < 2 * state.view.unit)
        state.typed += to_upper(key.character);
    show_text(dialog, state);
}

void vgxrshow_validation(Window& dialog, const MemoryWindow& state)
{
    const std::uint32_t address = typed_address(dialog);
    if (state.aligns && address != state.view.address && address % state.view.unit != 0) {
        show_hex_digits(dialog, Address, state.view.digits, address - address % state.view.unit);
        DLG_SetSelection(dialog, Address, {state.view.digits - 1, state.view.digits});
    }
    show_buttons(dialog, state);
}

/// Waits for the outcome of an access. Nothing when the command has been given up.
std::optional<VmeError> await_access(Window& dialog)
{
    const VmeError error = parse_access_status(await_report());
    if (error != VmeError::TemplateTooLong)
        return error;
    show_drive_error(WND_IsVisible(dialog) ? &dialog : nullptr,
                     {.kind = VmeReportKind::Error, .error = error});
    show_failure_on_line(send_drive_key(kAbortKey));
    return std::nullopt;
}

bool fetch_memory(Window& dialog, MemoryWindow& state)
{
    if (tracer_went_away(state))
        return false;
    bool answering = true;
    show_memory(state.view, [&] {
        const auto packet =
            answering ? wait_for_prompt_answer(TracerCommand::DriveMemoryData) : Msg::MissingReply;
        answering = static_cast<bool>(packet);
        return packet ? (*packet)->data : Bytes{};
    });
    const auto error = answering ? await_access(dialog) : VmeError::None;
    if (!error || tracer_went_away(state))
        return false;
    show_access_status(state.view, *error);

    show_hex_digits(dialog, Address, state.view.digits, state.view.address);
    show_text(dialog, state);
    if (state.view.editable())
        DLG_SetFocus(dialog, Text);
    else
        focus_overtype_item(dialog, Address);
    return true;
}

/// Lets the user choose where to go, and asks the exerciser for it. False when the window is to close.
bool take_turn(Dialog& dialog, MemoryWindow& state)
{
    // The temperature and voltage reports only keep the status line fresh while the user chooses.
    ignore(vgxr_tempvolt(true));
    const int button = dialog.run();
    ignore(vgxr_tempvolt(false));
    if (tracer_went_away(state))
        return false;
    if (button == Quit) {
        // The window closes either way; an exerciser that missed it is the link's to report.
        ignore(drive_memory_cmd(static_cast<std::uint8_t>(MemoryStep::Quit), 0, false, 0));
        return false;
    }

    const MemoryStep step = button == Previous ? MemoryStep::Previous
                            : button == Same   ? MemoryStep::Same
                                               : MemoryStep::Next;
    const std::string typed = std::exchange(state.typed, {});
    state.view.text += typed;
    // Without the command no memory comes back, and the window would show what it has not read.
    if (show_failure_on_line(drive_memory_cmd(
            static_cast<std::uint8_t>(step), step_memory_view(state.view, step, typed_address(dialog)),
            !typed.empty(), static_cast<std::uint32_t>(parse_hex(typed).value_or(0)))))
        return false;
    if (typed.empty() || state.view.command != VmeCommand::ReadWrite)
        return true;

    const auto error = await_access(dialog);
    if (error && *error != VmeError::None)
        state.view.text += " <" + std::string(vme_error_text(*error)) + ">";
    return error.has_value();
}

} // namespace

void vgxr_memory_window(const VmeCommandDescriptor& descriptor, const VmeCycleParams& params)
{
    ignore(vgxr_tempvolt(false));
    MemoryWindow state{MemoryView(descriptor.command, params), descriptor.variant == VmeVariant::Stimuli};
    Dialog dialog(kMemoryDialog);
    WND_Data(dialog) = &state;
    WND_SetTitle(dialog, descriptor.title);
    DLG_SetWidth(dialog, Address, state.view.digits + 1);
    while (fetch_memory(dialog, state) && take_turn(dialog, state)) {
    }
    ignore(vgxr_tempvolt(true));
}

int vgxrshow_filterproc(Window& dialog, Event& event)
{
    MemoryWindow* state = dialog_state<MemoryWindow>(dialog);
    if (!state)
        return DLG_StdFilter(dialog, event);
    if (event.kind == EventKind::Null && tracer_went_away(*state))
        return Quit;

    const bool typing = event.kind == EventKind::KeyDown && !event.alt && !event.ctrl;
    if (typing && event.character >= '<' && event.character <= '>') {
        const int button = Previous + (event.character - '<');
        return DLG_IsEnabled(dialog, button) ? button : 0;
    }
    // Neither the address nor the memory text takes it, so it works wherever the focus is: in the address it
    // starts a new one from its first digit.
    if (event.kind == EventKind::KeyDown && !event.ctrl && to_upper(event.character) == 'N') {
        if (DLG_IsEnabled(dialog, Address))
            focus_overtype_item(dialog, Address);
        return 0;
    }
    if (hexinput_itemproc(dialog, Address, event)) {
        vgxrshow_validation(dialog, *state);
        return 0;
    }
    const bool for_dialog = event.key == Key::Tab || event.key == Key::Return || event.key == Key::Escape;
    if (typing && !for_dialog && DLG_GetFocus(dialog) == Text) {
        showmem_change(dialog, *state, event);
        return 0;
    }
    return link_polling_filter(dialog, event);
}

} // namespace tracova
