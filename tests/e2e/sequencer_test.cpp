/*
 * Builds trigger programs in the sequencer's editor by clicks, keys and pop-up menus, and checks
 * the program's text after the edits. Some programs are then run against scripted or injected bus
 * cycles, and the traced data shows whether the tracer followed them. The helpers work on the
 * setup window that is in front, and statements can be inserted only after enter_sequencer has
 * left Single Event mode. Their order matters too, because keywords are found by their first
 * occurrence in the text.
 */
#include "grid/grid.h"
#include "rig/app.h"
#include "setup/sequencer/sequencer_view.h"
#include "setup_support.h"

#include <gmock/gmock.h>

namespace tracova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr int kExpressionItem = 4;

/// Types the address of each event after "AnyThing".
void set_addresses(App& app, const Words& addresses)
{
    // Row 1 is "AnyThing", so the addresses go to the events numbered from 0: the second one typed
    // belongs to VME1 or PCI1.
    for (int row = 2; const std::string& address : addresses)
        setup_window::type_pattern(app, "Address", row++, address);
    // Typing has moved the selection to another event. Going back to the first row makes the
    // program start from "AnyThing", the keyword that the later edits look for.
    app.click_cell(kSetupPanes.right_body, 1, 1);
}

void enter_sequencer(App& app)
{
    app.press("Tab");
    app.wait_for_dialog("leaving Single Event mode");
    app.click("Ok");
}

void insert_before(App& app, const std::string& line, const std::string& statement)
{
    app.click_text(kSequencerItem, line);
    app.press("Ins");
    app.choose_in_pop_up(statement);
}

void append(App& app, const Words& choices)
{
    app.press("End");
    app.press("Ins");
    // Each choice may open a further menu, as "Elsif" does for the state it belongs to.
    for (const std::string& choice : choices)
        app.choose_in_pop_up(choice);
}

/// Replaces the first `keyword` of the program by an event.
void name_event(App& app, const std::string& keyword, const std::string& event)
{
    app.click_text(kSequencerItem, keyword, "double");
    app.wait_for_dialog("Edit Event Expression");
    app.press("Down");
    app.choose_in_pop_up(event);
    app.click("OK");
}

void enter_number(App& app, const std::string& number)
{
    app.press("Return");
    app.wait_for_dialog("Enter a Number");
    app.type(number);
    app.press("Return");
}

struct SequencerOn : testing::TestWithParam<std::string> {};

