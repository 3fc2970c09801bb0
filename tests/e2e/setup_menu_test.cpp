/*
 * Drives the setup windows and the Setup menu end to end: App plays the keys, clicks and menu
 * choices of a user, and app.tracer() is the simulated tracer at the other end of the link. The
 * tests judge by what the front window shows, by what the simulator holds (on_target) and by which
 * packets it received. A test starts its own App, so nothing carries over from one to the next.
 * Effects that cross the link are waited for, while a plain EXPECT reads what is there at that
 * moment.
 */
#include "setup_support.h"

#include "link/wire/tracer_command.h"

namespace tracova::setup_window {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Types into row 2, the row the tests read back. Keys fill the pattern from the left and the rest
// stays x, so 1234 reads as 1234xxxx.
void new_vme_setup(App& app, const std::string& address)
{
    app.choose({"File", "New", "VME Setup"});
    type_pattern(app, "Address", 2, address);
}

// Returns without waiting for the outcome, which depends on the name: a protected one brings a
// refusal, a name in use asks about overwriting. The caller has to deal with either.
void store_as(App& app, const std::string& name)
{
    app.choose({"Setup", "Store"});
    app.type(name);
    app.press("Return");
}

TEST(SetupMenu, StoresLoadsAndDeletesSetups)
{
    App app("vme");
    EXPECT_FALSE(app.menu_entry({"Setup", "Delete"}).enabled);
    new_vme_setup(app, "1111");
    store_as(app, "Default");
    // The refusal does not end the store dialog: Return closes only the message, and the next name
    // is typed straight into the same field.
    app.wait_for_dialog("is protected");
    app.press("Return");
    app.type("Mine");
    app.picture("store-setup");
    app.press("Return");
    app.wait_for_window("VME Setup on Tracer Mine");

    // The second pattern tells the two stores apart: after Overwrite, loading Mine must give
    // 2222xxxx and not the 1111xxxx stored first.
    type_pattern(app, "Address", 2, "2222");
    store_as(app, "Mine");
    app.click("Overwrite");
    app.close_window();
    app.choose({"Setup", "Load"});
    EXPECT_THAT(app.entries(3), ElementsAre("Default", "Mine"));
    app.picture("stored-setups");
    app.pick(3, "Mine", "double");
    app.wait_for_window("VME Setup on Tracer - Mine");
    EXPECT_EQ(pattern(app, "Address", 2), "2222xxxx");
    EXPECT_THAT(app.text(kSequencer), HasSubstr("If (VME0) then"));

    app.choose({"Setup", "Delete"});
    // Load offered Default as well; its absence here keeps the protected setup from being deleted.
    EXPECT_THAT(app.entries(3), ElementsAre("Mine"));
    app.click("OK");
    // Default and Mine were stored, so the count falls from 2 to 1. It is polled because the
    // deletion has to reach the simulator first.
    app.wait_until(
        [&] { return on_target(app, ModelId::Vme, [](auto& target) { return target.stored.size(); }) == 1; });
}

// Stores one setup on each of the board's two targets, so a list taken from the wrong target, or
// from both, would show OnVsb.
TEST(SetupMenu, DeleteListsTheSetupsOfTheWindowsTarget)
{
    App app("vme-p2");
    app.wait_until([&] { return app.front_window() == "VME Current Setup"; });
    store_as(app, "OnVme");
    app.activate("VSB");
    store_as(app, "OnVsb");
    app.activate("VME");
    app.choose({"Setup", "Delete"});
    EXPECT_THAT(app.entries(3), ElementsAre("OnVme"));
}

TEST(SetupMenu, MakeCurrentSendsACopyNamedAfterTheFile)
{
    App app("vme");
    // The cut modifies the current setup, which gives Make Current something to ask about and Undo
    // something to forget.
    app.click_cell(kNames, 1, 2);
    app.press("Ctrl+X");
    new_vme_setup(app, "1234");
    app.choose({"File", "Save"});
    app.choose_file(app.files().path("interrupts.stp"));
    app.choose({"Setup", "Make Current"});
    app.click("OK");
    // No gives up the changes of the setup being replaced; Yes would lead to a save dialog first.
    app.click("No");
    // The name comes from the file name without its extension and is cut to nine characters:
    // interrupts has ten, so the last s is lost.
    app.wait_until([&] {
        return on_target(app, ModelId::Vme, [](auto& target) { return target.setup.name; }) == "interrupt";
    });
    EXPECT_THAT(app.front_window(), HasSubstr("Current Setup"));
    EXPECT_EQ(pattern(app, "Address", 2), "1234xxxx");
    EXPECT_FALSE(app.menu_entry({"Edit", "Undo"}).enabled);

    // Both windows outlast the close: the current setup's window stays open, and the file's window
    // is still there because only a copy was sent.
    app.close_window();
    EXPECT_EQ(app.windows().size(), 2U);
}

TEST(SetupMenu, CurrentSetupThatCouldNotBeSentCountsAsModified)
{
    App app("vme-p2");
    app.wait_until([&] { return app.front_window() == "VME Current Setup"; });
    app.choose({"File", "New", "VSB Setup"});
    app.choose({"Setup", "Make Current"});
    app.click("OK");
    app.wait_for_dialog("will be overwritten");
    // The tracer falls silent while the question is open, so everything up to the answer works and
    // it is the sending after No that fails.
    app.tracer().set_silent(true);
    app.click("No");
    app.wait_for_dialog("The VSB current setup is modified.");
}

TEST(SetupMenu, MakeCurrentOverwritesOnlyWhatHasBeenSavedFirst)
{
    App app("vme");
    type_pattern(app, "Address", 2, "1111");
    app.choose({"Setup", "Make Current"});
    new_vme_setup(app, "2222");
    // Stops with the save dialog open, so that one pass can cancel it and the other can name a
    // file.
    const auto make_current_saving_first = [&] {
        app.activate("VME Setup");
        app.choose({"Setup", "Make Current"});
        app.click("OK");
        app.click("Yes");
        app.wait_for_dialog("Save Setup as");
    };
    make_current_saving_first();
    // Cancelling the save cancels the replacement too: 1111 stays current.
    app.press("Esc");
    app.wait_for_status("Cancelled");
    EXPECT_EQ(app.front_window(), "VME Current Setup");
    EXPECT_EQ(pattern(app, "Address", 2), "1111xxxx");

    // This time 1111 goes to old.stp before 2222 takes its place, which opening the file
    // afterwards proves.
    make_current_saving_first();
    app.choose_file(app.files().path("old.stp"));
    app.wait_until([&] { return pattern(app, "Address", 2) == "2222xxxx"; });
    app.choose({"File", "Open"});
    app.choose_file(app.files().path("old.stp"));
    app.wait_for_window("old.stp");
    EXPECT_EQ(pattern(app, "Address", 2), "1111xxxx");
}

TEST(SetupMenu, MakeCurrentToASilentTracerLosesNoEdits)
{
    App app("vme");
    type_pattern(app, "Address", 2, "1234");
    app.tracer().set_silent(true);
    app.choose({"Setup", "Make Current"});
    app.wait_for_dialog("The VME current setup is modified.");
}

TEST(SetupMenu, MakeCurrentNeedsACurrentSetupToReplace)
{
    constexpr auto kRunSetup = static_cast<std::uint8_t>(TracerCommand::RunSetup);
    App app(Launch{.board = "vme", .start = false});
    // Has to be in place before launch(), since the program asks for the running setup as it comes
    // on line. The one-byte reply leaves it with an error and no current setup.
    app.tracer().answer_once(static_cast<std::uint8_t>(TracerCommand::AskRunSetup), {{kRunSetup, {0}}});
    app.launch();
    app.press("Return");
    app.wait_for_dialog("rror");
    app.press("Return");
    new_vme_setup(app, "1234");
    app.choose({"Setup", "Make Current"});
    app.click("OK");
    app.wait_for_status("needs an open window");
    EXPECT_TRUE(app.tracer().received(kRunSetup).empty());
}

TEST(SetupMenu, FailedStoreLeavesTheWindowItsFile)
{
    App app("vme");
    new_vme_setup(app, "1234");
    app.choose({"File", "Save"});
    app.choose_file(app.files().path("mine.stp"));
    type_pattern(app, "Data", 2, "5678");
    app.choose({"Setup", "Store"});
    app.type("Lost");
    // Silence begins with the name already typed, so the store itself fails. The current setup's
    // window then closes and the file's window is the one left.
    app.tracer().set_silent(true);
    app.press("Return");
    app.wait_until([&] { return app.windows().size() == 1; });
    app.close_window();
    // The question still names mine.stp and calls it modified: the failed store neither renamed
    // the window nor marked its edits as saved.
    app.wait_for_dialog("mine.stp is modified");
}

TEST(SetupMenu, InitializeKeepsTheWindowCurrent)
{
    App app("vme");
    type_pattern(app, "Address", 2, "1234");
    app.click_cell(kNames, 1, 3);
    app.press("Ctrl+X");
    app.choose({"Setup", "Initialize"});
    app.click("Yes");
    EXPECT_EQ(event_names(app), "AnyThing VME0 VME1 VME2 VME3");
    EXPECT_EQ(pattern(app, "Address", 2), "xxxxxxxx");
    EXPECT_FALSE(app.menu_entry({"Edit", "Undo"}).enabled);
    app.close_window();
    EXPECT_THAT(app.front_window(), HasSubstr("Current Setup"));
}

TEST(SetupWindow, StaysOpenUntilItsChangesAreSavedOrGivenUp)
{
    App app;
    app.choose({"File", "New", "PCI Setup"});
    type_pattern(app, "Data", 2, "1");
    app.close_window();
    app.wait_for_dialog("The unnamed PCI setup is modified.");
    app.click("Yes");
    app.wait_for_dialog("Save");
    // Escape in the save dialog also calls off the close, so the window stays with its edits.
    app.press("Esc");
    app.wait_for_no_dialog();
    EXPECT_EQ(app.front_window(), "PCI Setup");

    app.close_window();
    app.click("No");
    EXPECT_EQ(app.front_window(), "");
}

TEST(SetupWindow, ExitStoresTheModifiedCurrentSetup)
{
    App app("vme");
    app.choose({"Edit", "Trigger Position", "Middle of Trace"});
    // Drops the packets sent so far, so that a RunSetup found after the exit can only stem from
    // the exit.
    app.tracer().forget_received();
    app.choose({"File", "Exit"});
    app.press("Return");
    app.wait_for_dialog("The VME current setup is modified.");
    app.press("Return");
    EXPECT_EQ(app.wait_for_end(), 0);
    EXPECT_FALSE(app.tracer().received(static_cast<std::uint8_t>(TracerCommand::RunSetup)).empty());
}

TEST(SetupWindow, TakesOnlyHaltWhileItsTargetRuns)
{
    App app("vme");
    app.tracer().script({}, sim::AfterScript::Quiet);
    app.click_cell(kFields, 1, 2);
    app.press("F5");
    app.wait_for_window("Sampling Status");
    app.activate("Current Setup");
    // The run state reaches the setup window with a delay; a key typed before the tool greys out
    // could still be accepted.
    app.wait_until([&] { return !app.tool("trigger-end").enabled; });
    app.type("1");
    app.wait_for_status("Halt it first");
    EXPECT_EQ(pattern(app, "Address", 2), "xxxxxxxx");
    EXPECT_FALSE(app.menu_entry({"Edit", "Trigger Position"}).enabled);
    app.press("F6");
    app.wait_until([&] { return app.tool("trigger-end").enabled; });
}

TEST(SetupWindow, CanBeSavedToAFileWhenTheTracerGoes)
{
    App app("vme");
    type_pattern(app, "Address", 2, "1234");
    app.tracer().set_silent(true);
    app.wait_for_dialog("current setup is modified");
    app.click("Yes");
    app.choose_file(app.files().path("kept.stp"));
    // The window closes only after the save, so the file alone now holds the edit.
    app.wait_until([&] { return app.windows().empty(); });

    app.choose({"File", "Open"});
    app.choose_file(app.files().path("kept.stp"));
    app.wait_for_window("VME Setup kept.stp");
    EXPECT_EQ(pattern(app, "Address", 2), "1234xxxx");
}

} // namespace
} // namespace tracova::setup_window
