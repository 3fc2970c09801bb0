/*
 * Drives the VME exerciser and stimuli generator through their menus and dialogs against a
 * simulated tracer. A test opens a command, fills fields by item number and presses OK; the tracer
 * then receives a start packet whose first byte is the command's code, and the buttons pressed at
 * a stop follow as key packets. Results are awaited as dialog text, status fields or packets.
 * Received packets add up over the life of an application, so checks on them cover the whole test
 * so far.
 */
#include "rig/app.h"

#include <gmock/gmock.h>

namespace tracova {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr std::uint8_t kStart = 0xC0;
// Carries the answer to a command that has stopped: 'R' for Retry, 13 for Continue or Yes, 27 for
// Esc or No.
constexpr std::uint8_t kKey = 0xCB;
constexpr std::uint8_t kAskSlave = 0x49;
constexpr std::uint8_t kMemoryCommand = 0xC1;
constexpr int kOptionLine = 2;

// Item numbers of the command dialog, shared by the different commands. The settings dialogs
// number their items separately, so the tests write those as plain numbers.
enum CommandItem {
    Modifier = 11,
    Start = 17,
    End = 19,
    DataSize = 24,
    Data = 30,
    Execution = 39,
    Repeat = 42,
    Increment = 44
};
enum MemoryItem { MemoryText = 1, MemoryAddress = 4 };

/// A board with its menu, and the way to its commands.
struct Exerciser : App {
    explicit Exerciser(const std::string& board, const sim::Options& options = {})
        : App({.board = board, .options = options}), title(board == "vme-stimuli" ? "Stimuli" : "VGxr"),
          has_submenu(board != "vme-exerciser")
    {
    }

    // Builds the menu path from back to front, on its own copy. {"Fill Memory"} becomes {"VGxr",
    // "Commands", "Fill Memory"} on vme-memory-exerciser, but {"VGxr", "Fill Memory"} on
    // vme-exerciser, whose menu has no submenu for commands.
    void open(Words command)
    {
        if (has_submenu)
            command.insert(command.begin(), "Commands");
        command.insert(command.begin(), title);
        choose(command);
    }

    void set_hex(int item, const std::string& digits)
    {
        // The click may put the caret anywhere in the field; Home makes the digits start at the
        // first position.
        click_item(item);
        press("Home");
        type(digits);
    }

    void wait_for_text(int item, const std::string& part)
    {
        wait_until([&] { return text(item).find(part) != std::string::npos; }, part);
    }

    /// The first byte of each packet of a type, once there are so many.
    Bytes received(std::uint8_t type, std::size_t count)
    {
        // The count is a minimum, and all packets received by then are returned. A surplus packet
        // therefore shows up in the caller's comparison.
        wait_until([&] { return tracer().received(type).size() >= count; }, "packets");
        Bytes firsts;
        for (const sim::Packet& packet : tracer().received(type))
            firsts.push_back(packet.data.at(0));
        return firsts;
    }

