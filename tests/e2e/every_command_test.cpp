// Opens each kind of window, chooses every menu item and toolbar button that is enabled there, and cancels
// whatever opens. An item that only another one enables, such as Halt or Undo, gets its turn after that one.

#include "rig/situation.h"
#include "support/trace_files.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace tracova {
namespace {

using enum WindowKind;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

const std::string kTraceFile = "counting.trc";
const Words kConnect{"Utilities", "Communication", "Connect"};
const Words kDisconnect{"Utilities", "Communication", "Disconnect"};
constexpr std::size_t kSlaveTimingBusKind = 6;

/// These menus, items and buttons do the same over every window, and so are chosen over only one.
const std::set<std::string> kShared{"New",
                                    "Open",
                                    "Printer Setup",
                                    "Save Settings on Exit",
                                    "Exit",
                                    "Target",
                                    "Utilities",
                                    "Window",
                                    "Help",
                                    "new",
                                    "open",
                                    "cascade",
                                    "tile-horizontally",
                                    "tile-vertically",
                                    "arrange-icons",
                                    "help-contents",
                                    "help-topic"};

/// Keys that take the cursor to where the Edit menu has more to offer.
constexpr const char* kCursorMoves[] = {"Up", "Right", "Down", "Home"};

/// Parts of the messages for a command that was offered where it cannot work.
constexpr const char* kComplaints[] = {"This command", "for this command", "Internal error"};

/// How a kind of window is opened: by one of these entries in a menu of another kind.
struct Door {
    WindowKind kind;
    WindowKind from;
    Words menu;
    Words entries;
};

const Door kDoors[] = {
    {List, Waveform, {"Window"}, {"New List Window"}},
    {Waveform, List, {"Window"}, {"New Waveform Window"}},
    {SearchPattern, List, {"Search"}, {"Edit Pattern"}},
    {Statistics, Setup, {}, {"Statistics"}},
    {SamplingStatus, Setup, {"Trace"}, {"Sampling Status"}},
    {Terminal, Setup, {"Utilities"}, {"Transparent Mode"}},
    {ViolationMonitor, Setup, {}, {"Vqzm", "Pqzm"}},
    {Console, Setup, {}, {"Exerciser"}},
};

bool belongs_to_model(WindowKind kind)
{
    return kind == Setup || kind == List || kind == Waveform || kind == SearchPattern || kind == Statistics;
}

bool is_shared(const Words& path)
{
    return kShared.contains(path.size() > 1 && path[0] == "File" ? path[1] : path[0]);
}

Words operator+(Words path, const std::string& text)
{
    path.push_back(text);
    return path;
}

class Walk {
public:
    explicit Walk(const std::string& board)
        : app(Launch{.board = board, .options = {.depth = 200}}), has_tracer_(!board.empty())
    {
        app.files().write(kTraceFile, trace_file_bytes(counting_vme_trace(0, 200, 100)));
        // These would take away the window that is being visited.
        for (const Words& path : {kConnect, kDisconnect})
            done_.insert(key_of(path));
        settle();
    }

    /// Visits a model's setup and the windows that are reached from it.
    void visit_model(ModelId model)
    {
        model_ = model;
        for (const Door& door : kDoors) {
            if (belongs_to_model(door.kind) || whole_board)
                visit(door.kind);
        }
        // Last, as its commands change what a run acquires.
        visit(Setup);
    }

    void visit(WindowKind kind)
    {
        kind_ = kind;
        if (!bring_forward(kind))
            return;
        visited.insert(kind);
        do
            halt();
        while (choose_all_in({}) + click_tools() > 0);
        for (const char* key : kCursorMoves) {
            app.press(key);
            choose_all_in({"Edit"});
            click_tools();
        }
        if (kind == Statistics)
            choose({"Session", "Exit Statistics"});
    }

    void visit_empty_desktop()
    {
        app.wait_until(
            [&] {
                const bool empty = settle().documents.empty();
                app.try_ask({"close"});
                return empty;
            },
            "the windows to close");
        visit(Undecided);
    }

    void choose(const Words& path)
    {
        app.choose(path);
        settle();
    }

    /// Cancels what is open and lets the line fall quiet.
    Situation settle()
    {
        Situation situation;
        app.wait_until(
            [&] {
                situation = look_at(app);
                if (situation.layer == Layer::Dialog)
                    expect_no_complaint(app.dialog_text());
                if (situation.layer != Layer::Work)
                    back_out(app, situation);
                return situation.layer == Layer::Desktop && (!situation.on_line || line_is_quiet());
            },
            "the end of " + last_command_);
        return situation;
    }

