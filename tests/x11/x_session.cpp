/*
 * Gives a test a private screen with the program on it, and works it from outside with faked keys
 * and pointer moves. The constructor starts the X server, then the window manager and the
 * simulated tracer, and each step ends only once the thing started has proved ready; launch() then
 * starts the program, and start() goes on to the current setup. What the screen shows is learnt
 * from the X window tree and from pixels grabbed from the root window, not from the program's own
 * state. The input calls return before the program has reacted, so a test follows them with
 * wait_until(), which repeats a look until it succeeds or time runs out.
 */
#include "x11/x_session.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace tracova::x11 {
namespace {

namespace fs = std::filesystem;

// Both the server's screen and the limits in grab() come from these two, so they change together.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
// The pause between two looks in wait_until(), and between two checks on a process that is ending.
constexpr milliseconds kPollInterval{20};
constexpr milliseconds kStartPatience{30000};
/// As long as a hand rests on a title before it clicks.
constexpr milliseconds kHandPause{500};
/// A process that ignores the request to end is killed after this.
constexpr milliseconds kEndPatience{3000};

/// The band of the menu bar, from the top of the program's window, where the titles' letters lie.
constexpr int kBarTextTop = 2;
// Rows 2 to 21 of the window; the toolbar's band begins at row 22, so no row is read for both.
constexpr int kBarTextHeight = 20;
/// Letters of one title lie closer together than this; titles lie farther apart.
constexpr int kTitleGap = 7;
/// The band of the toolbar, from the top of the program's window, where the buttons' icons lie.
constexpr int kToolbarTop = 22;
constexpr int kToolbarHeight = 26;
/// Parts of one icon, such as the bars of a chart, lie closer together than this; buttons farther apart.
constexpr int kButtonGap = 5;
/// A separator between groups of buttons is a line narrower than this.
constexpr int kLeastIconWidth = 4;
/// A pop-up menu is larger than this each way; a stray one-pixel window is not.
constexpr int kLeastMenuSide = 30;
// A pixel is dark when all three channels are below this: 0x6D6D6D (109 each) is dark, 0x6E6E6E is
// not, and neither is a strong blue such as 0x2D78C4, whose blue is 196.
constexpr int kDarkChannel = 110;
// Channels that differ by less than this count as the same colour, in pixels_like() as in
// toolbar_buttons().
constexpr int kColourSlack = 24;
/// A window that shows text or lines has this many dark pixels at least, and a black one far more.
constexpr int kLeastDrawnPixels = 20;
constexpr int kMostDrawnPercent = 40;
/// Of a firmware image: any will do, for the simulator runs none.
constexpr std::size_t kImageSize = 3000;

Display* as_display(void* display)
{
    return static_cast<Display*>(display);
}

/// The places of the channels in a pixel.
enum Shift { kRed = 16, kGreen = 8, kBlue = 0 };
constexpr Shift kChannels[] = {kRed, kGreen, kBlue};
constexpr std::uint32_t kChannelMask = 0xFF;
constexpr std::uint32_t kPixelMask = 0xFFFFFF;

// Signed, so that two channels can be subtracted either way round before std::abs. Of 0x2D78C4,
// kGreen gives 0x78, which is 120.
int channel(std::uint32_t pixel, Shift shift)
{
    return static_cast<int>((pixel >> shift) & kChannelMask);
}

bool is_dark(std::uint32_t pixel)
{
    return std::ranges::all_of(kChannels,
                               [pixel](Shift shift) { return channel(pixel, shift) < kDarkChannel; });
}

// Asks for at most one unit of the value, of whatever type, since only its presence matters. If
// the window has gone, the call fails, count keeps its 0 and the answer is no.
bool has_property(Display* display, ::Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, window, property, 0, 1, False, AnyPropertyType, &type, &format, &count,
                       &after, &data);
    if (data)
        XFree(data);
    return count > 0;
}

// Gives "1280x1024x24". At a depth of 24 bits each channel has the eight bits that Shift and
// kChannelMask expect.
std::string screen_size()
{
    return std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
}

/// Windows vanish between a look and the next question; such questions just fail.
int ignore_errors(Display*, XErrorEvent*)
{
    // Xlib's own handler would end the whole test process. With this one the failed call returns
    // zero or leaves its outputs as they were, which is why callers set those beforehand and check
    // the result.
    return 0;
}

