/*
 * Steers a whole application with a tracer board through menus, dialogs and typed patterns, and
 * checks how the sampling choices show in the sequencer's text. Where the text is not enough, the
 * setup is sent and the value is read back from the simulated tracer, which follows it from the
 * dialog to the board. Tests on a timing board first wait for the main target's window and then
 * bring the board's own setup window to the front.
 */
#include "setup_support.h"

namespace tracova::setup_window {
namespace {

using testing::HasSubstr;

// Sends the current setup and reads something from what the tracer has then.
template <typename Read>
auto when_sent(App& app, ModelId model, Read read)
{
    app.choose({"Setup", "Make Current"});
    // The answer to this question comes behind the setup.
    app.choose({"Setup", "Load"});
    app.click("OK");
    // The load was asked for behind the setup, so once its window is there the tracer has the new
    // setup, and the read below cannot see the one before. The window is closed again to be out of
    // the way of later steps.
    app.wait_for_window("on Tracer");
    app.close_window();
    return on_target(app, model, [&](const sim::Target& target) { return read(target.setup); });
}

// The main target's window is the last one to open.
void activate_timing_board(App& app, const std::string& main_target, const std::string& board)
{
    // Activating the board any earlier would be undone when the main target's window opens and
    // comes to the front.
    app.wait_until([&] { return app.front_window() == main_target + " Current Setup"; });
    app.activate(board);
}

TEST(Sampling, MenusAndButtonsSetModeSpeedAndTriggerPosition)
{
    App app("vme");
    app.choose({"Edit", "Sampling Mode", "Sampling Options", "25 MHz Timing"});
    app.choose({"Edit", "Trigger Position", "75% of Trace"});
    EXPECT_EQ(app.text(kSequencer),
              "Sampling in 25 MHz Timing mode\nStore (ALL)\nIf (AnyThing) then\n  Trigger at 75% of trace");
    EXPECT_TRUE(app.menu_entry({"Edit", "Sampling Mode", "25 MHz Timing"}).checked);
    app.wait_until([&] { return app.tool("trigger-three-quarters").checked; });

    app.click_tool("state-sampling");
    app.click_tool("trigger-middle");
    EXPECT_THAT(app.text(kSequencer), HasSubstr("STATE mode"));
    EXPECT_TRUE(app.menu_entry({"Edit", "Trigger Position", "Middle of Trace"}).checked);
}

TEST(Sampling, StateOptionsAreKeptByTheTracer)
{
    App app("vme");
    app.choose({"Edit", "Sampling Mode", "Sampling Options", "Options"});
    app.picture("state-options");
    app.type("be");
    app.press("Return");
    const auto options = [&] {
        return on_target(app, ModelId::Vme, [](auto& target) { return target.options; });
    };
    // Polls the option that is expected to turn on. The two checks below read the tracer only
    // after that, as they could otherwise pass or fail on the options from before.
    app.wait_until([&] { return options().extended_tags; });
    EXPECT_FALSE(options().stretch_requests);
    EXPECT_TRUE(options().stretch_interrupts);
}

TEST(Sampling, PciProgramsKeepTheirOwnEvents)
{
    App app("pci");
    type_pattern(app, "Address", 3, "1234");
    app.click_cell(kNames, 1, 4);
    app.press("Ctrl+X");
    app.press("Up");
    app.choose({"Edit", "Sampling Mode", "Clock"});
    // The cut made just above is not offered for undoing once the clock program is shown.
    EXPECT_FALSE(app.menu_entry({"Edit", "Undo"}).enabled);
    EXPECT_THAT(app.text(kSequencer), HasSubstr("CLOCK mode"));
    type_pattern(app, "FRAME#", 3, "0");
    EXPECT_TRUE(when_sent(app, ModelId::Pci752, [](auto& setup) { return setup.clock_program; }));

    app.click_tool("state-sampling");
    // The state program comes back with its own event after the stay in clock mode. Four typed
    // digits fill the left half of the address, and the other four stay x.
    EXPECT_EQ(pattern(app, "Address", 3), "1234xxxx");
    EXPECT_THAT(app.text(kSequencer), HasSubstr("If (PCI1) then"));
}

TEST(Sampling, WideBusEndsTransferDetails)
{
    App app("pci");
    app.choose({"Edit", "Sampling Mode", "Options"});
    app.type("d");
    EXPECT_FALSE(app.enabled(6));
    app.picture("pci-options");
    app.press("Return");
    EXPECT_THAT(app.text(kSequencer), HasSubstr("TRANSFER DETAILS mode"));

    app.choose({"Edit", "Sampling Mode", "Clock"});
    // Both passes meet the same question. Cancel has to leave the width at 32, or the second pass
    // would have nothing to ask; OK then turns it to 64.
    for (const auto& [answer, width] : {std::pair{"Cancel", "32"}, std::pair{"OK", "64"}}) {
        app.choose({"Edit", "Sampling Mode", "Options"});
        app.type("6");
        app.press("Return");
        app.wait_for_dialog("turns off posibilty");
        app.click(answer);
        app.wait_for_status(width, 1, 14);
    }
    EXPECT_THAT(app.text(kSequencer), HasSubstr("CLOCK mode"));
    // At a width of 64 the transfer mode comes without the details that were on at the start of
    // the test.
    app.choose({"Edit", "Sampling Mode", "Transfer"});
    EXPECT_THAT(app.text(kSequencer), HasSubstr("TRANSFER mode\nStore (ALL)\nIf (AnyThing)"));
}

TEST(Sampling, ClockOnlyTracerStartsWithTheClockProgram)
{
    App app("pci-lite");
    app.choose({"File", "New", "PCI Setup"});
    EXPECT_THAT(app.text(kSequencer), HasSubstr("CLOCK mode"));
}

TEST(Sampling, TimingBoardHasADurationFilter)
{
    App app("vme-timing");
    activate_timing_board(app, "VME", "WQN_VME");
    EXPECT_FALSE(app.menu_entry({"Edit", "Sampling Mode"}).enabled);
    type_pattern(app, "AS*", 2, "0");
    EXPECT_EQ(pattern(app, "AS*", 2), "0");
    app.choose({"Edit", "Duration Filter"});
    app.type("48l");
    app.picture("duration-filter");
    app.press("Return");
    // The typed 48 is printed as 50 and also reaches the tracer as 50, so the value itself is
    // rounded and not just its display.
    EXPECT_THAT(app.text(kSequencer), HasSubstr("when (WQN_VME0) is valid for < 50 ns"));
    EXPECT_EQ(when_sent(app, ModelId::WqnVme, [](auto& setup) { return setup.duration_filter; }), 50);

    app.choose({"Edit", "Duration Filter"});
    app.press("Del");
    app.press("Return");
    app.wait_for_dialog("A value is missing.");
    app.click("OK");
    // The refused empty value leaves the former 50 ns in force.
    EXPECT_THAT(app.text(kSequencer), HasSubstr("is valid for < 50 ns"));

    app.activate("WQN_VME");
    app.choose({"Edit", "Duration Filter"});
    app.type("g");
    app.press("Return");
    app.press("F5");
    app.wait_for_window("Trace on Tracer triggered");
}

TEST(Sampling, PciTimingBoardHasSignalGroups)
{
    App app("pci-timing");
    activate_timing_board(app, "PCI", "N620_PCI");
    app.choose({"Edit", "Sampling Options"});
    app.type("r");
    app.picture("signal-groups");
    app.press("Return");
    // 0x1C covers bits 2 to 4. A result of 0x04 means that bit 2 is the one set among these three,
    // whatever the other option bits hold.
    EXPECT_EQ(when_sent(app, ModelId::Pci620B, [](auto& setup) { return setup.options & 0x1C; }), 0x04U);
}

} // namespace
} // namespace tracova::setup_window
