#pragma once

// The desktop is the program's main window: menu bar, toolbar, document windows and status bar.

#include "platform/toolkit/canvas.h"
#include "platform/toolkit/windows.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tracova {

/// Starts the toolkit and makes the desktop, still hidden.
void WX_Start(int& argc, char** argv);

/// Destroys every window without calling its procedures.
void WX_Stop();

/// Destroys the windows that have been disposed of. Only the main loop may call it.
void WX_ReleaseClosedWindows();

/// Opens the resource file.
bool RSRC_OpenResourceFile(const std::string& path);

/// The text of a message number.
std::string ALRT_GetErrorMsg(int number);

/// A message box that needs no resource file.
void ALRT_Show(std::string_view text);

struct DesktopProcs {
    /// The user wants to close the desktop.
    void (*close)() = nullptr;
    /// The desktop has been moved or resized.
    void (*resize)() = nullptr;
    /// The user asks for the next document window; tells whether that is allowed.
    bool (*may_switch_window)() = nullptr;
};

void DESK_Show(std::string_view title, std::string_view icon, const DesktopProcs& procs);

/// The desktop on the screen when it is neither iconic nor maximized.
Rect DESK_GetRect();
void DESK_SetRect(Rect rect);
WindowState DESK_GetState();
void DESK_SetState(WindowState state);

/// The room for document windows.
Size DESK_ClientSize();

/// The height of a document window's title bar.
int DESK_CaptionHeight();

enum class Arrangement { Cascade, TileHorizontally, TileVertically, Icons };
void DESK_Arrange(Arrangement arrangement);

/// The screen.
Rect WX_deskRect();

void WX_Beep();

enum class Cursor { Normal = 0, Wait = 7 };
void WX_SetCursor(Cursor cursor);

/// The system's clipboard.
void SC_ToScrap(std::string_view text);
std::string SC_FromScrap();

struct ToolButton {
    /// The name of a picture; empty for a gap.
    std::string picture;
    /// What a tool tip and a screen reader say: what the status line says while the pointer rests on it.
    std::string label;
    bool enabled = true;
    bool down = false;

    bool operator==(const ToolButton&) const = default;
};

struct ToolbarProcs {
    void (*click)(int index) = nullptr;
    /// The pointer has come to rest on a button, or has left them.
    void (*hover)(std::optional<int> index) = nullptr;
};

void DESK_SetToolbar(const std::vector<ToolButton>& buttons, const ToolbarProcs& procs);

/// Whether the user is holding a toolbar button down.
bool DESK_ToolbarPressed();

struct StatusCell {
    int id = 0;
    std::string text;
    /// In characters.
    int width = 0;
    /// Takes the room that the other cells leave.
    bool stretches = false;
    bool enabled = true;
    bool has_led = false;
    bool led_at_right = false;
    Bitmap led;
};

using StatusClickProc = void (*)(int line, int id, bool double_click);

/// Sets one line of the status bar, counted from 1 at the bottom. A line without cells takes no room.
void DESK_SetStatusLine(int line, const std::vector<StatusCell>& cells, StatusClickProc click);

struct FileDialog {
    struct Filter {
        std::string description;
        /// Such as "*.trc;*.stp". Case is ignored.
        std::string patterns;
    };

    bool saving = false;
    std::string title;
    std::vector<Filter> filters;
    /// Counted from 0; the one preselected, and then the one chosen.
    int filter = 0;
    /// The name proposed, and then the path chosen.
    std::string path;
    /// Added, with a dot, to a name that has no extension.
    std::string default_extension;
};

/// Runs the Open or Save As dialog. False on Cancel.
bool WX_ChooseFile(FileDialog& request);

/// Opens the help viewer on a Markdown page, at the heading that starts with a keyword if there is one.
/// With `search` the caret is put into its search field.
void WX_ShowHelp(const std::string& page, std::string_view keyword = {}, bool search = false);

} // namespace tracova
