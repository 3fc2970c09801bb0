/*
 * Shows two traces as tiled lists and moves both to a common reference point, the trigger or the
 * start of the trace. trccomp_fnc() takes the settings from the dialog or, for a repeat, from the
 * last use, validates them and passes on to do_compare(). Lists that are already open are used
 * again, and files are loaded only for those missing. Validation and the search for lists read the
 * shared settings, so edited values must be stored there first.
 */
#include "display/compare/trace_compare.h"

#include "display/list/list_paging.h"
#include "display/list/list_window.h"
#include "display/trace_view.h"
#include "platform/system/files.h"
#include "platform/system/text.h"
#include "records/trace_info.h"
#include "shell/dialogs/boxes.h"
#include "shell/dialogs/controls.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/file_request.h"
#include "shell/documents.h"
#include "shell/messages.h"

namespace tracova {

namespace {

constexpr DialogId kCompareDialog{2086};
constexpr MenuId kAlignmentMenu{2106};
constexpr MenuId kModeMenu{2107};

enum Item {
    ReferenceButton = 3,
    OtherButton = 4,
    AlignmentChoice = 7,
    ModeChoice = 10,
    LinesField = 12,
    IgnoreDataBox = 13,
    IgnoreTimesBox = 14,
    Compare = 15,
    KeepSettings = 16,
};

// A number in the menu, unrelated to IgnoreDataBox, which is also 13 but in the dialog.
constexpr int kCompareAgainItem = 13;
constexpr int kAlignAtTrigger = 1;
constexpr int kWholeTraceMode = 3;
// Serves both as the filter of the file request and as the start value of the two paths, where it
// means that no file has been chosen.
constexpr std::string_view kAnyTraceFile = "*.trc";

/// Kept for the program's run. What follows the alignment is only remembered.
struct CompareSettings {
    std::string reference{kAnyTraceFile};
    std::string other{kAnyTraceFile};
    int alignment = kAlignAtTrigger;
    int mode = kWholeTraceMode;
    std::uint16_t lines = 16;
    bool ignore_data = false;
    bool ignore_times = false;
};

CompareSettings settings;

/// The lists that already show the two traces.
struct OpenLists {
    Window* reference = nullptr;
    Window* other = nullptr;
};

OpenLists find_open_lists()
{
    // Without a chosen file, the first open list that does not show the reference will do as the
    // other trace.
    const bool any_other = settings.other.empty() || settings.other == kAnyTraceFile;
    OpenLists lists;
    for (Window* window : WND_List()) {
        if (kind_of(window) != WindowKind::List)
            continue;
        // Every list of the reference file is the reference, so that it is never compared with itself.
        const std::string& source = hub_of(window)->trace->name;
        // Example: the reference is a.trc, no other file is chosen, and lists of a.trc, a.trc and
        // b.trc are open in this order. The first becomes the reference, the second is passed over
        // in this branch, and b.trc becomes the other.
        if (source == settings.reference) {
            if (!lists.reference)
                lists.reference = window;
        } else if (!lists.other && (any_other || source == settings.other))
            lists.other = window;
    }
    return lists;
}

/// Why the traces cannot be compared; empty when they can.
std::string_view trccomp_validation()
{
    // A trace that is already in a list passes without its file being opened. The other file is
    // tested first, so its message wins when both are missing. The returned text is a literal and
    // stays valid.
    const OpenLists lists = find_open_lists();
    if (!lists.other && !open_file(settings.other, "rb"))
        return "No valid file to compare!";
    if (!lists.reference && !open_file(settings.reference, "rb"))
        return "No valid reference file!";
    return {};
}

/// Brings a trace's list to the front, after opening one if there is none.
Msg bring_up_list(Window*& list, const std::string& path)
{
    // list is both input and output: an open window is only brought forward and path is ignored,
    // while null is replaced by the window created here.
    if (list) {
        WND_Select(*list);
        if (WND_GetState(*list) == WindowState::Iconic)
            restore_window(*list);
        return Msg::None;
    }
    auto hub = windowhub_create();
    const WindowHub* const record = hub.get();
    hub->trace->name = path;
    if (const Msg error = load_trace_info(*hub); error != Msg::None)
        return error;
    hub->kind = WindowKind::List;
    const Msg result = listdlog_create(std::move(hub));
    // The record now belongs to the window, so the pointer kept from before the move is used to
    // look the window up.
    list = window_of(record);
    return result;
}

// The value 1 puts the cursor on the reference sample; other choices go to the first sample of the
// trace.
Msg align(Window& list)
{
    const TraceInfo& trace = *hub_of(list)->trace;
    return list_jump(list, settings.alignment == kAlignAtTrigger ? reference_sample(trace) : trace.first);
}

void do_compare()
{
    OpenLists lists = find_open_lists();
    if (show_failure(bring_up_list(lists.reference, settings.reference)) ||
        show_failure(bring_up_list(lists.other, settings.other)))
        return;
    // A window may be lacking even though no error was returned, and align() dereferences both
    // records, so they are tested here.
    if (!hub_of(lists.reference) || !hub_of(lists.other))
        return dlog_singlebutton("Error",
                                 "An error occurred during trace \ncompare, the command will be terminated!",
                                 "OK", BoxIcon::Warning);
    dlogs_tile(false);
    EVNT_FlushAll();
    // The reference is aligned second, and only if the other list's jump succeeded. The note
    // appears when both jumps have worked.
    if (!show_failure(align(*lists.other)) && !show_failure(align(*lists.reference)))
        dlog_singlebutton("Note!", "Comparing the traces!", "OK", BoxIcon::Warning);
}

void show_file(Window& dialog, int item, const std::string& path)
{
    // Falls back to the whole path if no file name can be taken from it.
    DLG_SetText(dialog, item, display_text(get_filename(path).value_or(path)));
}

/// Cancel leaves the path empty.
void choose_file(Window& dialog, int item, std::string_view title, std::string& path)
{
    // The pattern is not offered as a file name; the request then starts with an empty one.
    FileRequest request{.title = std::string(title),
                        .filters = {{"Trace File (*.trc)", std::string(kAnyTraceFile)}},
                        .file_name = path == kAnyTraceFile ? "" : path};
    path = fileopendlog_create(request) ? full_path(request.file_name) : "";
    show_file(dialog, item, path);
}

/// Lets the user change the settings, and tells whether to compare now.
bool edit_settings()
{
    // The dialog works on a copy, so leaving it by another way than Compare or KeepSettings also
    // drops files picked in the meantime.
    CompareSettings edited = settings;
    Dialog dialog(kCompareDialog);
    show_file(dialog, ReferenceButton, edited.reference);
    show_file(dialog, OtherButton, edited.other);
    set_combo_value(dialog, kAlignmentMenu, AlignmentChoice, edited.alignment);
    set_combo_value(dialog, kModeMenu, ModeChoice, edited.mode);
    set_editbox_value(dialog, LinesField, 0, edited.lines);
    DLG_SetChecked(dialog, IgnoreDataBox, edited.ignore_data);
    DLG_SetChecked(dialog, IgnoreTimesBox, edited.ignore_times);

    int item = dialog.run();
    // The two file buttons bring up a file request and then return to the same dialog; another
    // item ends the loop.
    for (; item == ReferenceButton || item == OtherButton; item = dialog.run()) {
        if (item == ReferenceButton)
            choose_file(dialog, item, "Reference File", edited.reference);
        else
            choose_file(dialog, item, "File", edited.other);
    }
    if (item != Compare && item != KeepSettings)
        return false;

    edited.alignment = get_combo_value(dialog, kAlignmentMenu, AlignmentChoice);
    edited.mode = get_combo_value(dialog, kModeMenu, ModeChoice);
    edited.lines = static_cast<std::uint16_t>(get_editbox_value(dialog, LinesField, Radix::Decimal));
    edited.ignore_data = DLG_IsChecked(dialog, IgnoreDataBox);
    edited.ignore_times = DLG_IsChecked(dialog, IgnoreTimesBox);
    settings = edited;
    // KeepSettings stores the values as Compare does, but returns false, so trccomp_fnc() stops
    // without comparing.
    return item == Compare;
}

} // namespace

void trccomp_fnc(const MenuCall& call)
{
    // A repeat whose traces are no longer to be had falls back to the dialog, just like the
    // ordinary command.
    const bool repeats = call.item == kCompareAgainItem && trccomp_validation().empty();
    if (!repeats && !edit_settings())
        return;
    // Validated again because the dialog may have changed the paths since the first test.
    if (const std::string_view obstacle = trccomp_validation(); !obstacle.empty())
        dlog_singlebutton("Error", obstacle, "OK", BoxIcon::Warning);
    else
        do_compare();
}

// Ctrl with a letter moves the focus to a control, and for the two choices also opens the menu.
// Such a key returns 0 and does not reach DLG_StdFilter().
int trccompdlog_filterproc(Window& dialog, Event& event)
{
    constexpr std::pair<char, Item> kCtrlKeys[] = {
        {'D', IgnoreDataBox},   {'F', OtherButton},     {'M', ModeChoice},     {'N', LinesField},
        {'R', ReferenceButton}, {'S', AlignmentChoice}, {'T', IgnoreTimesBox},
    };
    for (const auto& [letter, item] : kCtrlKeys) {
        if (event.ctrl && event.is_key_down(static_cast<Key>(letter))) {
            DLG_SetFocus(dialog, item);
            if (item == AlignmentChoice || item == ModeChoice)
                invoke_combomenu(dialog, item, item == ModeChoice ? kModeMenu : kAlignmentMenu, item);
            return 0;
        }
    }
    return DLG_StdFilter(dialog, event);
}

void trccomp_itemproc(const MenuCall& call)
{
    // The call made while the menu is opening carries no choice, so it must not alter the field.
    if (call.window && !call.opening())
        set_combo_value(*call.window, call.menu, call.menu == kAlignmentMenu ? AlignmentChoice : ModeChoice,
                        call.item);
}

} // namespace tracova