TEST_P(SequencerOn, ProgramBuiltInTheEditorCatchesItsTrace)
{
    const std::string name = GetParam() == "vme" ? "VME" : "PCI";
    App app({.board = GetParam(), .options = {.depth = 64}});
    set_addresses(app, {"00001000", "00002000", "00003000"});
    enter_sequencer(app);

    // The If has to be named before the Count is inserted above it. Each call then finds a single
    // ANYTHING left, the one just added.
    name_event(app, "ANYTHING", name + "1");
    insert_before(app, "If", "Count");
    enter_number(app, "3");
    name_event(app, "ANYTHING", name + "0");
    append(app, {"Elsif", "State_2"});
    name_event(app, "ANYTHING", name + "2");
    append(app, {"Goto"});
    insert_before(app, "2.c", "Store");
    // The program has more than one "ALL", so the text up to the next line's label picks the Store
    // that stands right before 2.c.
    name_event(app, "ALL)\n  2.c", name + "0");
    app.picture("sequencer-" + GetParam());
    EXPECT_THAT(app.text(kSequencerItem),
                HasSubstr("  1.c: Count 3 occurences of (" + name + "0) then\n" + "  2.a:   If (" + name +
                          "1) then\n" + "  2.b:     Trigger at START of trace\n" + "  3.a:     Store (" +
                          name + "0)\n" + "  2.c:   Elsif (" + name + "2) then\n" + "  2.d:     Goto 1\n"));

    app.tracer().script({}, sim::AfterScript::Quiet);
    app.press("F5");
    // The counter lives on between calls, so the nth cycle sent carries n as its data, and the
    // trace at the end tells which cycles were stored.
    auto send = [&, data = 0](std::initializer_list<int> addresses) mutable {
        for (const int address : addresses)
            app.tracer().inject({sim::write_cycle(address, ++data)});
    };
    const auto wait_for_state = [&](const std::string& mark) {
        app.wait_until([&] { return app.text(kSequencerItem).find(mark) != std::string::npos; }, mark);
    };
    app.wait_for_window("Sampling Status");
    app.activate("Setup");
    wait_for_state("> 1.a");
    // Coming back to the window prints the program anew, and the mark of the running state stays.
    app.activate("Sampling Status");
    app.activate("Setup");
    EXPECT_THAT(app.text(kSequencerItem), HasSubstr("> 1.a"));
    // Cycles 1, 3 and 4 are the three occurrences that state 1 waits for; 0x2000 does not count
    // there.
    send({0x1000, 0x2000, 0x1000, 0x1000});
    wait_for_state("> 2.a");
    // In state 2 the 0x3000 takes the Elsif branch back to state 1, where the 0x2000 after it has
    // no effect and must not trigger.
    send({0x3000, 0x2000});
    wait_for_state("> 1.a");
    // Cycles 7 to 9 complete a fresh count of three, and cycle 10 triggers. After that only 0x1000
    // is stored, so 12 and 14 are kept while 11 and 13 are dropped.
    send({0x1000, 0x1000, 0x1000, 0x2000, 0x5000, 0x1000, 0x2000, 0x1000});
    wait_for_state("> 3.a");
    // The few cycles do not fill the 64 samples, so the trace has to be stopped by hand.
    app.press("F6");
    app.choose({"Trace", "Show " + name});
    app.wait_for_window("Trace");
    app.picture("sequencer-trace-" + GetParam());
    const Words lines = app.column(kListPanes.left_body, 1);
    const Words data = app.column(kListPanes.right_body, app.column_titled(kListPanes.right_header, "Data"));
    const auto trigger = std::ranges::find(lines, "TRIG:") - lines.begin();
    ASSERT_LT(trigger, std::ssize(lines)) << testing::PrintToString(lines);
    // From the trigger on, the data are 0x0A, 0x0C and 0x0E. The empty string is the row below the
    // last sample.
    EXPECT_THAT(Words(data.begin() + trigger, data.end()),
                ElementsAre("00002000  0000000A", "00001000  0000000C", "00001000  0000000E", ""));
}

INSTANTIATE_TEST_SUITE_P(Boards, SequencerOn, testing::Values("vme", "pci"));

TEST(Sequencer, EditsExpressionsDelaysAndSamplingAndGoesBackToSingleEvent)
{
    App app("vme");
    app.click_cell(kSetupPanes.right_body, 1, 3);
    EXPECT_THAT(app.text(kSequencerItem), HasSubstr("If (VME1) then"));
    app.press("Tab");
    app.click("Cancel");
    EXPECT_EQ(app.text(kSequencerTitleItem), "VME Sequencer - Single Event Mode");
    enter_sequencer(app);
    EXPECT_EQ(app.text(kSequencerTitleItem), "VME Sequencer");

    app.click_text(kSequencerItem, "VME1", "double");
    app.type("!(");
    app.press("End");
    app.type("+");
    app.press("Ins");
    app.picture("expression");
    app.choose_in_pop_up("VME3");
    app.press("Return");
    app.wait_for_dialog("Missing right bracket at end");
    app.click("Edit");
    // The letter is not accepted into the expression: the result below has the bracket but no q.
    app.type("q");
    app.type(")");
    app.click_text(kExpressionItem, "VME3");
    EXPECT_EQ(app.selected_text(kExpressionItem), "VME3");
    app.click("OK");
    EXPECT_EQ(app.selected_text(kSequencerItem), "!(VME1+VME3)");

    insert_before(app, "Trigger", "Delay");
    app.press("Return");
    app.wait_for_dialog("Enter a Number");
    app.press("Del");
    app.press("Return");
    app.wait_for_dialog("A value is missing.");
    app.click("OK");
    // The empty number is refused and the delay keeps the 640 ns it was inserted with.
    EXPECT_THAT(app.text(kSequencerItem), HasSubstr("Delay 640 ns then"));
    enter_number(app, "1499");
    app.press("Right");
    app.press("Return");
    app.choose_in_pop_up("us");
    // The typed 1499 had become 1520 ns, and changing the unit rounds that up to 2 us. Undo brings
    // back the 1520 ns, not a value worked out from 2 us.
    EXPECT_THAT(app.text(kSequencerItem), HasSubstr("Delay 2 us then"));
    app.press("Ctrl+Z");
    EXPECT_THAT(app.text(kSequencerItem), HasSubstr("Delay 1520 ns then"));

    app.press("Home");
    app.press("Return");
    app.choose_in_pop_up(app.pop_up_entries().at(1).text);
    EXPECT_THAT(app.selected_text(kSequencerItem), HasSubstr("Hz TIMING"));

    app.resize_window({600, 150});
    EXPECT_EQ(app.text(kSequencerTitleItem), "Window too Small to Display VME Sequencer");
    app.resize_window({600, 400});

    app.press("Del");
    app.choose_in_pop_up("Set Single Event mode");
    // Back in Single Event mode the focus returns to the event list, and the edited program gives
    // way to the simple one.
    EXPECT_TRUE(kSetupPanes.is_body(app.focus()));
    EXPECT_THAT(app.text(kSequencerItem), HasSubstr("If (AnyThing) then"));
}

