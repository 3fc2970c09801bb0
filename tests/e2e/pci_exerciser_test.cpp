/*
 * Drives the PCI exerciser's console window through menus, keys and dialogs, and checks the
 * command packets that reach the simulated tracer, the console's text and the files written. The
 * fixture opens the window, waits for its prompt and discards the start-up traffic, so a test's
 * first look at the packets begins with its own commands. Reading the packets normally empties the
 * tracer's record, so each expectation covers what came since the previous reading. A command
 * needs the prompt back before the next one, which is why nearly every step ends in a wait.
 */
#include "platform/system/files.h"
#include "platform/system/profile.h"
#include "rig/app.h"

#include <filesystem>

#include <gmock/gmock.h>

namespace tracova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr std::uint8_t kConsolePacket = 0xD4;
constexpr std::uint8_t kSystemReset = 0x37;
constexpr int kConsoleLine = 3;

// Item numbers count within one window, so they overlap between the two enums: 5 is AddressBox in
// the console but Start in a command dialog.
enum ConsoleItem { VerticalBar = 1, HorizontalBar, Text, AddressBox = 5, Next = 8, Quit };
enum CommandItem {
    AddressSize = 2,
    Start = 5,
    Space = 7,
    End = 10,
    Command = 12,
    Cycle = 20,
};

class PciExerciser : public testing::Test {
protected:
    // Waits for the status field first and the prompt second, then throws away what opening the
    // window sent, such as the "@\r" that the restart test sees.
    PciExerciser()
    {
        app.choose({"Exerciser"});
        app.wait_for_status("PCI Target: (None)", kConsoleLine, 1);
        wait_for_prompt();
        sent();
    }

    // The Master menu is enabled only while a command can be entered, so it stands for the prompt.
    void wait_for_prompt()
    {
        app.wait_until([&] { return app.menu_entry({"Master"}).enabled; }, "the command prompt");
    }

    // For commands that pause midway for input: their controls become enabled while the command
    // prompt is still away.
    void wait_for_item(int item)
    {
        app.wait_until([&] { return app.enabled(item); }, "a prompt");
    }

    // Returns without waiting, for commands that go on to pause or to raise a dialog; run() would
    // wait there for a prompt that does not come.
    void enter(const std::string& line)
    {
        app.type(line);
        app.press("Return");
    }

    void run(const std::string& line)
    {
        enter(line);
        wait_for_prompt();
    }

    /// What the exerciser has been sent since the last call.
    Words sent()
    {
        Words texts;
        for (const sim::Packet& packet : app.tracer().received(kConsolePacket))
            texts.push_back(ByteReader(packet.data).c_string());
        // Forgets packets of all types, not just console ones, so a reset request seen before this
        // call is gone for sent_after_reset().
        app.tracer().forget_received();
        return texts;
    }

    /// What the exerciser has been sent after the first reset request, which must have come.
    Words sent_after_reset()
    {
        // Leaves the record as it is, so the call can be repeated while polling and still finds
        // the same reset.
        const std::vector<sim::Packet> packets = app.tracer().received();
        auto next = std::ranges::find(packets, kSystemReset, &sim::Packet::type);
        // The expectation does not stop the function; without a reset the loop has nothing to
        // visit and the result is empty.
        EXPECT_NE(next, packets.end());
        Words texts;
        for (; next != packets.end(); ++next) {
            if (next->type == kConsolePacket)
                texts.push_back(ByteReader(next->data).c_string());
        }
        return texts;
    }

    // Copies the whole buffer, including the output of earlier commands, and replaces both the
    // selection and the clipboard.
    std::string console_text()
    {
        app.press("Ctrl+A");
        app.press("Ctrl+C");
        return app.clipboard();
    }

    /// Overtypes a hexadecimal field from its first digit.
    void set_hex(int item, const std::string& digits)
    {
        // The click may put the caret anywhere in the field, hence Home. Pass as many digits as
        // the field shows, or the old last digits remain.
        app.click_item(item);
        app.press("Home");
        app.type(digits);
    }

    App app{"pci"};
};

