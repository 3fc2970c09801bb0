/*
 * Works on the event table of the setup window and reads back its patterns, event names and the
 * sequencer's text. Rows count from 1: AnyThing is row 1 and cannot be changed, and on the vme
 * board VME0 to VME3 follow in rows 2 to 5. type_pattern() enters a pattern in the cell itself,
 * while open_cell() goes through the cell's dialog. In Single Event mode the trigger follows the
 * event the cursor is on, which is why the tests that run a trace need no further step to set it.
 * Each test has an App of its own, so no edit carries over.
 */
#include "setup_support.h"

namespace tracova::setup_window {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(EventTable, TypedPatternsTriggerTheTrace)
{
    App app("vme");
    // Just the last cycle fits the event: 0FFC and 2000 lie outside the range 1000 to 1FFF, and
    // the cycle at 1100 has the data that the pattern negates.
    app.tracer().script({sim::write_cycle(0x0FFC, 0x11110000), sim::write_cycle(0x1100, 0x11110000),
                         sim::write_cycle(0x2000, 0x22220000), sim::write_cycle(0x1200, 0x33330000)});
    app.click_cell(kFields, column_of(app, "Address"), 3);
    // The minus makes a range. The first eight digits are its start, 00001000, and the five left
    // over begin its end, which is filled up with F to 00001FFF.
    app.type("-0000100000001");
    app.picture("setup-typing");
    app.press("End");
    app.press("Right");
    // The exclamation mark negates the whole pattern even when typed after the digits.
    app.type("1111!");
    app.press("Return");
    EXPECT_EQ(pattern(app, "Address", 3), "00001000-00001FFF");
    EXPECT_EQ(pattern(app, "Data", 3), "!1111xxxx");
    EXPECT_THAT(app.text(kSequencer), HasSubstr("If (VME1) then"));

