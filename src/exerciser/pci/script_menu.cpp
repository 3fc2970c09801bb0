/*
 * Loads, plays and records a console's scripts from its menu. The handlers share state in the
 * console's record: run_script names the file to play, playing_script has a value while one plays,
 * and a non-empty record_script means that recording is on. Loading and recording both choose
 * their file through choose_script, each passing the other's name so that the two stay different.
 * scriptmenu_itemproc derives from the same state which items can be used.
 */
#include "exerciser/pci/script_menu.h"

#include "exerciser/console/feeder.h"
#include "exerciser/pci/console_host.h"
#include "platform/system/files.h"
#include "platform/system/text.h"
#include "platform/toolkit/desktop.h"
#include "platform/toolkit/menus.h"
#include "shell/dialogs/dialog.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr DialogId kLoopCountDialog{2084};
constexpr DialogId kCommentDialog{2085};
enum DialogItem { Field = 2, Ok };

// The values are the menu's item numbers. Number 5 is left out, so Record to StopRecording are 6
// to 9.
enum ScriptItem { Load = 1, Run, RunLoop, Stop, Record = 6, Pause, Comment, StopRecording };

constexpr ConsoleFileType kScriptFiles{"Script File", "scr"};
// With the "# " put in front, a recorded comment is at most 99 characters long.
constexpr std::size_t kLongestComment = 97;

/// Recording empties its file, so it must never be the one that is played.
std::optional<std::string> choose_script(const ConsoleHost& host, std::string_view title, FileUse use,
                                         const std::string& other_script)
{
    // Ends with a name that differs from the other script's, or with nothing when the file choice
    // is cancelled or the user declines another try.
    for (;;) {
        auto name = choose_console_file(title, kScriptFiles, use);
        if (!name || !is_same_file(*name, other_script))
            return name;
        if (!host.ask(
                "Error",
                "The record and run script files must be different.\nDo you want to select another filename?",
                "Yes", "No"))
            return std::nullopt;
    }
}

// Returns the field's text even when it is empty, and nothing unless the dialog was closed with
// Ok, so callers can tell an empty entry from Cancel.
std::optional<std::string> ask_for_text(DialogId id, std::string_view proposal)
{
    Dialog dialog(id);
    DLG_SetText(dialog, Field, proposal);
    DLG_SetFocus(dialog, Field);
    return dialog.run() == Ok ? std::optional(DLG_GetText(dialog, Field)) : std::nullopt;
}

} // namespace

void scriptmenu_itemproc(const MenuCall& call)
{
    with_console(call, [&](const Console& console) {
        const ConsoleRecord& record = console.record;
        const bool recording = !record.record_script.empty();
        MENU_SetItemEnable(call.menu, Load, !record.playing_script);
        MENU_SetItemEnable(call.menu, Run, can_start_script(record));
        MENU_SetItemEnable(call.menu, RunLoop, can_start_script(record));
        MENU_SetItemEnable(call.menu, Stop, record.playing_script.has_value());
        MENU_SetItemEnable(call.menu, Record, !recording);
        for (const int item : {Pause, Comment, StopRecording})
            MENU_SetItemEnable(call.menu, item, recording);
    });
}

void drivescriptload_fnc(const MenuCall& call)
{
    with_console(call, [](const Console& console) {
        if (const auto name =
                choose_script(console.host, "Load Script", FileUse::Open, console.record.record_script)) {
            // Comes after the choice, so that cancelling the file dialog changes neither the
            // playback nor the loaded name.
            stop_script(console.record);
            console.record.run_script = *name;
        }
    });
}

void drivescriptrun_fnc(const MenuCall& call)
{
    with_console(call, [](const Console& console) {
        if (can_start_script(console.record))
            start_script(console, 1);
    });
}

void drivescriptrunloop_fnc(const MenuCall& call)
{
    with_console(call, [](const Console& console) {
        // A reference into the record: the count accepted below becomes the proposal the next time
        // this console asks.
        std::int32_t& count = console.record.loop_count;
        const auto typed = can_start_script(console.record)
                               ? ask_for_text(kLoopCountDialog, std::to_string(count))
                               : std::nullopt;
        if (!typed)
            return;
        // Text without a number counts as 0. The clamp works on long long before the value is
        // narrowed, so 3000000000 becomes 2147483647 instead of wrapping to a negative count.
        count = static_cast<std::int32_t>(
            std::clamp<long long>(leading_number(*typed).value_or(0), INT32_MIN, INT32_MAX));
        start_script(console, count);
    });
}

void drivescriptstop_fnc(const MenuCall& call)
{
    with_console(call, [](const Console& console) {
        if (console.record.playing_script &&
            console.host.ask("Stop Script", "Do you want to stop the running script? ", "Yes", "No"))
            stop_script(console.record);
    });
}

void drivescriptrecord_fnc(const MenuCall& call)
{
    with_console(call, [](const Console& console) {
        const auto name =
            choose_script(console.host, "Record Script as", FileUse::Create, console.record.run_script);
        // The file is emptied first, and its name is stored only if that worked. A file that
        // cannot be written therefore never turns recording on.
        if (name && replace_file(*name, ""))
            console.record.record_script = *name;
        else if (name)
            console.host.report(Msg::CannotOpenFile);
    });
}

void drivescriptpause_fnc(const MenuCall& call)
{
    with_console(call, [](const Console& console) { record_line(console, "pause"); });
}

void drivescriptcomment_fnc(const MenuCall& call)
{
    static std::string comment = "My comment";
    with_console(call, [](const Console& console) {
        const auto typed = ask_for_text(kCommentDialog, comment);
        // An empty comment is reported and records nothing, and the proposal for the next time
        // stays as it was.
        if (typed && typed->empty()) {
            console.host.report(Msg::BadValue);
        } else if (typed) {
            comment = "# " + typed->substr(0, kLongestComment);
            record_line(console, comment);
        }
    });
}

void drivescriptstoprecord_fnc(const MenuCall& call)
{
    with_console(call, [](const Console& console) {
        // Clearing the name is all it takes to stop, since recording is on exactly while there is
        // one. The recorded file keeps its content.
        if (!console.record.record_script.empty() &&
            console.host.ask("Stop Recording", "Do you want to stop recording commands? ", "Yes", "No"))
            console.record.record_script.clear();
    });
}

int scriptloopdlog_filterproc(Window& dialog, Event& event)
{
    return link_polling_filter(dialog, event);
}

int scriptcommentdlog_filterproc(Window& dialog, Event& event)
{
    // Swallows characters above '~' with a beep. The cast is needed where char is signed: code
    // 0xE9 would be negative there and slip through the comparison.
    if (event.kind == EventKind::KeyDown && static_cast<unsigned char>(event.character) > '~') {
        WX_Beep();
        return 0;
    }
    return link_polling_filter(dialog, event);
}

} // namespace tracova