// The pointers lead into the given strings, which must outlive the result and stay unchanged
// meanwhile. The null at the end marks the end of the array for posix_spawnp.
std::vector<char*> c_strings(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Our variables first: of two with one name, the first counts.
std::vector<std::string> environment_with(std::vector<std::string> variables)
{
    for (char** variable = environ; *variable; ++variable)
        variables.emplace_back(*variable);
    return variables;
}

// Reads byte by byte, so that nothing beyond the newline is taken from the pipe. The end of the
// pipe ends the line too, so the result may be empty or lack its newline; only running out of time
// throws.
std::string read_line(int descriptor, milliseconds limit)
{
    std::string line;
    const auto end = Clock::now() + limit;
    char byte = 0;
    while (Clock::now() < end) {
        pollfd readable{descriptor, POLLIN, 0};
        const auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now());
        // Time may run out between the loop's check and the subtraction, and poll takes a negative
        // timeout as a wait without end, hence the floor of 0.
        if (poll(&readable, 1, static_cast<int>(std::max(left.count(), 0L))) <= 0)
            break;
        if (read(descriptor, &byte, 1) != 1 || byte == '\n')
            return line;
        line += byte;
    }
    throw std::runtime_error("No line came in time, after: " + line);
}

// The directory of the running test's executable, whatever the working directory is. The program
// and the simulator are started from there.
fs::path program_directory()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

} // namespace

int Picture::dark_pixels() const
{
    return static_cast<int>(std::ranges::count_if(pixels, is_dark));
}

// Counts over the whole picture, or over one row, which must lie within the picture. Each channel
// has to be near: for 0x0000A8, blue may run from 0x91 to 0xBF, and red and green up to 0x17.
int Picture::pixels_like(std::uint32_t colour, std::optional<int> row) const
{
    const auto first = pixels.begin() + (row ? *row * width : 0);
    const auto end = row ? first + width : pixels.end();
    return static_cast<int>(std::count_if(first, end, [colour](std::uint32_t pixel) {
        return std::ranges::all_of(kChannels, [&](Shift shift) {
            return std::abs(channel(pixel, shift) - channel(colour, shift)) < kColourSlack;
        });
    }));
}

// With kQuiet both output streams go to /dev/null; a descriptor of 0 or more becomes the child's
// standard output, while its error stream stays the test's. The lists are copied because
// posix_spawnp wants pointers to writable characters.
Child::Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
             int output)
{
    std::vector<std::string> argv = arguments;
    std::vector<std::string> envp = environment;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output == kQuiet) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    } else if (output >= 0) {
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    }
    // A name without a slash, such as openbox, is looked up in PATH. The pointer arrays are
    // temporaries that live until the call is over, which is long enough. Failure comes back as
    // the result, not through errno.
    const int error = posix_spawnp(&pid_, argv[0].c_str(), &actions, nullptr, c_strings(argv).data(),
                                   c_strings(envp).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("Cannot start " + arguments[0] + "; scripts/test installs what it needs");
}

// The source is left with 0, which the destructor takes for no process, so a process has one owner
// that ends it.
Child::Child(Child&& other) noexcept : pid_(std::exchange(other.pid_, 0)) {}

// The old process passes to the other object. In program_ = {} that is a temporary, whose
// destructor ends the process before the next statement runs.
Child& Child::operator=(Child&& other) noexcept
{
    std::swap(pid_, other.pid_);
    return *this;
}

