/*
 * Plays a whole session: it prepares the settings, starts the program, repeats steps until the
 * gestures or the time run out, and leaves the program in order. Each step first lets the line
 * fail or recover, then looks at the program, and then makes one gesture that suits what it saw.
 * One Dice serves the user and the line alike. The latest steps are kept as a log, which goes in
 * front of the reason when the session fails.
 */
#include "rig/random_run.h"

#include "rig/link_mischief.h"
#include "rig/random_user.h"

#include <deque>

#include <fmt/format.h>

namespace tracova {
namespace {

constexpr std::size_t kStepsKept = 60;
// 700 stands twice, so half of the sessions get it.
constexpr std::size_t kDepths[] = {40, 700, 700, 5000};

/// Brings the program's patience with a tracer that has lost a request within the rig's own.
constexpr int kClockFactor = 4;

// All in gestures.
constexpr int kBetweenFaults = 120;
constexpr int kLongestFault = 50;
constexpr int kBetweenBoards = 1500;
constexpr int kBetweenChecks = 400;
constexpr int kBeforeReconnecting = 40;

class Session {
public:
    // `dice_` must be declared before `app_`, because the values for `app_` are drawn from it. A
    // board given by name costs no draw, so the same seed then goes on differently. The program is
    // not started here, as its settings files have to be written first.
    explicit Session(const RandomRun& run)
        : dice_(run.seed),
          app_(Launch{
              .board = run.board.empty() ? any_board().name : run.board,
              .options = {.seed = run.seed, .depth = dice_.one_of(kDepths), .raw_uploads = dice_.one_in(4)},
              .start = false})
    {
    }

    void start()
    {
        note("start on " + app_.tracer().with([](sim::Tracer& tracer) { return tracer.board.name; }));
        // Names a printer whose port is a file in the scratch folder.
        app_.files().write("config/tracova/WIN.INI",
                           "[windows]\ndevice=PDF,pdf," + app_.files().path("print.pdf"));
        choose_port();
        app_.start();
        app_.try_ask({"hurry", std::to_string(kClockFactor)});
    }

    void step()
    {
        disturb_link();
        // Reconnecting and backing out count as gestures too. The line is mended first, so that a
        // fault cannot be what keeps the program from its desktop.
        if (++result_.gestures % kBetweenChecks == 0) {
            note("back to the desktop");
            mend_link();
            back_to_desktop(app_);
        }
        const Situation situation = look_at(app_);
        // No attempt is made while a fault is on. The dice are thrown for it only when all three
        // conditions hold.
        const bool may_connect = situation.layer == Layer::Desktop && !situation.on_line && fault_left_ == 0;
        if (may_connect && dice_.one_in(kBeforeReconnecting))
            reconnect();
        else
            perform(random_gesture(app_, situation, dice_), situation);
    }

    void finish()
    {
        note("exit");
        mend_link();
        if (const int status = leave_program(app_); status != 0)
            fail(fmt::format("The program has exited with status {}.", status));
    }

    void fail(std::string_view reason)
    {
        result_.failure = fmt::format("{}\n{}", fmt::join(steps_, "\n"), reason);
    }

    const RandomRunResult& result() const { return result_; }

private:
    const sim::Board& any_board() { return dice_.one_of(sim::all_boards()); }

    void note(std::string_view step)
    {
        // The number in front is the count of gestures so far, which ties a logged step to its
        // place in the run.
        steps_.push_back(fmt::format("{:7} {}", result_.gestures, step));
        if (steps_.size() > kStepsKept)
            steps_.pop_front();
    }

    /// The other ports lead nowhere, whatever devices this computer has.
    void choose_port()
    {
        app_.files().write("config/tracova/tqvacomm.ini",
                           fmt::format("[PCCOMM]\nPORT=1\n[PORTS]\nCOM1={0}\nCOM2={1}\nCOM3={1}\nCOM4={1}\n",
                                       app_.tracer().device(), app_.files().path("nowhere")));
    }

    void reconnect()
    {
        note("connect");
        choose_port();
        // A refused click is ignored and the next one is still sent, so a menu entry that is not
        // available does not end the session.
        for (const char* text : {"Utilities", "Communication", "Connect"})
            app_.try_ask({"click", "", "menu", text});
    }

    void mend_link()
    {
        fault_left_ = 0;
        end_mischief(app_.tracer());
    }

    void disturb_link()
    {
        // Only one fault is on at a time. With 3 drawn, this gesture and the next two meet the
        // fault, and the line is mended before the one after them, unless the regular return to
        // the desktop mends it sooner. An exchanged board stays unplugged for a single gesture.
        if (fault_left_ > 0) {
            if (--fault_left_ == 0) {
                note("line: mended");
                mend_link();
            }
        } else if (dice_.one_in(kBetweenBoards)) {
            const sim::Board& board = any_board();
            note("line: exchanged for " + board.name);
            exchange_board(app_.tracer(), board);
            ++result_.boards;
            fault_left_ = 1;
        } else if (dice_.one_in(kBetweenFaults)) {
            note(fmt::format("line: {}", start_mischief(app_.tracer(), dice_)));
            ++result_.faults;
            fault_left_ = dice_.between(1, kLongestFault);
        }
    }

    void perform(const Gesture& gesture, const Situation& situation)
    {
        const std::string_view front =
            situation.documents.empty() ? "" : std::string_view(situation.documents[0].title);
        Words requests;
        for (const Words& request : gesture)
            requests.push_back(fmt::format("{}", fmt::join(request, " ")));
        // Logged before anything is sent, so that the report also shows the gesture that ended the
        // program.
        note(fmt::format("[{} | {}] {}", front, situation.dialog,
                         gesture.empty() ? "back out" : fmt::format("{}", fmt::join(requests, "; "))));

        if (gesture.empty())
            back_out(app_, situation);
        for (const Words& request : gesture) {
            // Keys that were meant for one window could do harm in the next, but a drag has to be ended.
            if (&request != &gesture.front() && request[0] != "mouse" && has_changed(situation))
                return;
            app_.try_ask(request);
        }
    }

    bool has_changed(const Situation& before)
    {
        // Only the layer and the dialog's title are compared; a switch between document windows
        // does not cut a gesture short.
        const Situation now = look_at(app_);
        return now.layer != before.layer || now.dialog != before.dialog;
    }

    Dice dice_;
    App app_;
    int fault_left_ = 0;
    std::deque<std::string> steps_;
    RandomRunResult result_{.boards = 1};
};

} // namespace

RandomRunResult play(const RandomRun& run)
{
    // The clock starts before the session is built, so launching the program uses up part of the
    // duration. With the default duration of zero no step is taken, but the program is still
    // started and left.
    const auto end = std::chrono::steady_clock::now() + run.duration;
    Session session(run);
    try {
        session.start();
        while (session.result().gestures < run.gestures && std::chrono::steady_clock::now() < end)
            session.step();
        session.finish();
    } catch (const std::runtime_error& error) {
        session.fail(error.what());
    }
    return session.result();
}

} // namespace tracova
