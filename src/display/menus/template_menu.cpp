/*
 * Opens, saves and deletes named lists of columns or rows for a state list or a waveform.
 * templates_of looks at the window once and gives the model, the template type and the list in
 * use, so most of the code need not care which kind of window it is. Opening swaps a stored list
 * into the window and redraws it, saving stores the list in use under a name the user enters, and
 * deleting leaves the window's list alone.
 */
#include "display/menus/template_menu.h"

#include "display/list/list_window.h"
#include "display/wave/wave_paging.h"
#include "platform/toolkit/menus.h"
#include "records/display_data.h"
#include "records/trace_info.h"
#include "shell/dialogs/boxes.h"
#include "shell/dialogs/controls.h"
#include "shell/dialogs/dialog.h"
#include "shell/documents.h"
#include "shell/messages.h"
#include "shell/settings/templates.h"

#include <algorithm>

#include <fmt/core.h>

namespace tracova {
namespace {

constexpr MenuId kTemplateMenu{2040};
enum TemplateItem { OpenItem = 1, DeleteItem = 3 };

constexpr DialogId kPickDialog{2044};
enum PickItem { NameList = 1, Ok };

constexpr int kMaxNameLength = 15;

/// The templates that suit a window, and the list of it that they stand for.
struct Templates {
    // The references lead into the window's record, so they hold only as long as that record does.
    // opentemplate_fnc therefore asks for them again after its dialog.
    const ModelRecord& model;
    TemplateType type;
    IndexList& list;
};

Result<Templates> templates_of(Window* window)
{
    const auto found = hub_of_kind(window, {WindowKind::Waveform, WindowKind::List});
    if (!found)
        return found.error();
    const WindowHub& hub = **found;
    if (hub.kind == WindowKind::Waveform)
        return Templates{*hub.trace->model, TemplateType::Wave, hub.data->wave_rows};
    // Only two kinds pass the check above, so what is not a waveform is a state list.
    return Templates{*hub.trace->model, TemplateType::List, hub.data->list_columns};
}

std::optional<std::string> template_pick_dialog(const Result<Templates>& templates, std::string_view title)
{
    // Callers may pass a failed result: its error is shown here, before anything is read from it.
    if (show_failure(templates.error()))
        return std::nullopt;
    const std::vector<std::string> names = get_template_names(templates->model.name, templates->type);
    if (names.empty()) {
        show_msg(Msg::NoTemplates);
        return std::nullopt;
    }
    Dialog dialog(kPickDialog);
    WND_SetTitle(dialog, title);
    init_listbox(dialog, NameList, names);
    if (dialog.run() != Ok)
        return std::nullopt;
    const std::vector<int> picked = get_selected_list(dialog, NameList);
    // Positions in the list box count from 0 and index the names directly. OK without a selection
    // gives no name, just as Cancel does.
    return picked.empty() ? std::nullopt : std::optional(names[static_cast<std::size_t>(picked.front())]);
}

Msg apply_template(Window& window, const Templates& templates, std::string_view name)
{
    const bool wave = templates.type == TemplateType::Wave;
    std::optional<IndexList> list = open_template(templates.model.name, templates.type, name);
    // The stored list must suit this model before it replaces anything. A missing list and an
    // unusable one give the same error, and the window stays as it was.
    if (!list || !(wave ? is_usable_row_list : is_usable_column_list)(*list, templates.model))
        return Msg::TemplateUnreadable;
    // The positions of the last edit mean nothing in another list.
    *hub_of(window)->undo = {};
    // The old list remains in the local one, ready for the swap back below.
    std::swap(templates.list, *list);
    // A waveform keeps its new rows even after an error; only a state list goes back to the old
    // ones.
    const Msg result = wave ? wavedlog_redraw(window) : listdlog_redraw(window);
    // A list that could not load its rows again still shows the old columns.
    if (result != Msg::None && !wave)
        std::swap(templates.list, *list);
    init_scroll(window, false, false);
    return result;
}

bool confirm_overwrite(std::string_view name)
{
    const std::string question =
        fmt::format("The template name {} already exists.\n\nDo you want to overwrite it ?", name);
    return dlog_duobutton("Duplicate names", question, "OK", "Cancel", BoxIcon::Question) == Answer::First;
}

} // namespace

void tracesignalsmenu_itemproc(const MenuCall& call)
{
    const Result<Templates> templates = templates_of(call.window);
    // templates_of shows no message itself, so opening the menu over another kind of window stays
    // silent and leaves the items as they are.
    if (!call.opening() || !templates)
        return;
    for (const int item : {OpenItem, DeleteItem})
        MENU_SetItemEnable(kTemplateMenu, item, check_templates(templates->model.name, templates->type));
}

void opentemplate_fnc(const MenuCall& call)
{
    const std::optional<std::string> name = template_pick_dialog(templates_of(call.window), "Open Template");
    if (!name)
        return;
    // The window may have been closed while the dialog was up.
    const Result<Templates> templates = templates_of(call.window);
    show_failure(templates ? apply_template(*call.window, *templates, *name) : templates.error());
}

void savetemplate_fnc(const MenuCall& call)
{
    const Result<Templates> templates = templates_of(call.window);
    if (show_failure(templates.error()))
        return;
    const std::string& model = templates->model.name;
    const std::vector<std::string> names = get_template_names(model, templates->type);
    // A bad name or a refused overwrite asks again, starting from an empty name. The loop ends
    // with a save, or when the user cancels or enters nothing.
    for (;;) {
        std::string name;
        const Answer answer = dlog_getuserdata(model + " Template Name", name, "OK", "Cancel", BoxIcon::None,
                                               kMaxNameLength, ValuePicture::Text);
        if (answer != Answer::First || name.empty())
            return;
        const bool exists = std::ranges::find(names, name) != names.end();
        if (!is_valid_template_name(name)) {
            show_msg(Msg::BadTemplateName, MessageKind::Box);
        } else if (!exists || confirm_overwrite(name)) {
            // When exists is true here, the user has already agreed to the overwrite.
            show_failure(save_template(model, templates->type, name, templates->list, exists));
            return;
        }
    }
}

void deletetemplate_fnc(const MenuCall& call)
{
    const Result<Templates> templates = templates_of(call.window);
    // A failed result never yields a name, so the templates are read only when there are some.
    if (const auto name = template_pick_dialog(templates, "Delete Template"))
        delete_template(templates->model.name, templates->type, *name);
}

int templateopendlog_filterproc(Window& dialog, Event& event)
{
    // The focus moves before the standard filter sees the key, so an arrow pressed elsewhere in
    // the dialog leads to the names.
    if (event.is_key_down(Key::Up) || event.is_key_down(Key::Down))
        DLG_SetFocus(dialog, NameList);
    return DLG_StdFilter(dialog, event);
}

} // namespace tracova