Child::~Child()
{
    if (pid_ == 0)
        return;
    kill(pid_, SIGTERM);
    const auto end = Clock::now() + kEndPatience;
    // Gives 0 while the child still runs. Once it has ended, this call also collects it, so no
    // zombie is left; after SIGKILL the blocking call does the same.
    while (waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (Clock::now() > end) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

XSession::XSession(SessionOptions options) : options_(std::move(options))
{
    // mkdtemp writes the chosen letters over the six X's, so directory_ holds the real path
    // afterwards.
    directory_ = (fs::temp_directory_path() / "tracova-x11-XXXXXX").string();
    if (!mkdtemp(directory_.data()))
        throw std::runtime_error("Cannot make a scratch directory");
    fs::create_directories(directory_ + "/config/tracova");
    // Names the same device path that start_simulator() passes with --link. The stream is a
    // temporary, so the file is written and closed by the end of the statement.
    std::ofstream(directory_ + "/config/tracova/tqvacomm.ini")
        << "[PCCOMM]\nPORT=1\n\n[PORTS]\nCOM1=" << directory_ << "/line\n";
    // The images must not lie beside the real program, from where they could reach a real analyzer.
    if (!options_.images.empty()) {
        fs::create_directory(directory_ + "/program");
        for (const auto& entry : fs::directory_iterator(program_directory()))
            fs::create_symlink(entry.path(), directory_ + "/program/" + entry.path().filename().string());
        for (const std::string& image : options_.images)
            std::ofstream(directory_ + "/program/" + image) << std::string(kImageSize, 'F');
    }
    start_server();
    start_simulator();
}

XSession::~XSession()
{
    // The program goes first, while its tracer, window manager and screen still stand.
    program_ = {};
    simulator_ = {};
    window_manager_ = {};
    if (display_)
        XCloseDisplay(as_display(display_));
    // Only after the display is closed, for Xlib ends the process that finds its connection
    // broken.
    server_ = {};
    std::error_code ignored;
    // Last, since the children use the directory; the error code keeps a failure from throwing out
    // of the destructor.
    fs::remove_all(directory_, ignored);
}

void XSession::start_server()
{
    // The server chooses a free display and tells it, so that parallel runs do not meet.
    int told[2];
    if (pipe(told) != 0)
        throw std::runtime_error("No pipe");
    // The pipe's write end stays open in the child under the same number, for pipe() does not mark
    // it to be closed on exec; so the number can be passed as an argument.
    server_ = Child(
        {"Xvfb", "-displayfd", std::to_string(told[1]), "-screen", "0", screen_size(), "-nolisten", "tcp"},
        environment_with({}), Child::kQuiet);
    // Without the test's own copy closed, read_line() would not see the end of the pipe if the
    // server died, and would wait out its full limit.
    close(told[1]);
    const std::string number = read_line(told[0], kStartPatience);
    close(told[0]);
    display_name_ = ":" + number;
    display_ = XOpenDisplay(display_name_.c_str());
    if (!display_)
        throw std::runtime_error("Cannot open display " + display_name_);
    XSetErrorHandler(ignore_errors);

    window_manager_ = Child({"openbox"}, environment_with({"DISPLAY=" + display_name_}), Child::kQuiet);
    Display* display = as_display(display_);
    const ::Window root = DefaultRootWindow(display);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Atom managed_mark = XInternAtom(display, "WM_STATE", False);
    // It names itself before it takes windows, and a window mapped in between stays unmapped for good. It
    // is ready once it has taken one of ours, as it marks every window that it manages.
    const ::Window probe = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    // Maps the probe anew at each look, since an earlier request may have come too soon. XSync
    // makes the server handle the request before the mark is looked for.
    const auto takes_windows = [&] {
        XMapWindow(display, probe);
        XSync(display, False);
        return has_property(display, probe, managed_mark);
    };
    // The order matters: the probe may be mapped only after the manager has named itself. Each
    // wait has its own 30 seconds.
    const bool managed = wait_until([&] { return has_property(display, root, check); }, kStartPatience) &&
                         wait_until(takes_windows, kStartPatience);
    XDestroyWindow(display, probe);
    XSync(display, False);
    if (!managed)
        throw std::runtime_error("The window manager has not started");
}

void XSession::start_simulator()
{
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("No pipe");
    std::vector<std::string> arguments{(program_directory() / "tracova-sim").string(), "--board",
                                       options_.board, "--link", directory_ + "/line"};
    arguments.insert(arguments.end(), options_.simulator_options.begin(), options_.simulator_options.end());
    simulator_ = Child(arguments, environment_with({}), output[1]);
    // As with the server, this lets read_line() see the end if the simulator exits early.
    close(output[1]);
    // It prints a line once its device exists.
    read_line(output[0], kStartPatience);
    close(output[0]);
}

void XSession::launch()
{
    std::vector<std::string> variables{"DISPLAY=" + display_name_, "QT_QPA_PLATFORM=xcb",
                                       "XDG_CONFIG_HOME=" + directory_ + "/config",
                                       "XDG_RUNTIME_DIR=" + directory_};
    // The program is still started from its real directory; this variable points it to the scratch
    // one with the links and images.
    if (!options_.images.empty())
        variables.push_back("TRACOVA_PROGRAM_DIR=" + directory_ + "/program");
    program_ = Child({(program_directory() / "tracova").string()}, environment_with(variables));
    // Waits for the box to be drawn, not just mapped. It is left open, and the caller closes it
    // with Return.
    const bool about = wait_until(
        [&] {
            const auto box = find_window("About Tracova");
            return box && is_drawn(*box);
        },
        kStartPatience);
    if (!about)
        throw std::runtime_error("The About box has not come");
}

void XSession::start()
{
    launch();
    press("Return");
    // The current setup's bar has nine titles, the bar without a window five.
    constexpr std::size_t kSetupBarTitles = 9;
    // Both must hold, as the bar may be complete while the progress box still stands. A setup with
    // another count of titles, such as the exerciser's ten, needs launch() and a wait of its own.
    const bool opened = wait_until(
        [&] { return bar_titles().size() == kSetupBarTitles && !find_window("Percentage Completed"); },
        kStartPatience);
    if (!opened)
        throw std::runtime_error("The current setup has not opened");
}

std::optional<unsigned long> XSession::find_window(const std::string& title) const
{
    Display* display = as_display(display_);
    // The whole tree is searched because the window manager puts a program's windows inside frames
    // of its own. A window that is not viewable is skipped with all below it, as nothing inside it
    // can be seen.
    std::vector<::Window> pending{DefaultRootWindow(display)};
    while (!pending.empty()) {
        const ::Window window = pending.back();
        pending.pop_back();
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
            continue;
        char* name = nullptr;
        const bool named = XFetchName(display, window, &name) && name;
        const bool found = named && title == name;
        if (name)
            XFree(name);
        if (found)
            return window;
        ::Window root = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display, window, &root, &parent, &children, &count)) {
            // The server lists children from the bottom of the stack up, and the search takes them
            // from the back, so of siblings the topmost is looked at first. That decides which of
            // two windows with one title is found.
            pending.insert(pending.end(), children, children + count);
            if (children)
                XFree(children);
        }
    }
    return std::nullopt;
}

