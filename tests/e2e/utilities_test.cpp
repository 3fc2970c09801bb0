/*
 * Works through the Utilities menu against a simulated tracer: trigger signals, front display,
 * terminal, clock and board data, self test, resets, options and firmware update. A typical test
 * opens a box, fills it, confirms it and compares the bytes of the packet that reaches the tracer,
 * through `sent_by` and `sent_on_ok`. Where an action makes the tracer start again,
 * `expect_reconnection` holds the test until the program is back on line. Canned answers and
 * `intercept` hooks supply odd data, refusals and lost questions.
 */
#include "platform/system/files.h"
#include "platform/system/profile.h"
#include "rig/app.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace tracova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace type = sim::type;

/// The data of the packet of this type that `action` makes the program send.
Bytes sent_by(App& app, std::uint8_t packet_type, const std::function<void()>& action)
{
    // Packets from before the action are dropped, so `front()` is the first one that the action
    // caused. If none arrives in time the result is empty, and a caller that compares it with
    // expected bytes fails there.
    app.tracer().forget_received();
    action();
    return app.tracer().wait_for(packet_type) ? app.tracer().received(packet_type).front().data : Bytes();
}

Bytes sent_on_ok(App& app, std::uint8_t packet_type)
{
    return sent_by(app, packet_type, [&] { app.click("OK"); });
}

/// Does what resets the tracer, and waits until the program is on line again.
void expect_reconnection(App& app, const std::function<void()>& action)
{
    // The settings packet marks the new connection. Without waiting for it, the condition below
    // could already hold before the tracer has reset, and the test would run on too early.
    sent_by(app, type::kPortSettings, action);
    app.wait_until([&] { return !app.windows().empty() && app.dialog().empty(); });
}

TEST(Utilities, SetTheTriggerSignals)
{
    App app("vme-timing-monitor");
    app.choose({"Utilities", "Trigger Output"});
    app.type("sl");
    app.picture("trigger-output");
    EXPECT_THAT(sent_on_ok(app, type::kTriggerOut), ElementsAre(2, 1));
    // The box is opened afresh to show that it took over the choice that was just sent.
    app.choose({"Utilities", "Trigger Output"});
    EXPECT_TRUE(app.checked(5) && app.checked(7));
    app.press("Esc");

    // The entry depends on the current target: it is disabled at first and can be used once
    // N310_VME is chosen.
    EXPECT_FALSE(app.menu_entry({"Utilities", "External Trigger Input"}).enabled);
    app.choose({"Target", "N310_VME"});
    app.choose({"Utilities", "External Trigger Input"});
    app.type("3");
    EXPECT_THAT(sent_on_ok(app, type::kTriggerIn), ElementsAre(1));
}

TEST(Utilities, TheFrontDisplayShowsATextOrAMeasurement)
{
    constexpr int kText = 2;
    constexpr int kCancel = 9;
    App app("vme-p2");
    app.choose({"Utilities", "Front Display"});
    EXPECT_EQ(app.focus(), kCancel);
    // The "s" switches to the text and moves on to its field, so that only "Hi" is entered there.
    // The packet holds the choice, the text and a closing zero.
    app.type("sHi");
    app.picture("front-display");
    EXPECT_THAT(sent_on_ok(app, type::kDisplay), ElementsAre(0, 'H', 'i', 0));
    app.choose({"Utilities", "Front Display"});
    EXPECT_EQ(app.focus(), kText);
    app.click("Temperature");
    // The text stays in the packet although a measurement is shown; the first byte alone changes,
    // from 0 to 5. The focus follows the choice too: on the text field while a text is shown,
    // otherwise on Cancel.
    EXPECT_THAT(sent_on_ok(app, type::kDisplay), ElementsAre(5, 'H', 'i', 0));
    app.choose({"Utilities", "Front Display"});
    EXPECT_EQ(app.focus(), kCancel);
    app.press("Esc");
}