    std::string title;
    bool has_submenu;
};

TEST(VmeExerciser, RunsEveryCommandOfEveryBoard)
{
    // These four come first on every board, so each list of codes starts with theirs. For
    // vme-exerciser, Cycle Sequence has index 2 and code 4, while Fill Memory has index 4 and code
    // 2.
    const std::vector<Words> common = {
        {"Read/Write Memory"}, {"Display Memory"}, {"Cycle Sequence"}, {"RMW Sequence"}};
    const std::tuple<std::string, std::vector<Words>, Bytes> boards[] = {
        {"vme-exerciser", {{"Fill Memory"}, {"Test Memory"}, {"Exercise VMEbus"}}, {0, 1, 4, 5, 2, 3, 7}},
        {"vme-memory-exerciser",
         {{"Fill Memory"},
          {"Test Memory"},
          {"Exercise VMEbus"},
          {"Block Sequence"},
          {"Read/Write Local Memory"}},
         {0, 1, 4, 5, 2, 3, 7, 6, 8}},
        {"vme-stimuli",
         {{"Block Sequence", "BLT"}, {"Block Sequence", "MBLT (VME64)"}},
         {100, 101, 102, 103, 104, 105}},
    };
    // The bindings are copies, which lets the common commands be inserted although the table is
    // const.
    for (auto [board, commands, codes] : boards) {
        Exerciser app(board);
        commands.insert(commands.begin(), common.begin(), common.end());
        for (const Words& command : commands) {
            app.open(command);
            // The address of the loop's reference minus the start of the vector is the index of
            // the command, so Fill Memory on vme-exerciser is pictured as vme-exerciser-2.
            app.picture(board + '-' +
                        std::to_string(codes[static_cast<std::size_t>(&command - commands.data())]));
            app.click("OK");
            // The read and display windows stay open after OK until they are told to quit.
            if (command[0].starts_with("Read") || command[0].starts_with("Display"))
                app.click("Quit");
            app.wait_for_no_dialog();
        }
        EXPECT_EQ(app.received(kStart, codes.size()), codes);
    }
}

TEST(VmeExerciser, ShowsWhatWasFilledAndModified)
{
    Exerciser app("vme-memory-exerciser");
    app.open({"Fill Memory"});
    app.set_hex(End, "000000FF");
    app.set_hex(Data, "41424344");
    app.click("OK");
    app.wait_for_no_dialog();

    app.open({"Read/Write Memory"});
    app.pick(DataSize, "D16");
    app.click("OK");
    app.wait_for_text(MemoryText, "00000000 : 4142");
    // D16 takes four digits: the fifth one typed here is dropped, and 7A7B is written and read
    // back.
    app.type("7a7b7");
    app.picture("vme-modify");
    app.press("Return");
    app.wait_for_text(MemoryText, "4142  7A7B\n 00000000 : 7A7B");
    app.type("nF0");
    app.press("Return");
    app.wait_for_text(MemoryText, "F0000002 : 0000  <Bus Error>");
    app.press("Esc");

    app.open({"Display Memory"});
    app.click("OK");
    // The dump shows bytes as characters: 7A 7B is "z{", 43 44 is what remains of the first fill
    // pattern, and the next four bytes are a whole one.
    app.wait_for_text(MemoryText, ": z{CDABCD");
    app.picture("vme-display");
    app.type(">");
    app.wait_for_text(MemoryAddress, "00000200");
    // The tracer goes away before the page is asked for, so the dialog has to close without an
    // answer.
    app.tracer().vanish();
    app.type("<");
    app.wait_for_no_dialog();
    EXPECT_THAT(app.status(), HasSubstr("off line"));
}

TEST(VmeExerciser, TheResetButtonEndsAReadAndClosesTheMemoryWindow)
{
    // A boot that the test ends, so that what the outage did is seen before the tracer is back.
    Exerciser app("vme-exerciser", {.boot_time = std::chrono::hours(1)});
    app.open({"Display Memory"});
    app.click("OK");
    app.wait_for_text(MemoryText, "00000000 : ");
    app.tracer().answer_once(kMemoryCommand, {});
    // Counted before the key is typed, so that waiting for one more proves that this very read has
    // reached the tracer before its reset button is pressed.
    const std::size_t asked = app.tracer().received(kMemoryCommand).size();
    app.type(">");
    ASSERT_TRUE(app.tracer().wait_for(kMemoryCommand, asked + 1));
    app.tracer().press_reset();
    app.wait_for_no_dialog();
    // As the tracer is still booting, its return cannot be what closed the dialog.
    EXPECT_TRUE(app.tracer().booting()) << "the read waited for more than the outage";
    EXPECT_THAT(app.status(), HasSubstr("off line"));

    app.tracer().end_boot();
    // Two waits are needed: the end of the boot does not yet mean that the program has connected
    // again.
    app.wait_until([&] { return !app.tracer().booting(); }, "the tracer's start-up");
    app.wait_until([&] { return app.status().find("off line") == std::string::npos; }, "the connection");
    app.open({"Display Memory"});
    app.click("OK");
    app.wait_for_text(MemoryText, "00000000 : ");
    app.type(">");
    app.wait_for_text(MemoryAddress, "00000200");
    app.click("Quit");
    app.wait_for_no_dialog();
}

TEST(VmeExerciser, StopsAtErrorsStepsAndAborts)
{
    Exerciser app("vme-exerciser");
    app.open({"Test Memory"});
    // The range starts four bytes below F0000000, where the bus errors begin. Retry repeats the
    // failing access, and Continue goes on to the next one, which fails at F0000004.
    app.type("EFFFFFFC");
    app.set_hex(End, "F00000FF");
    app.click("OK");
    app.wait_for_dialog("Bus Error");
    app.picture("vme-error");
    app.click("Retry");
    app.click("Continue");
    app.wait_for_dialog("F0000004");
    app.press("Esc");
    app.wait_for_no_dialog();
    EXPECT_THAT(app.received(kKey, 3), ElementsAre('R', 13, 27));

    app.open({"Cycle Sequence"});
    app.pick(Execution, "Single step");
    app.fill(Repeat, "0");
    app.press("Tab");
    EXPECT_EQ(app.focus(), Increment) << "the field that the repeat count has just enabled";
    // With an increment of 2, the second step is at 00000008, so the increment does not count
    // bytes here.
    app.fill(Increment, "2");
    app.click("OK");
    for (const char* address : {"00000000", "00000008"}) {
        app.click("Step");
        app.wait_for_text(2, address);
    }
    app.picture("vme-step");
    app.click("Abort");

    app.click_tool("exerciser");
    app.pick(Execution, "Trace");
    app.click("OK");
    app.wait_until([&] { return app.dialog() == "Trace" && app.text(4).size() > 1; });
    app.press("Esc");

    app.click_tool("exerciser");
    app.type("F");
    app.pick(Execution, "Fast loop");
    app.click("OK");
    app.click("Abort");
    app.wait_for_dialog("Bus Error");
    app.click("Abort");

    app.click_tool("exerciser");
    app.click("OK");
    app.wait_for_dialog("being carried out");
    // The command is still running, so its dialog can only be closed by the loss of the tracer.
    app.tracer().vanish();
    app.wait_for_no_dialog();
}

TEST(VmeExerciser, KeepsItsSlaveWindowsApartAndOutOfReach)
{
    Exerciser app("vme-memory-exerciser");
    app.wait_for_status("5.02V", kOptionLine, 2);
    app.click_status(kOptionLine, 0, "double");
    app.pick(3, "64 KB");
    // The start is rounded down to the window's size: 64 KB at 00045678 gives 00040000-0004FFFF.
    // That lies inside the 256 KB of memory at 00040000, so OK leaves the dialog open until the
    // window is moved to 00100000.
    app.set_hex(6, "00045678");
    app.pick(14, "256 KB");
    app.click("OK");
    app.picture("vme-slave");
    EXPECT_EQ(app.text(8), "0004FFFF");
    app.set_hex(6, "00100000");
    app.click("OK");
    app.wait_for_status("VGXR: DTACK Gen: 00100000-0010FFFF", kOptionLine, 0);
    EXPECT_EQ(app.status(kOptionLine, 1), "Mem: 00040000-0007FFFF");

    app.open({"Test Memory"});
    // 00050000 lies in the board's own memory window, so OK is refused and the dialog stays.
    // 00100000 lies in the DTACK window and is let through.
    app.type("00050000");
    app.click("OK");
    EXPECT_THAT(app.dialog(), HasSubstr("Test Memory"));
    app.set_hex(Start, "00100000");
    app.click("OK");
    app.wait_for_dialog("Data not as expected");
    app.click("Abort");
    // A single start packet shows that the refused attempt sent nothing.
    EXPECT_THAT(app.received(kStart, 1), ElementsAre(3));

    app.choose({app.title, "Initialize"});
    app.click("Yes");
    app.wait_for_status("Mem: (None)", kOptionLine, 1);
}

TEST(VmeExerciser, WithoutLocalMemoryItOffersOnlyTheDtackWindow)
{
    Exerciser app("vme-exerciser");
    app.choose({app.title, "Slave"});
    EXPECT_FALSE(app.visible(14));
    app.pick(3, "128 KB");
    // 128 KB is 20000 in hex, so 12345678 is rounded down to 12340000 and the window ends at
    // 1235FFFF.
    app.set_hex(6, "12345678");
    app.click("OK");
    app.wait_for_status("12340000-1235FFFF", kOptionLine, 0);

    for (const char* setting : {"Interrupt Requests", "Interrupt Acknowledge", "Bus Fairness"}) {
        app.choose({app.title, setting});
        app.click("OK");
    }
    // Called only for its wait: OK has to send each setting even though nothing was changed.
    for (const std::uint8_t type : Bytes{0xC8, 0xC9, 0xC7})
        app.received(type, 1);
}

TEST(VmeExerciser, SendsItsSettingsAndAcknowledgesInterrupts)
{
    Exerciser app("vme-memory-exerciser");
    app.choose({app.title, "System Controller"});
    app.pick(2, "Round robin");
    app.picture("vme-controller");
    app.click("OK");
    app.choose({app.title, "Bus Fairness"});
    app.pick(2, "With timeout");
    app.fill(5, "5");
    app.picture("vme-fairness");
    app.click("OK");
    app.choose({app.title, "Interrupt Requests"});
    app.click("Request on level 5");
    app.set_hex(10, "a7");
    app.picture("vme-requests");
    app.click("OK");
    app.choose({app.title, "Interrupt Acknowledge"});
    // Two levels are acknowledged in one go. Level 5 is reported first, with the vector A7 set
    // above, and level 3 has no request pending.
    app.type("35");
    app.click("OK");
    app.wait_for_dialog("IACK done on level 5, vector = 0xA7");
    app.picture("vme-acknowledge");
    app.click("OK");
    app.wait_for_dialog("No pending interrupt on level 3");
    app.click("OK");
    app.wait_for_no_dialog();
    EXPECT_THAT(app.tracer().received(0xCD).at(0).data, ElementsAre(0, 2, 0, 2));
    EXPECT_THAT(app.tracer().received(0xC7).at(0).data, ElementsAre(0, 2, 0, 6));
}

TEST(VmeExerciser, NoTraceOpensByItselfWhileOneOfItsDialogsIsUp)
{
    const std::string trace = "Trace on Tracer";
    Exerciser app("vme-exerciser");
    app.press("F5");
    app.wait_for_window(trace);
    // The first trace window is closed, so one that is found at the end must have opened by
    // itself.
    app.close_window();

    // The trace completes again while the dialog asks for its settings.
    app.tracer().with([](sim::Tracer& tracer) {
        tracer.faults.intercept = [](sim::Tracer& self, const sim::Packet& request) {
            if (request.type == kAskSlave)
                for (const std::uint8_t state : {1, 5})
                    sim::send(self, {sim::type::kStatusReport, {state, 0, 0, 0, 0, 0}});
            return false;
        };
    });
    app.choose({app.title, "Slave"});
    // Without this request the reports would never be sent, and the last check would pass for no
    // reason.
    ASSERT_TRUE(app.tracer().wait_for(kAskSlave));
    app.click("Cancel");
    app.wait_for_no_dialog();
    // A trace that was let through would open once the link is idle, before the menu can be read.
    app.menu({"Trace"});
    EXPECT_THAT(app.windows(), Not(Contains(HasSubstr(trace))));
}

TEST(StimuliGenerator, AsksAfterAnErrorAndRefusesTooLongATemplate)
{
    Exerciser app("vme-stimuli");
    app.open({"Block Sequence", "MBLT (VME64)"});
    app.press("Esc");
    app.click_tool("exerciser");
    app.type("F0000005");
    app.set_hex(Modifier, "2D");
    // Leaving the field corrects the entries: the start is rounded down to eight bytes, from
    // F0000005 to F0000000, and the modifier 2D is replaced by 0C.
    app.press("Tab");
    EXPECT_EQ(app.text(Modifier) + ' ' + app.text(Start), "0C F0000000");
    app.click("OK");
    app.wait_for_dialog("Continue with next cycle");
    app.click("Yes");
    app.click("No");
    EXPECT_THAT(app.received(kKey, 2), ElementsAre(13, 27));

    app.choose({app.title, "Timing Templates"});
    app.picture("stimuli-templates");
    app.fill(3, "100000");
    app.click("Show Release Parameters");
    app.fill(16, "13");
    app.picture("stimuli-templates-all");
    app.click("OK");
    app.open({"Display Memory"});
    app.click("OK");
    app.wait_for_dialog("Not enough trace memory");
    app.click("OK");
    app.choose({app.title, "Timing Templates"});
    // The entries were adjusted to multiples of 5: 13 went up to 15, and 100000 was cut to 99995.
    EXPECT_EQ(app.text(3) + ' ' + app.text(16), "99995 15");
    app.press("Esc");

    app.choose({app.title, "Initialize"});
    app.click("Yes");
    app.choose({app.title, "Timing Templates"});
    EXPECT_EQ(app.text(3), "0");
}

} // namespace
} // namespace tracova
