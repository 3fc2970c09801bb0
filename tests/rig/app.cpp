/*
 * Runs the program in a process of its own, on an offscreen display and with a scratch folder for
 * its settings, and steers it with requests sent as words over a socket pair. Most methods wrap
 * one request and go through ask(), which repeats a refused request until the patience runs out.
 * Below it, try_ask() tells a refusal from a program that has ended or hangs. launch() sets
 * process_ and socket_ and reap() clears them, so requests belong between the two.
 */
#include "rig/app.h"

#include "platform/system/files.h"
#include "platform/system/text.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tracova {
namespace {

using Deadline = std::chrono::steady_clock::time_point;

/// Long enough for a sanitized build on a busy machine.
constexpr int kPatienceMs = 40'000;
constexpr Size kScreen{1280, 800};

// Each wait takes a limit of its own, so a long test is not bound to one budget for all its steps.
Deadline deadline()
{
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
}

bool passed(Deadline limit)
{
    return std::chrono::steady_clock::now() > limit;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::string word(int number)
{
    return std::to_string(number);
}

std::string word(Point point)
{
    return fmt::format("{},{}", point.x, point.y);
}

Rect to_rect(const Words& words)
{
    return {std::stoi(words.at(0)), std::stoi(words.at(1)), std::stoi(words.at(2)), std::stoi(words.at(3))};
}

/// The agent gives each entry as its three flags and its text.
std::vector<Entry> to_entries(const Words& words)
{
    std::vector<Entry> entries;
    // "101Open" is the text "Open" with the first and third flags set. An entry needs at least its
    // three flags, as substr(3) throws on anything shorter, but its text may be empty.
    for (const std::string& entry : words)
        entries.push_back({entry.substr(3), entry[0] == '1', entry[1] == '1', entry[2] == '1'});
    return entries;
}

Entry entry_named(const std::vector<Entry>& entries, const std::string& text)
{
    const auto found = std::ranges::find(entries, text, &Entry::text);
    // An unknown text gives a default Entry rather than a failure, so a test can check that
    // something is missing.
    return found == entries.end() ? Entry() : *found;
}

// The pointers lead into the given words, which must outlive them and stay unchanged. The null at
// the end is how posix_spawn() finds the end of the array.
std::vector<char*> c_strings(Words& words)
{
    std::vector<char*> pointers;
    for (std::string& text : words)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

App::App(const Launch& launch) : launch_(launch)
{
    // Without a board there is no simulated tracer and no port in the settings. The file has to be
    // in place before the program starts.
    if (!launch.board.empty()) {
        tracer_ = std::make_unique<SimulatedTracer>(launch.board, launch.options);
        scratch_.write("config/tracova/tqvacomm.ini",
                       fmt::format("[PCCOMM]\nPORT=1\n[PORTS]\nCOM1={}\n", tracer_->device()));
    }
    if (launch.start)
        start();
}

App::~App()
{
    // The last step's consequences count too.
    if (process_ != 0 && std::uncaught_exceptions() == 0 &&
        !(send_words(socket_, {"beeps"}) && receive_words(socket_, kPatienceMs)))
        ADD_FAILURE() << "The program has crashed or hangs.";
    kill();
}

void App::launch()
{
    int sockets[2];
    socketpair(AF_UNIX, SOCK_STREAM, 0, sockets);
    socket_ = sockets[0];
    // Just the test's end closes on exec. The other end stays open in the child, which learns its
    // number from the environment.
    fcntl(socket_, F_SETFD, FD_CLOEXEC);

    // The screen file counts device pixels: scale 2 makes it 2560 by 1600, and QT_SCALE_FACTOR=2
    // leaves the program the same 1280 by 800 to lay out.
    const std::string screen = scratch_.write(
        "config/screen.json",
        fmt::format(
            R"({{"screens": [{{"name": "test", "width": {}, "height": {}, "logicalDpi": 96, "logicalBaseDpi": 96}}]}})",
            kScreen.width * launch_.scale, kScreen.height * launch_.scale));
    // The first of two variables with one name counts.
    Words variables = launch_.environment;
    // The order sets the rank: what the test asks for wins over these settings, and these win over
    // the inherited environment added below.
    variables.insert(variables.end(),
                     {"QT_QPA_PLATFORM=offscreen:configfile=" + screen,
                      "QT_SCALE_FACTOR=" + word(launch_.scale), "QT_LOGGING_RULES=default.warning=false",
                      "XDG_CONFIG_HOME=" + scratch_.path("config"), "XDG_RUNTIME_DIR=" + scratch_.path(),
                      // A fault of the program's wiring ends it, and so fails the test.
                      "TRACOVA_STRICT=1", fmt::format("{}={}", kAgentSocketVariable, sockets[1])});
    for (char** variable = environ; *variable; ++variable)
        variables.emplace_back(*variable);
    Words arguments{get_path() + "tracova-driven"};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The program starts inside the scratch folder, so files with relative names land there.
    posix_spawn_file_actions_addchdir_np(&actions, scratch_.path().c_str());
    const int error = posix_spawn(&process_, arguments[0].c_str(), &actions, nullptr,
                                  c_strings(arguments).data(), c_strings(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    // The test must give up its copy of the child's end. Otherwise the socket would stay open
    // after the program's death and the end would not be noticed.
    close(sockets[1]);
    if (error != 0)
        throw std::runtime_error("Cannot start " + arguments[0]);
    // Once this dialog is there, the program answers requests and is ready for input.
    wait_for_dialog("About Tracova");
}

void App::start()
{
    launch();
    // Closes the About dialog that launch() has waited for.
    press("Return");
    if (tracer_)
        wait_until([&] { return !windows().empty() && dialog().empty(); }, "the first setup window");
}

void App::exit()
{
    choose({"File", "Exit"});
    // The menu entry brings up a question, and its button of the same name confirms it.
    click("Exit");
    EXPECT_EQ(wait_for_end(), 0);
}

int App::wait_for_end()
{
    // The socket closes with the process.
    const Deadline limit = deadline();
    // receive_words() comes back empty both when the socket closes and when time runs out, so the
    // clock has to tell the two apart. Words that do arrive mean that the program still lives.
    if (receive_words(socket_, kPatienceMs) || passed(limit))
        fail("The program has not ended.");
    return reap();
}

// Collects the exit status so that no zombie stays behind. Both members are reset, which makes a
// later kill() do nothing and keeps the destructor from asking a dead program.
int App::reap()
{
    int status = 0;
    waitpid(std::exchange(process_, 0), &status, 0);
    close(std::exchange(socket_, -1));
    // A program ended by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void App::kill()
{
    // Covers a program that was never launched as well as one already reaped, so kill() may be
    // called twice.
    if (process_ == 0)
        return;
    ::kill(process_, SIGKILL);
    reap();
}

// Sends one request without repeating it. A refusal gives an empty result and leaves its reason in
// last_refusal_, while the end or a hang of the program throws.
std::optional<Words> App::try_ask(const Words& request)
{
    const Deadline limit = deadline();
    auto reply = send_words(socket_, request) ? receive_words(socket_, kPatienceMs) : std::nullopt;
    if (!reply) {
        const std::string step = fmt::format("{}", fmt::join(request, " "));
        // No reply before the limit means that the socket has closed, so the program is gone.
        // After the limit it is taken to hang.
        if (!passed(limit))
            throw ProgramEnded("The program has ended before: " + step, reap());
        // The sanitizer then prints where it hangs.
        ::kill(process_, SIGABRT);
        // Waits for the aborted program to finish its report and close the socket. Killing it at
        // once would cut the report short.
        receive_words(socket_, kPatienceMs);
        kill();
        throw std::runtime_error("The program hangs, before: " + step);
    }
    // The first word tells whether the request was met, and a refusal ends with its reason.
    // Otherwise that word is removed, so callers count the answer from 0.
    if (reply->front() == kRefused) {
        last_refusal_ = reply->back();
        return std::nullopt;
    }
    reply->erase(reply->begin());
    return reply;
}

Words App::ask(const Words& request)
{
    for (const Deadline limit = deadline(); !passed(limit);) {
        if (auto reply = try_ask(request))
            return *std::move(reply);
        // Gives the program a turn before the next attempt.
        try_ask({"pause"});
    }
    // No return is needed after this, as fail() throws.
    fail(fmt::format("Cannot {}: {}.", fmt::join(request, " "), last_refusal_));
}

void App::fail(const std::string& reason)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? test->name() : "run";
    // The name of a parameterized test holds a slash, which would be read as a folder in the
    // picture's path: "Opens/3" becomes "Opens-3".
    std::ranges::replace(name, '/', '-');
    // All this is asked of the running program, so it has to be gathered before kill().
    const std::string state = fmt::format("{}\nWindows: {}\nDialog: {}\n{}Status: {}\nPicture: {}", reason,
                                          fmt::join(windows(), " | "), dialog(), dialog_text(), status(),
                                          picture("failed-" + name));
    kill();
    throw std::runtime_error(state);
}

void App::wait_until(const std::function<bool()>& condition, const std::string& what)
{
    // The condition is tested before the limit and before any pause, so one that already holds
    // costs no wait.
    for (const Deadline limit = deadline(); !condition(); try_ask({"pause"})) {
        if (passed(limit))
            fail(fmt::format("Waited in vain for {}. Last refusal: {}", what, last_refusal_));
    }
}

void App::wait_for_window(const std::string& title)
{
    // A title alone is not enough, since a dialog in front would still shut the window out.
    wait_until([&] { return contains(front_window(), title) && dialog().empty(); }, "the window " + title);
}

void App::wait_for_dialog(const std::string& title_or_text)
{
    wait_until([&] { return contains(dialog() + '\n' + dialog_text(), title_or_text); },
               "the dialog " + title_or_text);
}

void App::wait_for_status(const std::string& text, int line, int field)
{
    wait_until([&] { return contains(status(line, field), text); }, "the status " + text);
}

void App::wait_for_no_dialog()
{
    wait_until([&] { return dialog().empty(); }, "the dialog to close");
}

void App::press(const std::string& key, int times)
{
    for (int i = 0; i < times; ++i)
        ask({"key", key});
}

void App::type(const std::string& text)
{
    for (const char character : text)
        ask({"character", std::string(1, character)});
}

void App::click_on(const Words& target, const ClickStyle& style)
{
    // The style comes before the target, so click("OK") sends "click", the style, "button" and
    // "OK".
    Words request{"click", style};
    request.insert(request.end(), target.begin(), target.end());
    ask(request);
}

void App::open_menus(const Words& path)
{
    // A menu sets its states when it opens, so an entry that is disabled is tried again from the bar.
    wait_until(
        [&] {
            ask({"close menus"});
            // Stops at the first entry that is refused, so nothing is clicked in the wrong menu.
            // The next round then starts again with all menus closed.
            return std::ranges::all_of(path, [&](auto& text) {
                return try_ask({"click", "", "menu", text}).has_value();
            });
        },
        fmt::format("the menu entry {}", fmt::join(path, " > ")));
}

void App::choose(const Words& path)
{
    // The last entry of the path is clicked too, which carries out a command or opens a submenu.
    open_menus(path);
}

void App::choose_in_pop_up(const std::string& text)
{
    click_on({"pop-up", text});
}

std::vector<Entry> App::menu(const Words& path)
{
    open_menus(path);
    const Words entries = ask({"menu"});
    // Reading leaves the menu open, and it would get in the way of the next step.
    ask({"close menus"});
    return to_entries(entries);
}

std::vector<Entry> App::pop_up_entries()
{
    return to_entries(ask({"menu"}));
}

Entry App::menu_entry(const Words& path)
{
    // Opens all but the last word and looks that one up without clicking it: {"File", "Exit"}
    // opens File and finds Exit. The path must not be empty.
    return entry_named(menu({path.begin(), path.end() - 1}), path.back());
}

void App::click_tool(const std::string& name)
{
    click_on({"tool", name});
}

void App::hover_tool(const std::string& name)
{
    ask({"hover", name});
}

std::string App::tool_tip(const std::string& name)
{
    return ask({"tip", name}).at(0);
}

std::vector<Entry> App::tools()
{
    return to_entries(ask({"tools"}));
}

Entry App::tool(const std::string& name)
{
    return entry_named(tools(), name);
}

void App::click(const std::string& text)
{
    click_on({"button", text});
}

void App::click_item(int item, const ClickStyle& style)
{
    click_on({"item", word(item)}, style);
}

void App::click_cell(int item, int column, int row, const ClickStyle& style)
{
    click_on({"cell", word(item), word(column), word(row)}, style);
}

void App::click_text(int item, const std::string& text, const ClickStyle& style)
{
    click_on({"text", word(item), text}, style);
}

void App::click_at(Point where, const ClickStyle& style)
{
    click_on({"point", word(where)}, style);
}

void App::click_status(int line, int field, const ClickStyle& style)
{
    click_on({"status", word(line), word(field)}, style);
}

void App::drag(Point from, Point to, const ClickStyle& style)
{
    ask({"mouse", style, "down", word(from)});
    // A stop halfway lets the program see the mouse on its way: from (10, 10) to (50, 30) it
    // passes (30, 20).
    ask({"mouse", style, "move", word(Point{(from.x + to.x) / 2, (from.y + to.y) / 2})});
    ask({"mouse", style, "move", word(to)});
    ask({"mouse", style, "up", word(to)});
}

void App::wheel(int item, int notches)
{
    ask({"wheel", word(item), word(notches)});
}

void App::fill(int item, const std::string& text)
{
    // The click gives the item the focus, which the keys that follow depend on.
    click_item(item);
    press("Ctrl+A");
    press("Backspace");
    type(text);
}

void App::pick(int item, const std::string& entry, const ClickStyle& style)
{
    // A choice keeps its entries in a pop-up that must be opened first, and the style is not used
    // there. Other items show their entries in place.
    if (ask({"item", word(item)}).at(0) == "choice") {
        click_item(item);
        choose_in_pop_up(entry);
    } else {
        click_on({"entry", word(item), entry}, style);
    }
}

void App::choose_file(const std::string& path, const std::string& file_type)
{
    ask({"file", path, file_type});
    press("Return");
}

std::string App::file_folder()
{
    return ask({"file folder"}).at(0);
}

Words App::file_column(const std::string& title)
{
    return ask({"file column", title});
}

void App::activate(const std::string& title)
{
    ask({"activate", title});
}

void App::close_window()
{
    ask({"close"});
}

void App::resize_window(Size client)
{
    // The size travels as a point, so 640 by 480 is sent as "640,480".
    ask({"resize", word(Point{client.width, client.height})});
}

void App::set_window_state(const std::string& state)
{
    ask({"set state", state});
}

Words App::windows()
{
    return ask({"windows"});
}

std::string App::front_window()
{
    const Words titles = windows();
    // The agent names the front window first. Without windows the title is empty, not an error.
    return titles.empty() ? "" : titles.front();
}

Rect App::window_rect()
{
    return to_rect(ask({"frame"}));
}

std::string App::window_state()
{
    // The reply to "frame" is the four edges that window_rect() reads, with the state as its last
    // word.
    return ask({"frame"}).back();
}

std::string App::dialog()
{
    // The title is the first word and the text the second. Waiting methods take an empty title to
    // mean that no dialog is open.
    return ask({"dialog"}).at(0);
}

std::string App::dialog_text()
{
    return ask({"dialog"}).at(1);
}

std::string App::text(int item)
{
    // The reply to "item" has a fixed order that the methods below share: kind, text, selected
    // text, checked, enabled, visible and scroll value.
    return ask({"item", word(item)}).at(1);
}

std::string App::selected_text(int item)
{
    return ask({"item", word(item)}).at(2);
}

bool App::checked(int item)
{
    return ask({"item", word(item)}).at(3) == "1";
}

bool App::enabled(int item)
{
    return ask({"item", word(item)}).at(4) == "1";
}

bool App::visible(int item)
{
    return ask({"item", word(item)}).at(5) == "1";
}

int App::scroll_value(int item)
{
    return std::stoi(ask({"item", word(item)}).at(6));
}

int App::focus()
{
    return std::stoi(ask({"focus"}).at(0));
}

Rect App::rect(int item)
{
    return to_rect(ask({"rect", word(item)}));
}

Words App::entries(int item)
{
    return ask({"entries", word(item)});
}

std::string App::cell(int item, int column, int row)
{
    return ask({"cell", word(item), word(column), word(row)}).at(0);
}

bool App::cell_selected(int item, int column, int row)
{
    return ask({"cell", word(item), word(column), word(row)}).at(1) == "1";
}

Words App::row(int item, int row)
{
    // Cells count from 1, which leaves 0 in place of the column to ask for the whole row. column()
    // does the same with the row.
    return ask({"cells", word(item), "0", word(row)});
}

Words App::column(int item, int column)
{
    return ask({"cells", word(item), word(column), "0"});
}

int App::column_titled(int header, const std::string& title)
{
    const Words titles = row(header, 1);
    // Just the end of a title has to match and the first match wins, so "Name" would also find
    // "File Name" if that stands further left.
    const auto found =
        std::ranges::find_if(titles, [&](const std::string& text) { return text.ends_with(title); });
    if (found == titles.end())
        fail("There is no column " + title);
    // Turns the index into a column number: a title at index 1 is column 2.
    return static_cast<int>(found - titles.begin()) + 1;
}

Rect App::visible_cells(int item)
{
    return to_rect(ask({"visible cells", word(item)}));
}

std::string App::status(int line, int field)
{
    return ask({"status", word(line), word(field)}).at(0);
}

std::string App::status_look(int line, int field)
{
    return ask({"status look", word(line), word(field)}).at(0);
}

Colour App::pixel(Point where)
{
    return static_cast<Colour>(std::stoul(ask({"pixel", word(where)}).at(0)));
}

Rect App::status_rect(int line, int field)
{
    return to_rect(ask({"status rect", word(line), word(field)}));
}

CellLook App::cell_look(int item, int column, int row)
{
    const Words look = ask({"cell look", word(item), word(column), word(row)});
    return {static_cast<Colour>(std::stoul(look.at(0))), static_cast<Colour>(std::stoul(look.at(1)))};
}

bool App::shows_wait_cursor()
{
    return ask({"busy"}).at(0) == "1";
}

int App::beeps()
{
    return std::stoi(ask({"beeps"}).at(0));
}

std::string App::help()
{
    return ask({"help"}).at(0);
}

std::string App::clipboard()
{
    return ask({"clipboard"}).at(0);
}

std::string App::picture(const std::string& name)
{
    const auto folder = std::filesystem::path(get_path() + "../pictures").lexically_normal();
    std::filesystem::create_directories(folder);
    const std::string path = folder / (name + ".png");
    // The program saves the picture, not the test. As it runs in the scratch folder, a relative
    // path would mean a different place to it.
    ask({"picture", path});
    return path;
}

} // namespace tracova