Box XSession::box_of(unsigned long window) const
{
    Display* display = as_display(display_);
    XWindowAttributes attributes{};
    int x = 0, y = 0;
    ::Window child = 0;
    // Gives the window's inside, without the manager's frame, in screen coordinates. For a window
    // that has gone the box is empty, grab() then gives an empty picture, and is_drawn() says no.
    if (!XGetWindowAttributes(display, window, &attributes) ||
        !XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child))
        return {};
    return {x, y, attributes.width, attributes.height};
}

Picture XSession::grab(const Box& box) const
{
    Display* display = as_display(display_);
    // XGetImage fails for an area that reaches off the screen, so the box is cut to it: x 1200
    // with width 200 becomes 80 columns. The picture may thus be smaller than the box. It shows
    // what is on the screen, including windows that lie over the one meant.
    const int left = std::clamp(box.x, 0, kScreenWidth);
    const int top = std::clamp(box.y, 0, kScreenHeight);
    const int width = std::clamp(box.x + box.width, 0, kScreenWidth) - left;
    const int height = std::clamp(box.y + box.height, 0, kScreenHeight) - top;
    if (width <= 0 || height <= 0)
        return {};
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), left, top, width, height, AllPlanes, ZPixmap);
    if (!image)
        return {};
    Picture picture{width, height, {}};
    picture.pixels.reserve(static_cast<std::size_t>(width * height));
    // Row by row from the top, so pixel x of row y has the index y * width + x, on which the scans
    // below and pixels_like() rely.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & kPixelMask);
    XDestroyImage(image);
    return picture;
}

std::vector<Box> XSession::bar_titles() const
{
    const auto desktop = find_window("Tracova");
    if (!desktop)
        return {};
    const Box window = box_of(*desktop);
    const Box band{window.x, window.y + kBarTextTop, window.width, kBarTextHeight};
    const Picture picture = grab(band);
    std::vector<Box> titles;
    // Starts as a full gap, so that the first letter opens a title. With dark columns 10 to 12, 16
    // and 24, column 16 follows a gap of 3 and widens the first title to 7, while 24 follows a gap
    // of 7 and opens the second.
    int gap = kTitleGap;
    for (int x = 0; x < picture.width; ++x) {
        bool letter = false;
        for (int y = 0; y < picture.height && !letter; ++y)
            letter = is_dark(picture.pixels[static_cast<std::size_t>(y * picture.width + x)]);
        if (letter && gap >= kTitleGap)
            titles.push_back({band.x + x, band.y, 1, band.height});
        else if (letter)
            titles.back().width = band.x + x - titles.back().x + 1;
        gap = letter ? 0 : gap + 1;
    }
    return titles;
}