TEST(Utilities, AnOptionBoardsTriggerOutputHasAFixedForm)
{
    App app("pci-timing-monitor");
    // The canned answer has to be in place before the box opens, as the program asks for the
    // present state then.
    app.tracer().answer_once(type::kAskTriggerOut, {{type::kTriggerOut, {0x01, 0x11}}});
    app.choose({"Utilities", "Trigger Output"});
    EXPECT_FALSE(app.enabled(7));
    app.picture("trigger-output-pci");
    // The first byte was read as 0x01 and is sent as 0x00, while the second goes back unchanged.
    EXPECT_THAT(sent_on_ok(app, type::kTriggerOut), ElementsAre(0x00, 0x11));
}

TEST(Utilities, TheTerminalShowsWhatTheTracerSays)
{
    App app("vme");
    app.choose({"Utilities", "Transparent Mode"});
    app.type("versiox");
    // The wrong "x" is taken back before Return, so the tracer gets "version" and answers with its
    // number.
    app.press("Backspace");
    app.type("n");
    app.press("Return");
    app.wait_until([&] { return app.text(1).find("5.40") != std::string::npos; });
    EXPECT_THAT(app.text(1), HasSubstr("version\n"));
    app.picture("terminal");
    // Ctrl+C goes to the tracer as the single character 3.
    EXPECT_THAT(sent_by(app, type::kText, [&] { app.press("Ctrl+C"); }), ElementsAre(3));

    app.choose({"Utilities", "Transparent Mode"});
    EXPECT_EQ(app.windows().size(), 2u);
    app.choose({"Utilities", "Communication", "Disconnect"});
    app.wait_until([&] { return app.windows().empty(); });
}

TEST(Utilities, TheSpecialMenuKeepsWhatCannotBeRead)
{
    App app("vme-monitor");
    app.tracer().answer_once(type::kAskClock,
                             {{type::kClock, {14, 77, 3, 2, 1, 9, 24, 13, 99, 88, 6, 5, 4, 2, 7}}});
    app.choose({"Utilities", "Special", "Time and Date"});
    // The answer's bytes 3, 2, 1 read as seconds, minutes and hours, hence 01:02.03. Weekday 9 and
    // month 13 do not exist, and the box shows Sun and Jan for them.
    EXPECT_EQ(app.text(4) + app.text(5) + app.text(8), "01:02.03SunJan");
    app.fill(4, "23");
    app.pick(8, "Dec");
    app.pick(12, "Sat");
    app.pick(15, "SetAlm");
    app.picture("clock");
    // Typing 23 replaces the hours and leaves 02.03 standing. The bytes 77, 99 and 88 return as
    // they came, whereas the weekday 9 goes out as 0, the Sunday on show, and the month as the
    // chosen 12.
    EXPECT_THAT(sent_on_ok(app, type::kClock),
                ElementsAre(14, 77, 3, 2, 23, 0, 24, 12, 99, 88, 6, 5, 4, 6, 7, 1));

    app.choose({"Utilities", "Special", "PCB Revision and ECO Level"});
    app.type("c");
    EXPECT_EQ(app.text(4), "C");
    // An "x" is no number, so the packet carries the level 4 and not something made from the typed
    // text.
    app.fill(6, "x");
    app.picture("eco");
    EXPECT_THAT(sent_on_ok(app, type::kBoardData), ElementsAre('C', 4));
    app.choose({"Utilities", "Special", "PCB Revision and ECO Level"});
    // Del does not empty the revision: the next packet still says C, now with the level 12.
    app.press("Del");
    app.fill(6, "12");
    EXPECT_THAT(sent_on_ok(app, type::kBoardData), ElementsAre('C', 12));

    app.choose({"Utilities", "Special", "Hardware and Firmware Version"});
    app.wait_for_dialog("Piggyback            : Violation monitor");
    app.picture("versions");
}

TEST(Utilities, TimeAndDateOpensWithTheCaretAtTheStartOfTheTime)
{
    App app("vme");
    app.tracer().answer_once(type::kAskClock,
                             {{type::kClock, {14, 0, 30, 45, 12, 3, 24, 12, 26, 0, 0, 0, 7, 0, 1}}});
    app.choose({"Utilities", "Special", "Time and Date"});
    EXPECT_EQ(app.focus(), 4);
    EXPECT_EQ(app.selected_text(4), "");
    // With nothing selected, a typed digit overwrites the one at the caret and moves on: 12:45.30
    // becomes 22:45.30, and the following 1 replaces the second digit, giving 21:45.30.
    app.type("2");
    EXPECT_EQ(app.text(4), "22:45.30") << "the first digit typed replaces the first digit of the hours";
    app.type("1");
    EXPECT_EQ(app.text(4), "21:45.30");
    app.press("Esc");
}