TEST_F(PciExerciser, TypesEditsAndRecallsCommands)
{
    run("f 0 FF 41424344");
    app.press("Up");
    // Eight backspaces remove the recalled 41424344; after Home and Ins, the c overtypes the f,
    // which turns the fill into the compare "c 0 FF 0".
    app.press("Backspace", 8);
    app.press("Home");
    app.press("Ins");
    app.type("c");
    app.press("End");
    run(" 0");
    // Comparing with 0 has to fail, which shows that the earlier fill really reached memory.
    EXPECT_THAT(console_text(), HasSubstr("read 41424344, expected 00000000"));

    enter("d 0");
    wait_for_item(AddressBox);
    app.picture("console");
    app.click("Next");
    wait_for_item(AddressBox);
    app.press("Tab", 2);
    app.press("Tab");
    // The address leaves as "80/", without its leading zeros.
    app.type("00000080");
    app.press("Return");
    wait_for_item(AddressBox);
    app.type("q");
    wait_for_prompt();
    // Command lines end in "\r"; answers to a paused display, such as "n" and "q", go out as bare
    // keys.
    EXPECT_THAT(sent(), ElementsAre("f 0 FF 41424344\r", "c 0 FF 0\r", "d 0\r", "n", "80/", "q"));

    // The line is left unfinished: help has to find the command from what is typed so far.
    app.type("dma 0");
    app.press("Ctrl+F1");
    EXPECT_THAT(app.help(), HasSubstr("dma: DMA transfer"));
}

TEST_F(PciExerciser, ScrollsSelectsAndPrintsInASmallWindow)
{
    run("lf 0 FF 41");
    // The address needs 33 bits, so the address box has to show 16 digits instead of 8. The
    // display stays paused for the rest of the test.
    enter("d 100000000");
    wait_for_item(AddressBox);
    EXPECT_EQ(app.text(AddressBox).size(), 16U);
    EXPECT_FALSE(app.visible(VerticalBar) || app.visible(HorizontalBar));
    app.resize_window({600, 200});
    EXPECT_TRUE(app.visible(VerticalBar) && app.visible(HorizontalBar));
    // Back at the top, the pixel positions below fall on known rows: y = 24 on the command, y = 40
    // on the reply.
    app.wheel(Text, -20);
    EXPECT_EQ(app.scroll_value(VerticalBar), 0);

    app.click_at({4, 40}, "double");
    app.press("Ctrl+C");
    EXPECT_EQ(app.clipboard(), "Fill");
    // This selection has to outlive the printing, because Edit, Copy further down takes it.
    app.drag({44, 24}, {76, 40});
    app.picture("console-small");

    const std::string printed = app.files().path("console.pdf");
    // The entry reads printer name, driver, port. With a path as the port, the output lands in a
    // file that the test can wait for.
    write_profile("WIN.INI", "windows", "device", "Test,pdf," + printed);
    app.choose({"File", "Print"});
    app.press("Ctrl+S");
    app.picture("console-print");
    EXPECT_TRUE(app.checked(5));
    app.click("Print");
    app.wait_until([&] { return file_exists(printed); }, "the printed file");
    app.choose({"Edit", "Copy"});
    EXPECT_THAT(app.clipboard(), testing::MatchesRegex("lf 0 FF 41 +\nFill comp"));
    // The window is still small, so the bar can only go because the text did.
    app.choose({"Edit", "Clear Buffer"});
    EXPECT_FALSE(app.visible(VerticalBar));
}