std::vector<Box> XSession::toolbar_buttons() const
{
    const auto desktop = find_window("Tracova");
    if (!desktop)
        return {};
    const Box window = box_of(*desktop);
    const Box band{window.x, window.y + kToolbarTop, window.width, kToolbarHeight};
    const Picture picture = grab(band);
    // The toolbar shades from top to bottom: each row's own colour is the one most of the row has.
    std::vector<std::uint32_t> shade;
    for (int y = 0; y < picture.height; ++y) {
        const auto row = picture.pixels.begin() + y * picture.width;
        std::vector<std::uint32_t> sorted(row, row + picture.width);
        // Sorting brings equal colours together, so the longest run is the commonest colour: of A
        // A B A it becomes A A A B, with runs of 3 and 1.
        std::ranges::sort(sorted);
        std::uint32_t most = 0;
        std::ptrdiff_t most_count = 0;
        for (auto run = sorted.begin(); run != sorted.end();) {
            const auto end = std::ranges::upper_bound(run, sorted.end(), *run);
            if (end - run > most_count) {
                most = *run;
                most_count = end - run;
            }
            run = end;
        }
        shade.push_back(most);
    }
    const auto unlike = [](std::uint32_t pixel, std::uint32_t colour) {
        return std::ranges::any_of(kChannels, [&](Shift shift) {
            return std::abs(channel(pixel, shift) - channel(colour, shift)) >= kColourSlack;
        });
    };
    std::vector<Box> buttons;
    int gap = kButtonGap;
    for (int x = 0; x < picture.width; ++x) {
        bool icon = false;
        for (int y = 0; y < picture.height && !icon; ++y)
            icon = unlike(picture.pixels[static_cast<std::size_t>(y * picture.width + x)],
                          shade[static_cast<std::size_t>(y)]);
        if (icon && gap >= kButtonGap)
            buttons.push_back({band.x + x, band.y, 1, band.height});
        else if (icon)
            buttons.back().width = band.x + x - buttons.back().x + 1;
        gap = icon ? 0 : gap + 1;
    }
    // What is 1 to 3 columns wide is a separator. The tests count buttons from the left, so one
    // that stayed in would shift all the places after it.
    std::erase_if(buttons, [](const Box& button) { return button.width < kLeastIconWidth; });
    return buttons;
}

bool XSession::menu_is_open() const
{
    Display* display = as_display(display_);
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return false;
    bool open = false;
    for (unsigned i = 0; i < count && !open; ++i) {
        XWindowAttributes attributes{};
        // The window manager leaves override-redirect windows unframed, so a pop-up is a direct
        // child of the root and no deeper search is needed. A large enough sheet from cover() has
        // the same marks, so it counts as a menu until uncover().
        open = XGetWindowAttributes(display, children[i], &attributes) && attributes.override_redirect &&
               attributes.map_state == IsViewable && attributes.width > kLeastMenuSide &&
               attributes.height > kLeastMenuSide;
    }
    if (children)
        XFree(children);
    return open;
}

bool XSession::is_drawn(unsigned long window) const
{
    const Picture picture = grab(box_of(window));
    const int dark = picture.dark_pixels();
    // For a window of 200 by 100 the dark pixels must number 20 to 8000. An empty picture has none
    // and fails the first test.
    return dark >= kLeastDrawnPixels && dark * 100 <= picture.width * picture.height * kMostDrawnPercent;
}

void XSession::move_to(int x, int y)
{
    XTestFakeMotionEvent(as_display(display_), -1, x, y, CurrentTime);
    XSync(as_display(display_), False);
}

void XSession::rest_on(const Box& box)
{
    move_to(box.centre_x(), box.centre_y());
    std::this_thread::sleep_for(kHandPause);
}

void XSession::click()
{
    // Clicks wherever the pointer is, so move_to() or rest_on() comes first.
    XTestFakeButtonEvent(as_display(display_), Button1, True, CurrentTime);
    XTestFakeButtonEvent(as_display(display_), Button1, False, CurrentTime);
    XSync(as_display(display_), False);
}

