#pragma once

// Drives the real program, off screen and on fresh settings, with real key and mouse events:
//
//     App app("vme");
//     app.choose({"Trace", "Run"});
//     app.wait_for_window("Trace on Tracer");
//     app.press("Ctrl+PgDown");
//     EXPECT_EQ(app.cell(2, 1, 1), ...);
//
// A step is taken only when the program has used up its input and is waiting for more. An action waits
// until its target is there and enabled. What does not happen in time fails the test, with a picture.
// "The window" is the front dialog, or else the front document window.

#include "platform/toolkit/geometry.h"
#include "rig/channel.h"
#include "support/scratch.h"
#include "support/simulated_tracer.h"

#include <functional>
#include <memory>
#include <stdexcept>

namespace tracova {

struct Launch {
    /// A board of the simulator; without one the program is off line.
    std::string board;
    sim::Options options;
    /// 2 is a screen of 200 %.
    int scale = 1;
    /// Otherwise the test prepares files or the tracer first, and then calls `start`.
    bool start = true;
    /// Variables for the program, as "NAME=value".
    Words environment;
};

/// An entry of a menu or the toolbar.
struct Entry {
    std::string text;
    bool enabled = false;
    bool checked = false;
    bool has_submenu = false;
};

struct CellLook {
    Colour paper = 0;
    Colour ink = 0;
};

/// How to click: "" is plain, else any of "Ctrl", "Shift", "right" and "double", joined with '+'.
using ClickStyle = std::string;

/// Thrown by the step that finds the program gone.
struct ProgramEnded : std::runtime_error {
    ProgramEnded(const std::string& report, int exit_status) : runtime_error(report), status(exit_status) {}

    int status; ///< -1 when a signal has ended it.
};

class App {
public:
    explicit App(const Launch& launch = {});
    explicit App(const std::string& board) : App(Launch{.board = board}) {}

    /// Fails the test if the program has crashed.
    ~App();

    SimulatedTracer& tracer() { return *tracer_; }
    int process() const { return process_; }

    /// The program's working directory; its settings lie in "config/tracova/".
    const Scratch& files() const { return scratch_; }

    /// Starts the program and waits for its About box.
    void launch();
    /// Launches it and closes that box. With a board, waits for the first setup window.
    void start();
    /// File > Exit, confirmed; the process must end well.
    void exit();
    /// Waits for the process to end, and gives its exit status.
    int wait_for_end();
    void kill();
    int process_id() const { return process_; }

    /// Keys as menus spell them: "Return", "Esc", "Shift+Tab", "Ctrl+PgUp", "F5", "Del", "Ins", "Space".
    void press(const std::string& key, int times = 1);
    void type(const std::string& text);

    /// Clicks through the menu bar. A text may leave out the mnemonic, the dots and the key.
    void choose(const Words& path);
    /// Clicks an entry of the pop-up menu that is open.
    void choose_in_pop_up(const std::string& text);
    /// The entries of the bar, or of a menu as it shows when it is opened; separators are left out.
    std::vector<Entry> menu(const Words& path = {});
    std::vector<Entry> pop_up_entries();
    /// One entry of a menu; the last word names it.
    Entry menu_entry(const Words& path);

    /// Toolbar buttons go by the names of their pictures, such as "run".
    void click_tool(const std::string& name);
    void hover_tool(const std::string& name);
    std::string tool_tip(const std::string& name);
    std::vector<Entry> tools();
    /// One without text when the toolbar does not show it.
    Entry tool(const std::string& name);

    /// Clicks the button, check box or radio button with this text.
    void click(const std::string& text);
    void click_item(int item, const ClickStyle& style = {});
    void click_cell(int item, int column, int row, const ClickStyle& style = {});
    /// Clicks the first place where a text view shows this text.
    void click_text(int item, const std::string& text, const ClickStyle& style = {});
    void click_at(Point where, const ClickStyle& style = {});
    void click_status(int line, int field, const ClickStyle& style = {});
    void drag(Point from, Point to, const ClickStyle& style = {});
    /// Turns the wheel over an item; positive notches scroll down.
    void wheel(int item, int notches);
    /// Replaces the text of an edit field by typing.
    void fill(int item, const std::string& text);
    /// Picks an entry of a choice or a pick list by its text.
    void pick(int item, const std::string& entry, const ClickStyle& style = {});
    /// Answers the Open or Save As dialog, first choosing the file type whose description has `type` in it.
    void choose_file(const std::string& path, const std::string& type = {});
    /// The folder that the open file dialog shows.
    std::string file_folder();
    /// A column of the file dialog's list: its width and the width that its widest text asks for, then
    /// the text of each row.
    Words file_column(const std::string& title);

    /// Clicks the title bar of the document window that has this in its title.
    void activate(const std::string& title);
    /// Uses the window's close box.
    void close_window();
    void resize_window(Size client);
    /// "normal", "iconic" or "maximized".
    void set_window_state(const std::string& state);

    /// The titles of the visible document windows, front first.
    Words windows();
    /// The title of the front document window; empty when there is none.
    std::string front_window();
    /// The frame of the front document window on the desktop.
    Rect window_rect();
    std::string window_state();
    /// The title of the front dialog, a file dialog included; empty when there is none.
    std::string dialog();
    /// All texts of the front dialog, a line each.
    std::string dialog_text();

    std::string text(int item);
    std::string selected_text(int item);
    bool checked(int item);
    bool enabled(int item);
    bool visible(int item);
    int focus();
    int scroll_value(int item);
    Rect rect(int item);
    /// The entries of a pick list.
    Words entries(int item);

    std::string cell(int item, int column, int row);
    bool cell_selected(int item, int column, int row);
    /// The texts of a row or a column of a list, without the blanks around them.
    Words row(int item, int row);
    Words column(int item, int column);
    /// The number of the first column of a header list whose title ends with this text.
    int column_titled(int header, const std::string& title);
    Rect visible_cells(int item);

    std::string status(int line = 1, int field = 1);
    /// Stands for how a field of the status bar looks: two looks are the same picture or not.
    std::string status_look(int line, int field);
    /// Where a field of the status bar lies on the desktop; empty when it does not show.
    Rect status_rect(int line, int field);
    /// The colour of a point of the window's own drawing.
    Colour pixel(Point where);
    /// How a cell of a list is painted: the colour of its paper, and that of its text.
    CellLook cell_look(int item, int column, int row);
    int beeps();
    bool shows_wait_cursor();
    /// The page that the help viewer shows and the heading it has marked, as "page#heading".
    std::string help();
    std::string clipboard();

    /// Saves the screen as build/<preset>/pictures/NAME.png and gives that path.
    std::string picture(const std::string& name);

    void wait_until(const std::function<bool()>& condition, const std::string& what = "a condition");
    /// These wait for a text that has the given one in it.
    void wait_for_window(const std::string& title);
    void wait_for_dialog(const std::string& title_or_text);
    void wait_for_status(const std::string& text, int line = 1, int field = 1);
    void wait_for_no_dialog();

    /// One request to the agent; see agent.cpp. Nothing when it is refused.
    std::optional<Words> try_ask(const Words& request);

private:
    Words ask(const Words& request);
    int reap();
    void click_on(const Words& target, const ClickStyle& style = {});
    void open_menus(const Words& path);
    [[noreturn]] void fail(const std::string& reason);

    Launch launch_;
    Scratch scratch_;
    std::unique_ptr<SimulatedTracer> tracer_;
    int process_ = 0;
    int socket_ = -1;
    std::string last_refusal_;
};

} // namespace tracova