TEST_F(PciExerciser, RunsEveryCommandDialog)
{
    // Menu, command, and the line that must be sent when only the start address is entered. The
    // end takes the start's value, as in "f 1000 1000 0".
    const std::tuple<const char*, const char*, const char*> commands[] = {
        {"Master", "Display", "d 1000\r"},
        {"Master", "Modify", "m 1000\r"},
        {"Master", "Write", "w 1000\r"},
        {"Master", "Fill", "f 1000 1000 0 m 4 b\r"},
        {"Master", "DMA Transfer", "dma 1000 1000\r"},
        {"Master", "Test", "t 1000 1000 0\r"},
        {"Master", "Compare", "c 1000 1000 0\r"},
        {"Master", "Cycle Sequence", "q 1000 1000\r"},
        {"Master", "Exercise", "x 1000 1000 0\r"},
        {"Local", "Display", "ld 1000\r"},
        {"Local", "Modify", "lm 1000\r"},
        {"Local", "Fill", "lf 1000 1000 0\r"},
    };
    for (const auto& [menu, command, line] : commands) {
        // Text left on the command line must not get mixed into the line that the dialog sends.
        app.type("half typed");
        app.choose({menu, command});
        // Local addresses have six digits, master addresses eight; the leading zeros are dropped
        // from the command either way.
        app.type(menu[0] == 'L' ? "001000" : "00001000");
        app.press("Return");
        app.picture(std::string("pci-") + menu + '-' + command);
        app.press("Return");
        // Some commands pause with Quit enabled, others finish at once. Either state ends the
        // wait, and Esc then gets a paused one back to the prompt.
        app.wait_until([&] { return app.enabled(Quit) || app.menu_entry({"Master"}).enabled; });
        app.press("Esc");
        wait_for_prompt();
        // Only the first packet is compared, since leaving a paused command may send more. The
        // call also empties the record for the next pass.
        EXPECT_EQ(sent().at(0), line);
    }
    EXPECT_THAT(console_text(), Not(HasSubstr("Bad arguments")));

    // The button brings back the dialog used last, here that of the table's final row.
    app.click_tool("exerciser");
    EXPECT_EQ(app.dialog(), "PCI Exerciser - Local Fill Memory");
    app.press("Esc");
    app.choose({"Master", "Configuration Scan"});
    app.click("Quit");
    wait_for_prompt();
    EXPECT_THAT(sent(), ElementsAre("scan\r", "q"));
}

TEST_F(PciExerciser, TheCommandDialogsFieldsDictateEachOther)
{
    app.choose({"Master", "Write"});
    app.pick(AddressSize, "64 bits");
    app.pick(Command, "Write and Invalidate");
    // Choosing 64 bits widens the start address to 16 digits, and the chosen command fixes the
    // cycle to Burst.
    EXPECT_EQ(app.text(Start), std::string(16, '0'));
    EXPECT_EQ(app.text(Cycle), "Burst");
    EXPECT_FALSE(app.enabled(Cycle));
    app.pick(Space, "Configuration");
    // Eight digits fill the field again once the space is Configuration.
    set_hex(Start, "00001800");
    app.click("Execute");
    app.wait_for_dialog("it is not recommended");
    // The command has already been sent when the question appears, so Cancel answers the exerciser
    // with "n" rather than holding the command back.
    app.click("Cancel");
    wait_for_prompt();
    EXPECT_THAT(sent(), ElementsAre("w 1800 c 4 s wi\r", "n"));
}

TEST_F(PciExerciser, SavesMemoryAndLoadsItBack)
{
    const std::string first = app.files().path("first.drd"), second = app.files().path("second.drd");
    run("f 1000 2FFF r");
    app.choose({"Master", "Save Memory"});
    app.choose_file(app.files().path("first"));
    app.wait_for_dialog("Master Save Memory to first.drd");
    set_hex(Start, "00001000");
    // From 1000 to 2FFE are 1FFF bytes, an odd count, so the end of the range does not fall on a
    // word boundary.
    set_hex(End, "00002FFE");
    app.click("Execute");
    wait_for_prompt();

    // Overwrites the memory, so that the data found later can only come from the file.
    run("f 1000 2FFF 0");
    app.choose({"Master", "Load Memory"});
    app.choose_file(first);
    // The range comes from the file, not from what the dialog held before.
    EXPECT_EQ(app.text(End), "00002FFE");
    app.click("Execute");
    wait_for_prompt();
    enter("s 1000 2FFE");
    app.choose_file(second);
    wait_for_prompt();
    EXPECT_EQ(read_file(second), read_file(first));
    // A piece of the file's text must not turn up in the console: the transfer is not echoed.
    EXPECT_THAT(console_text(), Not(HasSubstr(read_file(first)->substr(60, 16))));

    app.choose({"Local", "Load Memory"});
    app.choose_file(first);
    app.click("Execute");
    wait_for_prompt();
    // 2FFB ends the last complete group of four bytes in the file; the next group would include
    // 2FFF, which was not saved.
    run("c 1000 2FFB l");
    run("c 1000 2FFB r");
    EXPECT_THAT(console_text(), Not(HasSubstr("failed")));

    sent();
    app.choose({"Master", "Load Memory"});
    // The added line makes an otherwise good file invalid. Nothing may be sent, not even the good
    // part before it, so the file has to be checked first.
    app.choose_file(app.files().write("damaged.drd", *read_file(first) + "f 0 FF 0\n"));
    app.wait_for_dialog("Unknown file format.");
    app.click("Continue");
    app.wait_for_no_dialog();
    EXPECT_THAT(sent(), ElementsAre());
}