    app.press("F5");
    app.wait_for_window("Trace");
    EXPECT_THAT(app.row(3, 1), Contains(HasSubstr("33330000")));
}

TEST(EventTable, PciCommandAndAddressTriggerTheTrace)
{
    App app("pci");
    // The first cycle has the right address but is a read, the second is a write elsewhere; the
    // third meets both patterns, 0111 being the memory write command.
    app.tracer().script({sim::read_cycle(0x12345678, 0x11110000), sim::write_cycle(0x22345678, 0x22220000),
                         sim::write_cycle(0x12345678, 0x33330000)});
    type_pattern(app, "Command", 2, "0111");
    type_pattern(app, "Address", 2, "1234");
    app.press("F5");
    app.wait_for_window("Trace");
    EXPECT_THAT(app.row(3, 1), Contains(HasSubstr("33330000")));
}

TEST(EventTable, RefusesWhatACellCannotHold)
{
    App app("vme");
    app.type("1");
    app.wait_for_status("AnyThing cannot be changed");
    app.press("Down");
    // The 1 is kept and the g refused, and the half-filled pattern can still be left with Down.
    app.type("1g");
    app.wait_for_status("not allowed here");
    app.press("Down");
    EXPECT_EQ(pattern(app, "Address", 2), "1xxxxxxx");
    EXPECT_TRUE(app.cell_selected(kFields, 1, 3));

    app.press("Up");
    app.press("Del");
    EXPECT_EQ(pattern(app, "Address", 2), "xxxxxxxx");
}

TEST(EventTable, ReversedRangeIsNeitherLeftNorRun)
{
    App app("vme");
    // The start is 20000000, and the single 1 for the end is filled up to 1FFFFFFF, which lies
    // below it. Until that is put right, neither a click elsewhere nor a run nor Store may take
    // effect: no box opens and no second window.
    type_pattern(app, "Address", 2, "-200000001");
    app.wait_for_status("must not be above its end");
    app.click_cell(kFields, 1, 3);
    app.press("F5");
    app.choose({"Trace", "Run VME"});
    app.choose({"Setup", "Store"});
    EXPECT_EQ(app.dialog(), "");
    EXPECT_EQ(app.windows().size(), 1U);
    EXPECT_THAT(pattern(app, "Address", 2), StartsWith("20000000-1"));

    app.press("Esc");
    // Esc gives up the end alone, which returns to the highest address, and keeps the start.
    EXPECT_EQ(pattern(app, "Address", 2), "20000000-FFFFFFFF");
}

TEST(EventTable, PatternDialogsEditRangesBitsAndWidth)
{
    App app("vme");
    open_cell(app, "Address", 2);
    app.picture("pattern-choice");
    // The letters r and n are keys of the dialogs, for the range and Negate, while F is a digit
    // and goes into the low field; g is neither. With h1 the low value then lies above the high
    // one, until l0 mends it.
    app.type("rnFg");
    app.wait_for_status("not allowed here");
    app.type("h1");
    app.picture("pattern-range");
    app.press("Return");
    app.wait_for_dialog("Low Range must be smaller than High Range");
    app.press("Return");
    app.type("l0");
    app.press("Return");
    EXPECT_EQ(pattern(app, "Address", 2), "!00000000-1FFFFFFF");

    open_cell(app, "Data", 3);
    // A pattern of nothing but don't cares matches anything, so its negation could match nothing
    // and is refused.
    app.click("Negate");
    app.click("OK");
    app.wait_for_dialog("Illegal don't care pattern for negating!");
    app.press("Return");
    app.click("64 Bit");
    EXPECT_FALSE(app.enabled(2));
    app.click("Binary Details");
    // The bracket opens the bits of the second digit. As 1x0x is not a whole digit, the table
    // shows it as a dollar sign, in a pattern of 16 digits for 64 bits. Data of that width leaves
    // the event no address, so that cell is blank.
    app.type("a(1x0x");
    app.picture("pattern-bits");
    app.press("Return");
    EXPECT_EQ(pattern(app, "Data", 3), "A$xxxxxxxxxxxxxx");
    EXPECT_EQ(pattern(app, "Address", 3), " ");
}

TEST(EventTable, CancelLeavesTheEventAsItWas)
{
    App app("pci");
    const Words before = app.row(kFields, 2);
    open_cell(app, "Address", 2);
    app.click("64 Bit");
    app.click("Binary Details");
    app.type("12");
    // One Esc for the binary details and one for the pattern dialog beneath; the change to 64 bits
    // must be dropped with them.
    app.press("Esc", 2);
    app.wait_for_no_dialog();
    EXPECT_EQ(app.row(kFields, 2), before);
    EXPECT_THAT(app.cell(kNames, 1, 2), EndsWith(": "));
}

TEST(EventTable, ValueNamesAreStoredAlsoWhenTheyFixOnlySomeBits)
{
    App app("vme");
    app.click_cell(kFields, column_of(app, "AM"), 2, "double");
    EXPECT_THAT(app.entries(2).front(), StartsWith("User"));
    app.pick(2, "A32data     09");
    app.type("n");
    app.picture("value-names");
    app.press("Return");
    EXPECT_EQ(pattern(app, "AM", 2), "!A32data");

    app.press("Return");
    // Negate is still on from the first visit, so this n takes it off again. The entry picked
    // fixes just the upper digit, 1x, and yet the cell shows its name.
    app.type("n");
    app.pick(2, "User        1x", "double");
    EXPECT_EQ(pattern(app, "AM", 2), "User");
}

TEST(EventTable, PciSizeMovesThePatterns)
{
    App app("pci");
    type_pattern(app, "Command", 2, "0110");
    type_pattern(app, "Address", 2, "12345678");
    app.picture("setup-pci");
    open_cell(app, "Size", 2);
    // Read before Esc, since the list goes with its dialog.
    const std::size_t sizes = app.entries(2).size();
    app.press("Esc");
    EXPECT_EQ(sizes, 3U);

    app.choose({"Edit", "Sampling Mode", "Options"});
    app.click("64 bit");
    app.click("OK");
    open_cell(app, "Size", 2);
    app.pick(2, app.entries(2).back(), "double");
    EXPECT_EQ(pattern(app, "Size", 2), "A64");
    EXPECT_EQ(pattern(app, "Command", 2), "MemRd");
    // The 32-bit address becomes the lower half, with don't cares above it, and the data pattern
    // gives way to the longer address.
    EXPECT_EQ(pattern(app, "Address", 2), "xxxxxxxx12345678");
    EXPECT_EQ(pattern(app, "Data", 2), " ");
}

TEST(EventTable, NamesMustBeLegalAndUnique)
{
    App app("vme");
    app.click_cell(kNames, 1, 2, "double");
    app.fill(1, "VME1");
    app.picture("event-name");
    // VME1 belongs to the next event and "all" is no legal name; each time a box comes up whose
    // button leads back to typing a name.
    app.press("Return");
    app.click("New Name");
    app.type("all");
    app.press("Return");
    app.click("Replace");
    app.type("NineChars");
    app.press("Return");
    EXPECT_EQ(event_names(app), "AnyThing NineChars VME1 VME2 VME3");
    EXPECT_THAT(app.text(kSequencer), HasSubstr("If (NineChars) then"));
}

TEST(EventTable, EventsAreCutPastedInsertedAndRestored)
{
    App app("vme");
    type_pattern(app, "Data", 2, "CAFE");
    app.click_cell(kNames, 1, 2);
    app.click_cell(kNames, 1, 4, "Ctrl");
    app.press("Ctrl+X");
    EXPECT_EQ(event_names(app), "AnyThing VME1 VME3");
    app.press("Ctrl+Z");
    // Undo puts the cut events back side by side, where the first one stood, and not at their
    // separate old places. It goes back one step.
    EXPECT_EQ(event_names(app), "AnyThing VME0 VME2 VME1 VME3");
    EXPECT_FALSE(app.menu_entry({"Edit", "Undo"}).enabled);

    app.click_cell(kNames, 1, 2);
    app.click_cell(kNames, 1, 3, "Shift");
    app.choose({"Edit", "Copy"});
    app.click_cell(kNames, 1, 6);
    app.choose({"Edit", "Paste"});
    // Both copies clash with their originals and need new names. The first becomes Twin, so the
    // second clashes again, and Cancel drops that one while Twin stays, with the data of VME0.
    for (int event = 0; event < 2; ++event) {
        app.click("New Name");
        app.type("Twin");
        app.press("Return");
    }
    app.wait_for_dialog("'Twin' already exists");
    app.click("Cancel");
    EXPECT_EQ(event_names(app), "AnyThing VME0 VME2 VME1 VME3 Twin");
    EXPECT_EQ(pattern(app, "Data", 6), "CAFExxxx");

    app.press("Ins");
    app.type("Fresh");
    app.press("Return");
    EXPECT_THAT(event_names(app), EndsWith("Fresh Twin"));
    app.press("Ctrl+Z");
    EXPECT_THAT(event_names(app), EndsWith("VME3 Twin"));
}

TEST(EventTable, TriggerNeverStaysOnAnEventThatIsGone)
{
    App app("vme");
    app.click_cell(kNames, 1, 3);
    app.press("Ins");
    app.type("Fresh");
    app.press("Return");
    EXPECT_THAT(app.text(kSequencer), HasSubstr("If (Fresh)"));
    // Takes the cursor off the events, so that undoing the insertion removes the trigger's event
    // while no other is chosen. The trigger then falls back to AnyThing.
    app.click_cell(kTitles, 1, 1);
    app.press("Ctrl+Z");
    EXPECT_THAT(app.text(kSequencer), HasSubstr("If (AnyThing)"));
}

TEST(EventTable, KeepsAnyThingAndTheEventsThatTheProgramUses)
{
    App app("vme");
    app.click_cell(kNames, 1, 1);
    app.press("Del");
    app.wait_for_status("nothing here to cut");

    app.click_cell(kNames, 1, 3);
    // Tab leads to the sequencer, and confirming the box turns VME1 into an event of the program.
    // Cutting rows 2 to 5 afterwards removes the other three and spares it.
    app.press("Tab");
    app.wait_for_dialog("leaving Single Event mode");
    app.press("Return");
    app.picture("setup-program");
    app.click_cell(kNames, 1, 2);
    app.click_cell(kNames, 1, 5, "Shift");
    app.press("Del");
    app.wait_for_status("cannot be cut");
    EXPECT_EQ(event_names(app), "AnyThing VME1");
}

TEST(EventTable, CutColumnTakesItsPatternsAlong)
{
    App app("vme");
    const Words titles = app.row(kTitles, 1);
    type_pattern(app, "Data", 2, "CAFE");
    app.click_cell(kTitles, column_of(app, "Data"), 1);
    app.choose({"Edit", "Cut"});
    EXPECT_THAT(app.row(kTitles, 1), Not(Contains("Data")));
    EXPECT_THAT(app.cell(kNames, 1, 2), EndsWith(": "));

    app.click_cell(kTitles, 1, 1);
    app.press("Ctrl+V");
    EXPECT_EQ(column_of(app, "Data"), 1);
    // Takes back the paste, not the cut, so Data is missing again and Ins can offer it. Inserted
    // at column 2, it restores the first order.
    app.press("Ctrl+Z");
    app.click_cell(kTitles, 2, 1);
    app.press("Ins");
    app.pick(1, "Data", "double");
    EXPECT_EQ(app.row(kTitles, 1), titles);
}

TEST(EventTable, ScrollsWhenTheWindowIsSmall)
{
    App app("vme-p2");
    // resize_window() acts on the front window, so the setup has to be there first.
    app.wait_until([&] { return app.front_window() == "VME Current Setup"; });
    app.resize_window({420, 190});
    app.press("Ctrl+End");
    const Rect visible = app.visible_cells(kFields);
    EXPECT_GT(visible.left, 1);
    EXPECT_GT(visible.top, 1);
    app.picture("setup-small");
    app.press("Tab");
    app.wait_for_status("sequencer is not available");

    app.wheel(kFields, -5);
    // The wheel turns over the fields, but the names must scroll along, or the rows would no
    // longer match.
    EXPECT_EQ(app.visible_cells(kNames).top, 1);
}

} // namespace
} // namespace tracova::setup_window