TEST(Utilities, TheSelfTestStopsAtFailuresAndShowsItsResults)
{
    App app("vme-p2");
    app.tracer().with([](sim::Tracer& tracer) {
        // One failure has an address and the other has none, so both kinds of failure box come up.
        // The address is shown with eight digits, as 008000A0.
        tracer.faults.self_test = {{.text = "Trace RAM", .address = 0x8000A0}, {.text = "Comparator stuck"}};
    });
    app.choose({"Utilities", "Selftest"});
    app.type("p");
    // A lone "-" is not accepted as a number: OK leaves the box open until a proper one is filled
    // in.
    app.fill(3, "-");
    app.click("OK");
    EXPECT_EQ(app.dialog(), "Selftest");
    app.fill(3, "1");
    app.picture("self-test");
    app.click("OK");
    app.wait_for_dialog("Failure at Address: 008000A0");
    app.picture("self-test-memory");
    app.click("Continue");
    app.wait_for_dialog("Comparator stuck");
    // Continue went on to the next failure, but Esc stops the test here, so the results list a
    // part that was not run.
    app.press("Esc");
    app.wait_for_dialog("Selftest Results");
    EXPECT_EQ(app.text(200) + ", " + app.text(201), "FAILED, NOT RUN");
    app.picture("self-test-results");
    expect_reconnection(app, [&] { app.click("OK"); });
}

TEST(Utilities, ASelfTestThatTheTracerRefusesEndsAtOnce)
{
    App app("vme-monitor");
    app.tracer().with([](sim::Tracer& tracer) {
        tracer.faults.intercept = [](sim::Tracer& self, const sim::Packet& request) {
            const bool refused = request.type == type::kSelfTest;
            if (refused)
                sim::send(self, {type::kError, {16}});
            // True tells the simulator that the request is dealt with, so the test does not start
            // and the error is the sole reply. Other requests get false and run as usual.
            return refused;
        };
    });
    app.choose({"Utilities", "Selftest"});
    app.click("OK");
    app.wait_for_dialog("The tracer reported an error");
    app.press("Return");
    app.wait_for_no_dialog();
    // The entry being enabled again shows that the program no longer waits for reports of a test
    // that never began.
    EXPECT_TRUE(app.menu_entry({"Utilities", "Selftest"}).enabled);
}

TEST(Utilities, AQuestionThatTheTracerLostIsGivenUpWhileStatisticsReport)
{
    constexpr std::uint8_t kAskEco = 0x19;
    App app("pci-compact");
    // The program's patience, a minute, passes in a few seconds.
    app.try_ask({"hurry", "10"});
    app.choose({"Statistics"});
    app.wait_for_window("Histogram");
    app.press("F5");
    // The hook comes after the statistics have started and swallows just the one question. Their
    // reports keep arriving, and the program must neither take them for the answer nor go on
    // waiting because of them.
    app.tracer().with([](sim::Tracer& tracer) {
        tracer.faults.intercept = [](sim::Tracer&, const sim::Packet& request) {
            return request.type == kAskEco;
        };
    });
    app.choose({"Utilities", "Special", "PCB Revision and ECO Level"});
    app.wait_for_dialog("did not answer");
}