void XSession::press(const std::string& keys)
{
    Display* display = as_display(display_);
    std::vector<KeyCode> codes;
    std::istringstream names(keys);
    for (std::string name; std::getline(names, name, '+');) {
        // A keysym leads to its key without Shift, so "A" presses the same key as "a"; a capital
        // needs "Shift_L+a". All names are resolved before the first key goes down, so a throw
        // here leaves none held.
        const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(name.c_str()));
        if (code == 0)
            throw std::runtime_error("No key " + name);
        codes.push_back(code);
    }
    for (const KeyCode code : codes)
        XTestFakeKeyEvent(display, code, True, CurrentTime);
    // Released in reverse, so that a modifier is held around the key: for "Alt_L+u", Alt goes
    // down, u down, u up, Alt up.
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        XTestFakeKeyEvent(display, *code, False, CurrentTime);
    XSync(display, False);
}

// For letters and digits, whose key names are the characters themselves. Others have names of
// their own, such as "space", and go to press().
void XSession::type(const std::string& text)
{
    for (const char character : text)
        press(std::string(1, character));
}

void XSession::reset_tracer()
{
    // Only sends the signal, without waiting for the simulator to act on it.
    kill(simulator_.pid(), SIGUSR1);
}

unsigned long XSession::cover(const Box& box, std::uint32_t colour)
{
    Display* display = as_display(display_);
    const ::Window sheet = XCreateSimpleWindow(display, DefaultRootWindow(display), box.x, box.y,
                                               static_cast<unsigned>(box.width),
                                               static_cast<unsigned>(box.height), 0, colour, colour);
    // Placed where it is asked, and without a frame.
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    // Must come before the mapping, for that is when the window manager would take the window
    // over.
    XChangeWindowAttributes(display, sheet, CWOverrideRedirect, &attributes);
    XMapRaised(display, sheet);
    XSync(display, False);
    // Every pixel must have the colour, so the box has to lie wholly on the screen: grab() cuts
    // off the rest, and the count would fall short. The server paints the background itself, so
    // the sheet needs no drawing code.
    if (!wait_until([&] { return grab(box).pixels_like(colour) == box.width * box.height; }))
        throw std::runtime_error("The covering window does not show");
    return sheet;
}

void XSession::uncover(unsigned long sheet)
{
    XDestroyWindow(as_display(display_), sheet);
    XSync(as_display(display_), False);
}

bool XSession::answers_ping(unsigned long window, milliseconds limit)
{
    Display* display = as_display(display_);
    const ::Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    // The answer goes to the root window, where the window manager listens.
    XSelectInput(display, root, StructureNotifyMask);
    // Each ping has its own number, so a late answer to an earlier one is not taken for this
    // one's.
    static long stamp = 0;
    XEvent asked{};
    asked.xclient.type = ClientMessage;
    asked.xclient.window = window;
    asked.xclient.message_type = protocols;
    asked.xclient.format = 32;
    asked.xclient.data.l[0] = static_cast<long>(ping);
    asked.xclient.data.l[1] = ++stamp;
    asked.xclient.data.l[2] = static_cast<long>(window);
    // With an empty event mask the message goes straight to the client that created the window,
    // here the program.
    XSendEvent(display, window, False, NoEventMask, &asked);
    XSync(display, False);
    const bool answered = wait_until(
        [&] {
            XEvent event{};
            // Takes all client messages waiting for the root window and drops those that do not
            // match in protocol, number and window.
            while (XCheckTypedWindowEvent(display, root, ClientMessage, &event)) {
                const XClientMessageEvent& answer = event.xclient;
                if (answer.message_type == protocols && answer.data.l[0] == static_cast<long>(ping) &&
                    answer.data.l[1] == stamp && answer.data.l[2] == static_cast<long>(window))
                    return true;
            }
            return false;
        },
        limit);
    // Otherwise events of the root window would go on gathering in the queue after the ping.
    XSelectInput(display, root, NoEventMask);
    return answered;
}

// Looks before it checks the time, so the condition is tried at least once and one that already
// holds returns without a pause. The limit does not interrupt a look, so a slow one can overrun
// it.
bool XSession::wait_until(const std::function<bool()>& done, milliseconds limit) const
{
    const auto end = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

} // namespace tracova::x11