    App app;
    /// Otherwise only what belongs to the model is visited and chosen.
    bool whole_board = true;
    std::set<WindowKind> visited;

private:
    bool line_is_quiet()
    {
        return !look_at(app).link_busy && app.tracer().with(sim::backlog) == 0 && !look_at(app).link_busy;
    }

    /// Leaves the menu open and gives its entries; none if it cannot be opened any more.
    std::vector<Entry> open_menu(const Words& path)
    {
        app.try_ask({"close menus"});
        const auto click = [&](const std::string& text) {
            return app.try_ask({"click", "", "menu", text}).has_value();
        };
        return std::ranges::all_of(path, click) ? app.pop_up_entries() : std::vector<Entry>();
    }

    void expect_no_complaint(const std::string& text) const
    {
        for (const char* complaint : kComplaints)
            EXPECT_THAT(text, testing::Not(testing::HasSubstr(complaint))) << "after " << last_command_;
    }

    std::string key_of(const Words& path) const
    {
        const std::string command = fmt::format("{}", fmt::join(path, " > "));
        return is_shared(path) ? command
                               : fmt::format("{} over window kind {}", command, static_cast<int>(kind_));
    }

    bool is_done(const Words& path) const
    {
        return done_.contains(key_of(path)) || (is_shared(path) && !whole_board);
    }

    bool is_wanted(const Document& document, WindowKind kind) const
    {
        return document.kind == kind && (!belongs_to_model(kind) || document.model == model_);
    }

    /// Brings such a window to the front if there is one.
    bool activate(WindowKind kind)
    {
        const std::vector<Document> documents = settle().documents;
        const auto found = std::ranges::find_if(documents, [&](auto& it) { return is_wanted(it, kind); });
        if (found != documents.end() && found != documents.begin()) {
            app.activate(found->title);
            settle();
        }
        return kind == Undecided ? documents.empty() : found != documents.end();
    }

    /// Opens the window if need be. False when the program does not offer it.
    bool bring_forward(WindowKind kind)
    {
        if (activate(kind))
            return true;
        const Door* door = std::ranges::find(kDoors, kind, &Door::kind);
        if (door == std::end(kDoors))
            return false;
        if ((kind == List || kind == Waveform) && !activate(door->from)) {
            open_trace();
            if (activate(kind))
                return true;
        }
        if (!(kind == SearchPattern ? bring_forward(door->from) : activate(door->from)))
            return false;
        for (const Entry& entry : app.menu(door->menu)) {
            if (entry.enabled && std::ranges::count(door->entries, entry.text) > 0) {
                choose(door->menu + entry.text);
                return activate(kind);
            }
        }
        return false;
    }

    void open_trace()
    {
        if (look_at(app).on_line) {
            activate(Setup);
            app.tracer().script({});
            app.click_tool("run");
            show_when_completed();
        } else {
            app.choose({"File", "Open"});
            app.choose_file(app.files().path(kTraceFile));
        }
        app.wait_until(
            [&] {
                const Situation situation = settle();
                return std::ranges::any_of(situation.documents, [&](auto& it) {
                    return is_wanted(it, List) || is_wanted(it, Waveform);
                });
            },
            "a trace");
    }

    /// A slave timing target's trace does not come up by itself: the user asks for it with Show.
    void show_when_completed()
    {
        if (sim::model_entry(model_).bus_kind != kSlaveTimingBusKind)
            return;
        app.wait_until(
            [&] {
                bool completed = false;
                app.tracer().with([&](sim::Tracer& tracer) {
                    const sim::Target* target = sim::find_target(tracer, model_);
                    completed = target && target->state == sim::SamplingState::Completed;
                });
                return completed;
            },
            "the run to complete");
        activate(Setup);
        app.click_tool("show-trace");
    }

    /// Runs a command over the window that is being visited, and closes the windows that it opens.
    void run(const Words& path, const std::function<void()>& click)
    {
        last_command_ = key_of(path);
        done_.insert(last_command_);
        // On a quiet bus a run goes on until it is halted.
        if (has_tracer_)
            app.tracer().script({}, sim::AfterScript::Quiet);
        const std::size_t windows = look_at(app).documents.size();
        click();
        const std::size_t now = settle().documents.size();
        expect_no_complaint(app.status());
        for (std::size_t count = now; count > windows; --count) {
            app.close_window();
            settle();
        }
        bring_forward(kind_);
    }