TEST(Utilities, ResetsAndClearingAskFirst)
{
    App app("vme");
    // Reads one of the firmware's counters, picked by a pointer to member, from within `with()`.
    const auto firmware = [&](int sim::Firmware::*count) {
        return app.tracer().with([=](sim::Tracer& tracer) { return tracer.firmware.*count; });
    };
    app.choose({"Utilities", "VMEbus System Reset"});
    // Return alone takes the box's default, which must not reset the bus. The count of 1 further
    // down proves it, since only the second round clicks OK.
    app.press("Return");
    app.choose({"Utilities", "VMEbus System Reset"});
    sent_on_ok(app, type::kSystemReset);

    app.choose({"Utilities", "Reset Analyzer"});
    expect_reconnection(app, [&] { app.click("OK"); });
    EXPECT_EQ(firmware(&sim::Firmware::system_resets), 1);
    EXPECT_EQ(firmware(&sim::Firmware::resets), 1);

    app.choose({"Utilities", "Clear Non-Volatile Memory"});
    expect_reconnection(app, [&] { app.click("OK"); });
    app.choose({"Utilities", "Communication", "Disconnect"});
    app.choose({"Utilities", "Clear Non-Volatile Memory"});
    // Off line, the tracer is reset by hand while the question is open, and OK then has to reach
    // it. Together with the clearing done on line this makes the count 2.
    app.tracer().press_reset();
    expect_reconnection(app, [&] { app.click("OK"); });
    EXPECT_EQ(firmware(&sim::Firmware::memory_clears), 2);
}

TEST(Utilities, OffLineTheHardwareAndTheOptionsCanBeChosen)
{
    // No board is named, so the program is off line and the hardware is picked by hand.
    App app;
    app.choose({"Utilities", "Simulate Hardware"});
    EXPECT_FALSE(app.enabled(7));
    app.type("v");
    app.pick(10, "Stimuli generator, deep memory");
    app.picture("simulate-hardware");
    app.click("OK");
    EXPECT_TRUE(app.menu_entry({"Stimuli"}).enabled);

    app.choose({"Utilities", "User Interface Options"});
    app.type("w");
    app.picture("ui-options");
    app.click("OK");
    app.choose({"Utilities", "User Interface Options"});
    EXPECT_TRUE(app.checked(2) && !app.checked(3));
    app.press("Esc");
    app.exit();
    // The profile is read after `exit()`, when the program has written its options.
    EXPECT_EQ(Profile("TRACOVA.INI").get("Options", "Piggyoption"), "1");
}

TEST(Utilities, UpdatesTheFirmware)
{
    // The images must not lie beside the real program, from where they could reach a real analyzer.
    namespace fs = std::filesystem;
    // Declared ahead of `app`, so the directory outlives the program that runs from it. The links
    // let the program find its own files there, while the image written later stays out of the
    // real directory.
    const Scratch program;
    for (const auto& entry : fs::directory_iterator(get_path()))
        fs::create_symlink(entry.path(), program.path(entry.path().filename().string()));
    App app({.board = "pci", .environment = {"TRACOVA_PROGRAM_DIR=" + program.path()}});
    // Goes from the menu to the choice of firmware and gives `answer` there. The reset has to come
    // before Continue, as the box asks for it.
    const auto begin_update = [&](const std::string& answer) {
        app.choose({"Utilities", "Update Firmware"});
        app.wait_for_dialog("RESET the tracer");
        app.tracer().press_reset();
        app.picture("firmware");
        app.click("Continue");
        app.wait_for_dialog("Select the firmware");
        app.type("e");
        app.click(answer);
    };
    app.choose({"Utilities", "Communication", "Disconnect"});
    begin_update("Cancel");
    app.wait_until([&] { return app.dialog().empty() && !app.shows_wait_cursor(); });
    // No image has been written yet, so this round must end in "not found!"; the one after
    // `program.write` succeeds.
    begin_update("OK");
    app.wait_for_dialog("not found!");
    app.click("OK");

    const std::string image(3000, 'F');
    program.write("FLASH752.BIN", image);
    begin_update("OK");
    app.wait_for_dialog("Update of firmware finished.");
    app.tracer().press_reset();
    // The link is looked for only as long as a tracer that is on takes to answer.
    app.wait_until([&] { return !app.tracer().booting(); }, "the tracer's start-up");
    expect_reconnection(app, [&] { app.click("Continue"); });
    const sim::Flash flash = app.tracer().with([](sim::Tracer& tracer) { return tracer.firmware.flash; });
    // The flash may hold more than the image, so its beginning is compared. The exerciser's part
    // must remain empty.
    EXPECT_TRUE(text_of(flash.analyzer).starts_with(image));
    EXPECT_TRUE(flash.exerciser.empty());
}

} // namespace
} // namespace tracova
