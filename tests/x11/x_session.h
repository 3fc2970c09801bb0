#pragma once

// The built program and the simulator on an X server of their own, with a window manager, driven by the
// X server's test extension as a hand drives them and read back from the screen:
//
//     XSession session({.board = "vme"});
//     session.start();
//     session.rest_on(session.bar_titles()[2]);
//     EXPECT_FALSE(session.menu_is_open());
//
// Every wait has a deadline and fails the test at its end; nothing is left running after a failure.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tracova::x11 {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int centre_x() const { return x + width / 2; }
    int centre_y() const { return y + height / 2; }
};

/// A picture read back from the screen, one 0xRRGGBB value a pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    /// Pixels of text and lines: every channel dark.
    int dark_pixels() const;
    /// Pixels of a colour, give or take a little in each channel; of one row, or of all.
    int pixels_like(std::uint32_t colour, std::optional<int> row = {}) const;
};

struct SessionOptions {
    std::string board = "vme";
    std::vector<std::string> simulator_options;
    /// Firmware images to put in the program's directory, by name.
    std::vector<std::string> images;
};

/// A child process, ended with the object.
class Child {
public:
    /// As `output`: what the child prints is dropped.
    static constexpr int kQuiet = -2;

    Child() = default;
    Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
          int output = -1);
    Child(Child&& other) noexcept;
    Child& operator=(Child&& other) noexcept;
    ~Child();

    int pid() const { return pid_; }

private:
    int pid_ = 0;
};

class XSession {
public:
    explicit XSession(SessionOptions options);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    /// Starts the program, closes the About box and waits until the current setup has opened.
    void start();

    /// Starts the program and gives way as soon as its About box stands.
    void launch();

    // What is on the screen

    /// The top-level window of the program or a dialog with that title, if one is on the screen.
    std::optional<unsigned long> find_window(const std::string& title) const;
    /// Where a window's contents lie on the screen.
    Box box_of(unsigned long window) const;
    Picture grab(const Box& box) const;
    /// The titles of the menu bar, left to right, found as runs of dark pixels.
    std::vector<Box> bar_titles() const;
    /// The buttons of the toolbar, left to right, found as runs of pixels unlike the toolbar's own.
    std::vector<Box> toolbar_buttons() const;
    /// Whether a menu, or any other pop-up, is open.
    bool menu_is_open() const;
    /// Whether a window shows more than its plain background: text, lines or a bar.
    bool is_drawn(unsigned long window) const;

    // What a hand does

    void move_to(int x, int y);
    /// Moves onto the middle of a box and waits there as a hand does, before it clicks.
    void rest_on(const Box& box);
    void click();
    /// Presses and releases keys, "Alt_L+u" holding the first while it presses the second.
    void press(const std::string& keys);
    void type(const std::string& text);

    /// Presses the simulated board's reset button.
    void reset_tracer();

    // What other programs do

    /// Puts a window of one colour over a part of the screen, and waits until it shows. Gives the window.
    unsigned long cover(const Box& box, std::uint32_t colour);
    void uncover(unsigned long sheet);
    /// Asks a window, as a desktop does, whether its program still responds; tells whether it answered.
    bool answers_ping(unsigned long window, milliseconds limit);

    /// Polls until `done` holds, for at most `limit`. Tells whether it held.
    bool wait_until(const std::function<bool()>& done, milliseconds limit = milliseconds(20000)) const;

private:
    void start_server();
    void start_simulator();

    SessionOptions options_;
    std::string directory_;
    std::string display_name_;
    void* display_ = nullptr;
    Child server_;
    Child window_manager_;
    Child simulator_;
    Child program_;
};

} // namespace tracova::x11