    /// Chooses those items of a menu and its submenus that are enabled and have not had their turn. Gives
    /// their number.
    int choose_all_in(const Words& menu)
    {
        int count = 0;
        std::set<std::string> submenus;
        for (;;) {
            const std::vector<Entry> entries = open_menu(menu);
            const auto next = std::ranges::find_if(entries, [&](const Entry& entry) {
                return entry.enabled && !submenus.contains(entry.text) && !is_done(menu + entry.text);
            });
            if (next == entries.end()) {
                app.try_ask({"close menus"});
                const auto is_entry_done = [&](const Entry& entry) { return is_done(menu + entry.text); };
                if (!menu.empty() && !entries.empty() && std::ranges::all_of(entries, is_entry_done))
                    done_.insert(key_of(menu));
                return count;
            }
            if (next->has_submenu) {
                submenus.insert(next->text);
                count += choose_all_in(menu + next->text);
            } else {
                run(menu + next->text, [&] { app.try_ask({"click", "", "menu", next->text}); });
                ++count;
            }
        }
    }

    int click_tools()
    {
        for (int count = 0;; ++count) {
            const std::vector<Entry> tools = app.tools();
            const auto next = std::ranges::find_if(
                tools, [&](const Entry& tool) { return tool.enabled && !is_done({tool.text}); });
            if (next == tools.end())
                return count;
            run({next->text}, [&] { app.try_ask({"click", "", "tool", next->text}); });
        }
    }

    /// Much is disabled while the tracer runs.
    void halt()
    {
        for (const char* tool : {"halt-all", "halt"}) {
            app.try_ask({"click", "", "tool", tool});
            settle();
        }
        bring_forward(kind_);
    }

    bool has_tracer_;
    WindowKind kind_ = Undecided;
    ModelId model_ = ModelId::Dummy;
    std::set<std::string> done_;
    std::string last_command_ = "the start";
};

/// One analyzer of a board. Each has a test of its own, as a board with four would take too long.
struct Target {
    std::string board;
    ModelId model;
    bool is_first;
};

void PrintTo(const Target& target, std::ostream* out)
{
    std::string name = target.is_first
                           ? target.board
                           : fmt::format("{}_{}", target.board, sim::model_entry(target.model).file);
    std::ranges::replace(name, '-', '_');
    *out << name;
}

std::vector<Target> configured_targets()
{
    std::vector<Target> targets;
    for (const sim::Board& board : sim::all_boards()) {
        std::set<int> bus_kinds;
        for (const ModelId model : board.models) {
            if (bus_kinds.insert(sim::model_entry(model).bus_kind).second)
                targets.push_back({board.name, model, bus_kinds.size() == 1});
        }
    }
    return targets;
}

class EveryCommand : public testing::TestWithParam<Target> {};

TEST_P(EveryCommand, OnLine)
{
    Walk walk(GetParam().board);
    walk.whole_board = GetParam().is_first;
    walk.visit_model(GetParam().model);
    EXPECT_THAT(walk.visited, Contains(WindowKind::Setup));
    EXPECT_THAT(walk.visited, Contains(AnyOf(List, Waveform)));
    if (walk.whole_board) {
        walk.choose(kDisconnect);
        walk.visit_empty_desktop();
    }
    EXPECT_EQ(leave_program(walk.app), 0);
}

INSTANTIATE_TEST_SUITE_P(, EveryCommand, testing::ValuesIn(configured_targets()),
                         testing::PrintToStringParamName());

TEST(EveryCommandWithoutTarget, OnAMonitorAlone)
{
    Walk walk("vme-monitor-only");
    walk.visit(ViolationMonitor);
    walk.visit_empty_desktop();
    EXPECT_THAT(walk.visited, ElementsAre(Undecided, ViolationMonitor));
    EXPECT_EQ(leave_program(walk.app), 0);
}

TEST(EveryCommandWithoutTarget, OffLine)
{
    Walk walk("");
    walk.visit_empty_desktop();
    walk.choose({"File", "New", "VME Setup"});
    walk.visit_model(ModelId::Vme);
    EXPECT_THAT(walk.visited, IsSupersetOf({WindowKind::Setup, List, Waveform, SearchPattern, Statistics}));
    EXPECT_EQ(leave_program(walk.app), 0);
}

} // namespace
} // namespace tracova
