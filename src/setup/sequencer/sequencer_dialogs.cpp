/*
 * Answers the sequencer editor's questions with pop-up menus, boxes and a dialog for expressions.
 * That dialog stays open from one command to the next, and the menu prompt shares it so that menus
 * appear over it while it is up. Results come back by two side paths: the menu's procedure leaves
 * its choice in a variable, and the dialog's filter writes a command into a record attached to the
 * dialog, then returns the text item to end the modal run.
 */
#include "setup/sequencer/sequencer_dialogs.h"

#include "platform/system/text.h"
#include "platform/toolkit/menus.h"
#include "shell/dialogs/boxes.h"
#include "shell/dialogs/dialog.h"
#include "shell/frame/status_bar.h"
#include "shell/help.h"
#include "shell/messages.h"

#include <algorithm>
#include <memory>

namespace tracova {

namespace {

constexpr MenuId kChoiceMenu{2035};
constexpr DialogId kExpressionDialog{2012};

// These are the item numbers that the modal run and the events report for the dialog, so they have
// to agree with its layout.
enum ExpressionItem { Ok = 1, Cancel, Help, Text };

// The characters are the same ones that the printer writes for these tokens.
constexpr std::pair<char, ExprCode> kOperatorKeys[] = {
    {'(', ExprCode::Open}, {')', ExprCode::Close}, {'!', ExprCode::Not},
    {'*', ExprCode::And},  {'+', ExprCode::Or},
};

constexpr std::pair<Key, ExpressionCommand> kCommandKeys[] = {
    {Key::Left, ExpressionCommand::Left},           {Key::Right, ExpressionCommand::Right},
    {Key::Home, ExpressionCommand::Home},           {Key::End, ExpressionCommand::End},
    {Key::Down, ExpressionCommand::ChooseName},     {Key::Insert, ExpressionCommand::InsertName},
    {Key::Backspace, ExpressionCommand::Backspace}, {Key::Delete, ExpressionCommand::Delete},
};

/// Where the pop-up menu's procedure leaves the choice.
std::optional<std::size_t> chosen_entry;

std::optional<std::size_t> seq_getmenuchoice(Window& window, int item, const std::vector<std::string>& texts,
                                             std::optional<std::size_t> current)
{
    // One menu serves all choices, so the entries of the last one must go first.
    MENU_Clear(kChoiceMenu);
    for (std::size_t index = 0; index < texts.size(); ++index) {
        MenuItem entry{.text = texts[index], .checked = index == current};
        // Callers mark shortcuts with "&", while the toolkit has a marker of its own. Every "&" in
        // a text is replaced, not just the first.
        std::ranges::replace(entry.text, '&', kMnemonicMarker);
        MENU_AppendItem(kChoiceMenu, entry);
    }
    const Rect selection = DLG_CharacterRect(window, item, DLG_GetSelection(window, item).start);
    // Must come before the menu opens. If the user dismisses it, nothing is stored, and without
    // this the choice from an earlier menu would be returned.
    chosen_entry.reset();
    MENU_Invoke(kChoiceMenu, window, {selection.left, selection.bottom + 1});
    return chosen_entry;
}

std::int32_t nsGetNumber(std::int32_t value, int max_characters)
{
    std::string text = std::to_string(value);
    if (dlog_getuserdata("Enter a Number", text, "Ok", "Cancel", BoxIcon::None, max_characters,
                         ValuePicture::Unsigned) != Answer::First)
        return value;
    if (text.empty())
        show_msg(Msg::MissingText, MessageKind::Box);
    // Text that does not begin with a number leaves the old value in place, just as Cancel does.
    return static_cast<std::int32_t>(leading_number(text).value_or(value));
}

bool two_button_box(std::string_view title, const std::string& text, std::string_view first,
                    std::string_view second)
{
    return dlog_duobutton(title, text, first, second, BoxIcon::Warning) == Answer::First;
}

void one_button_box(std::string_view title, std::string_view text, std::string_view button)
{
    dlog_singlebutton(title, text, button, BoxIcon::Warning);
}

std::optional<ExpressionInput> edit_event_comd(const Event& key)
{
    // Operators are matched by the character typed, not by the key, so the keyboard layout does
    // not matter. Other commands go by key code.
    for (const auto& [character, token] : kOperatorKeys) {
        if (key.character == character)
            return ExpressionInput{ExpressionCommand::InsertOperator, token};
    }
    for (const auto& [code, command] : kCommandKeys) {
        if (key.key == code)
            return ExpressionInput{command};
    }
    return std::nullopt;
}

// Keys that the dialog handles itself, such as those for its buttons. They have no entry in the
// command tables, so without this test most of them would be refused as a bad value. With Alt
// held, even a command key belongs to the dialog.
bool is_dialog_key(const Event& key)
{
    return key.alt || key.key == Key::Tab || key.key == Key::Return || key.key == Key::Escape ||
           key.key == Key::Space;
}

/// Runs the expression dialog up to the next command. It stays up until OK or Cancel.
ExpressionInput seq_eventedit(std::optional<Dialog>& dialog, const std::string& text, TextSpan selection)
{
    // Created for the first command only; later calls find it open and just renew its text and
    // selection.
    if (!dialog) {
        dialog.emplace(kExpressionDialog);
        dlog_centered(*dialog);
        dlog_draw(&dialog->window());
    }
    DLG_SetText(*dialog, Text, text);
    select_span(*dialog, Text, selection);

    ExpressionInput input;
    // Lends the filter a pointer to a local variable for the length of the modal run.
    WND_Data(*dialog) = &input;
    int item = 0;
    // Help does not end the wait for a command; the dialog simply runs again.
    while ((item = DLG_SimpleModal(*dialog)) == Help)
        help_key_sequencer("edit:event expressions");
    // The dialog outlives this call but `input` does not, so the pointer has to be removed before
    // returning.
    WND_Data(*dialog).reset();
    if (item == Text)
        return input;
    // Closing it here makes the next expression start with a new dialog. Every item other than OK
    // counts as Cancel.
    dialog.reset();
    return {item == Ok ? ExpressionCommand::Accept : ExpressionCommand::Cancel};
}

} // namespace

SeqPrompts dialog_prompts(Window& window, int text_item)
{
    // The prompts are copyable functions, so the dialog is held by a shared pointer: the menu and
    // expression prompts, and any copies of them, see the same one. The window is held by
    // reference and must outlive them all.
    const auto dialog = std::make_shared<std::optional<Dialog>>();
    return {
        .choose =
            [&window, text_item, dialog](const std::vector<std::string>& texts,
                                         std::optional<std::size_t> current) {
                return *dialog ? seq_getmenuchoice(**dialog, Text, texts, current)
                               : seq_getmenuchoice(window, text_item, texts, current);
            },
        .number = nsGetNumber,
        .confirm = two_button_box,
        .inform = one_button_box,
        .expression =
            [dialog](const std::string& text, TextSpan selection, Msg refusal) {
                show_failure(refusal);
                return seq_eventedit(*dialog, text, selection);
            },
    };
}

void seqcommandmenu_itemproc(const MenuCall& call)
{
    // The call made when the menu opens carries no choice. Menu items count from 1 and the texts
    // from 0, so item 3 is index 2.
    if (!call.opening())
        chosen_entry = call.item - 1;
}

int seqeditdlog_filterproc(Window& dialog, Event& event)
{
    std::optional<ExpressionInput> input;
    // Pressing the button only moves the focus. The command follows on release, when the character
    // under the pointer is looked up.
    if (event.kind == EventKind::MouseDown && event.item == Text) {
        DLG_SetFocus(dialog, Text);
        return 0;
    }
    if (event.kind == EventKind::MouseUp && event.item == Text) {
        input = {.command = event.double_click ? ExpressionCommand::ChooseName : ExpressionCommand::Point,
                 .character = static_cast<std::size_t>(DLG_OffsetAt(dialog, Text, event.where))};
    } else if (event.kind == EventKind::KeyDown && !is_dialog_key(event)) {
        input = edit_event_comd(event);
        if (!input) {
            show_msg(Msg::BadValue);
            return 0;
        }
    }
    ExpressionInput* result = dialog_state<ExpressionInput>(dialog);
    // Without a command, or outside a modal run when no record is attached, the event takes the
    // ordinary path.
    if (!input || !result)
        return link_polling_filter(dialog, event);
    statusbar_adjustmess("");
    *result = *input;
    // Returning the text item ends the modal run, and seq_eventedit() takes it as the sign that a
    // command is waiting in its record.
    return Text;
}

void seqedited_actionproc(Window& dialog, int, ItemAction action)
{
    if (action == ItemAction::Focused)
        DLG_SetDefault(dialog, Ok);
}

void select_span(Window& window, int item, TextSpan span)
{
    // The toolkit wants a start and an end instead of a length: start 6 and length 3 select from 6
    // to 9.
    DLG_SetSelection(window, item,
                     {static_cast<int>(span.start), static_cast<int>(span.start + span.length)});
}

} // namespace tracova