TEST_F(PciExerciser, RecordsAScriptAndPlaysItInALoopWithAPause)
{
    app.choose({"Script", "Record"});
    // No file can be created there, so recording must not begin and the title stays plain.
    app.choose_file("/proc/unwritable.scr");
    app.click("OK");
    EXPECT_EQ(app.front_window(), "PCI Exerciser");

    const std::string script = app.files().path("loop.scr");
    app.choose({"Script", "Record"});
    app.choose_file(script);
    app.wait_for_window("Recording : ");
    // F4 records a comment line and F2 a pause, as the expected file shows.
    app.press("F4");
    app.click("OK");
    run("lf 0 F o");
    app.press("F2");
    run("int b");
    app.choose({"Script", "Load"});
    app.choose_file(script);
    // A script cannot be played while it is being recorded to.
    app.wait_for_dialog("must be different");
    app.click("No");
    app.choose({"Script", "Stop Recording"});
    app.click("Yes");
    EXPECT_EQ(read_file(script), "# My comment\nlf 0 F o\npause\nint b\n");

    sent();
    app.choose({"Script", "Load"});
    app.choose_file(script);
    app.press("Shift+F5");
    app.picture("script-loop");
    app.click("OK");
    wait_for_item(Next);
    // The number in the title counts down the passes: 2 during the first, 1 during the second.
    EXPECT_THAT(app.front_window(), HasSubstr("loop.scr(2)"));
    app.type("x");
    app.wait_for_window("loop.scr(1)");
    app.click("Next");
    wait_for_prompt();
    // Comments and pauses are handled by the program and never reach the exerciser, nor does the x
    // that ended a pause.
    EXPECT_THAT(sent(), ElementsAre("lf 0 F o\r", "int b\r", "lf 0 F o\r", "int b\r"));

    app.press("F5");
    wait_for_item(Next);
    app.click_tool("halt");
    app.click("Yes");
    wait_for_prompt();
    EXPECT_THAT(console_text(), Not(HasSubstr("Press any key")));
}

TEST_F(PciExerciser, AResetStopsThePlayingScriptAndShowsWhatTheExerciserHoldsAfterIt)
{
    enter("target 1 4000 2000");
    app.wait_for_dialog("is reserved");
    app.click("OK");
    app.wait_for_status("00004000 - 00005FFF", kConsoleLine, 1);
    app.choose({"Script", "Load"});
    app.choose_file(app.files().write("display.scr", "ld 0\nq\n"));
    app.press("Shift+F5");
    // With a count of 0 the script goes on until it is stopped, and the title ends in "(0)"
    // meanwhile.
    app.fill(2, "0");
    app.click("OK");
    app.wait_until([&] { return std::ranges::count(sent(), "q") > 0; }, "a pass of the script");

    // The exerciser resets when the test says so, and the script has all the time it would need meanwhile.
    app.tracer().answer_once(kSystemReset, {});
    app.choose({"Utilities", "Reset Exerciser"});
    app.click("OK");
    app.wait_until([&] { return !app.tracer().received(kSystemReset).empty(); }, "the reset request");
    // Ends on either outcome, a packet sent after the request or a title without the running
    // count; the expectation below then accepts only the second.
    app.wait_until([&] { return !sent_after_reset().empty() || !app.front_window().ends_with("(0)"); },
                   "the script to stop");
    EXPECT_THAT(sent_after_reset(), ElementsAre());

    // Performs the withheld reset now, by offering the packet to the extensions until one handles
    // it.
    app.tracer().with([](sim::Tracer& tracer) {
        for (const auto& extension : tracer.extensions)
            if (extension->handle(tracer, {kSystemReset}))
                return;
    });
    app.wait_for_status("PCI Target: (None)", kConsoleLine, 1);
    wait_for_prompt();
    // Still reads from the first reset request, so sent() must not be called in between.
    EXPECT_THAT(sent_after_reset(), ElementsAre("@\r"));
    EXPECT_EQ(app.front_window(), "PCI Exerciser - Script : " + app.files().path("display.scr"));
}