TEST(Sequencer, NameMenuStartsFromThePresentName)
{
    App app("vme");
    app.click_cell(kSetupPanes.right_body, 1, 3);
    enter_sequencer(app);
    app.click_text(kSequencerItem, "VME1", "double");
    app.wait_for_dialog("Edit Event Expression");
    app.press("Down");
    // The second Down must reach the opened menu. It moves one on from the present VME1, which
    // gives VME2.
    app.wait_until([&] { return !app.pop_up_entries().empty(); });
    app.press("Down");
    app.press("Return");
    app.click("OK");
    EXPECT_THAT(app.text(kSequencerItem), HasSubstr("If (VME2) then"));
}

TEST(Sequencer, DelayHoldsTheTriggerBack)
{
    App app({.board = "vme", .options = {.depth = 64}});
    enter_sequencer(app);
    insert_before(app, "Trigger", "Delay");
    enter_number(app, "9500");
    std::vector<sim::BusCycle> cycles;
    for (int number = 0; number < 100; ++number) {
        cycles.push_back(sim::write_cycle(0, number));
        // The gap fills each cycle up to one microsecond, so cycle n starts n microseconds after
        // the first.
        cycles.back().gap = std::chrono::microseconds(1) - cycles.back().length;
    }
    app.tracer().script(cycles);
    app.press("F5");
    app.wait_for_window("Trace on Tracer");
    const Words lines = app.column(kListPanes.left_body, 1);
    const int trigger_row = static_cast<int>(std::ranges::find(lines, "TRIG:") - lines.begin()) + 1;
    // The first cycle starts the delay of 9.5 us, which runs out halfway between cycles 9 and 10.
    // The trigger therefore falls on cycle 10, whose data is 0x0A, even if the delay is rounded a
    // little.
    EXPECT_THAT(
        app.cell(kListPanes.right_body, app.column_titled(kListPanes.right_header, "Data"), trigger_row),
        HasSubstr("0000000A"));
}

TEST(Sequencer, ExpressionDialogHasHelp)
{
    App app("vme");
    enter_sequencer(app);
    app.click_text(kSequencerItem, "ALL", "double");
    app.click("Help");
    EXPECT_THAT(app.help(), StartsWith("sequencer.md#Edit:Event"));
}

TEST(Sequencer, TimingBoardHasATriggerConditionInstead)
{
    App app("vme-timing");
    app.activate("WQN_VME");
    EXPECT_EQ(app.text(kSequencerTitleItem), "WQN_VME Trigger Condition");
    EXPECT_THAT(app.text(kSequencerItem), HasSubstr("when (AnyThing) is valid for > 0 ns"));
    // On the main target Tab asks about leaving Single Event mode; a timing board has no such
    // mode, so no dialog may appear.
    app.press("Tab");
    EXPECT_EQ(app.dialog(), "");
    app.picture("trigger-condition");
}

} // namespace
} // namespace tracova