TEST_F(PciExerciser, StatusFieldsKeepTheirPlacesWhateverTheyShow)
{
    constexpr int kFields = 11;
    const auto places = [&] {
        std::vector<Rect> rects;
        for (int field = 1; field <= kFields; ++field)
            rects.push_back(app.status_rect(kConsoleLine, field));
        return rects;
    };
    const std::vector<Rect> before = places();
    // An empty last rectangle would mean that fewer fields exist than are compared.
    ASSERT_FALSE(before.back().empty());
    app.choose({"Target"});
    app.pick(2, "2 MB");
    // The base is rounded down to a multiple of the size: 2 MB is 200000 hex, so DDDDDDDD becomes
    // DDC00000 and the range ends at DDDFFFFF.
    set_hex(5, "DDDDDDDD");
    app.click("OK");
    app.wait_for_dialog("is reserved");
    app.click("OK");
    app.wait_for_status("DDC00000 - DDDFFFFF", kConsoleLine, 1);
    app.picture("console-status-target");
    EXPECT_EQ(places(), before);
}

TEST_F(PciExerciser, KeepsItsParametersOverARestart)
{
    app.choose({"Target"});
    app.pick(2, "8 KB");
    // 8 KB is 2000 hex, so 5678 is rounded down to 4000 and the range ends at 5FFF.
    set_hex(5, "00005678");
    app.press("Tab");
    app.picture("pci-target");
    app.click("OK");
    app.wait_for_dialog("is reserved");
    app.click("OK");
    app.wait_for_status("00004000 - 00005FFF", kConsoleLine, 1);
    app.choose({"Options"});
    // The 70 entered here goes out as 64, and is kept as 64.
    app.fill(2, "70");
    app.picture("pci-options");
    app.click("OK");
    app.choose({"Interrupts"});
    app.type("c");
    app.picture("pci-interrupts");
    app.click("OK");
    wait_for_prompt();
    app.click_status(kConsoleLine, 8, "double");
    wait_for_prompt();
    EXPECT_THAT(sent(), ElementsAre("target 1 4000 2000\r", "opt 1 64 0 0 0 0 0\r", "int c\r", "int a\r"));
    app.picture("console-status");

    app.choose({"File", "Save"});
    app.choose_file(app.files().path("kept"));
    // Clears the target after saving, so that the values seen after the restart have to come from
    // the file.
    app.choose({"Utilities", "Reset Exerciser"});
    app.click("OK");
    app.wait_for_status("(None)", kConsoleLine, 1);
    app.exit();

    app.start();
    sent();
    app.choose({"File", "Open"});
    app.choose_file(app.files().path("kept.drp"));
    app.wait_for_dialog("is reserved");
    app.click("OK");
    // The prompt may return between the commands that opening the file sends, so count all four
    // first. This looks at the record without emptying it.
    app.wait_until([&] { return app.tracer().received(kConsolePacket).size() == 4; });
    wait_for_prompt();
    // The two interrupt commands given separately come back as the single "int ac".
    EXPECT_THAT(sent(), ElementsAre("@\r", "target 1 4000 2000\r", "opt 1 64 0 0 0 0 0\r", "int ac\r"));
    EXPECT_EQ(app.status(kConsoleLine, 3), "Latency Timer : 64");

    std::filesystem::remove(app.files().path("kept.drp"));
    // A directory in the file's place makes saving fail, and the user must be told.
    std::filesystem::create_directory(app.files().path("kept.drp"));
    app.choose({"File", "Save"});
    app.wait_for_dialog("file");
}

TEST_F(PciExerciser, ABusyConsoleSendsNothingAndOutlivesTheLink)
{
    // The scan gets no answer, which keeps the console busy for the steps that follow.
    app.tracer().answer_once(kConsolePacket, {});
    enter("scan");
    // At a free prompt, a double-click on field 8 sends "int a", as the restart test shows; here
    // it must send nothing.
    for (const int field : {5, 8})
        app.click_status(kConsoleLine, field, "double");
    enter("f 0 FF 0");
    app.tracer().vanish();
    // Losing the tracer has to free the console, although the scan was never answered.
    wait_for_prompt();
    EXPECT_THAT(sent(), ElementsAre("scan\r"));
    app.choose({"Options"});
    EXPECT_FALSE(app.checked(9)) << "parity checking";
    app.press("Esc");
    app.close_window();
    app.exit();
}

} // namespace
} // namespace tracova
