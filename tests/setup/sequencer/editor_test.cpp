#include "link/setup_codec.h"
#include "program_rig.h"
#include "records/seq_data_format.h"

#include <random>

#include <gmock/gmock.h>

namespace tracova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Command = ExpressionCommand;

const std::string kTrigger = "If (a) then\n  Trigger at START of trace\n}\n";
const std::string kNested = "If (a) then\n  If (b) then\n    Halt\n  }\n}\n";

// Every test gets a rig of its own, so scripts, logs and the undo step do not carry over from one
// test to the next.
struct SeqEditing : testing::Test, ProgramRig {
    std::string selected() const
    {
        // The span counts characters of the display text, which carries state marks such as "
        // 2.b". Source text has no such marks, so the same span would cut out a different piece
        // there.
        const TextSpan span = get_current_cursor(text(), editor.cursor);
        return get_sequencer_string(text()).substr(span.start, span.length);
    }

    // Drops as many characters as kHeader has without looking at them, so it suits only programs
    // that print with a header of that length.
    std::string body() const { return source().substr(kHeader.size()); }

    void type(std::initializer_list<Command> commands)
    {
        for (const Command command : commands)
            keys.push_back({command});
    }

    void type(ExprCode token) { keys.push_back({Command::InsertOperator, token}); }
};

TEST_F(SeqEditing, LeavingSingleEventModeAsksAndTriggersOnAnything)
{
    const SetupRecord before = setup;
    // No confirmation is scripted, so the rig says no. The call must then report false and leave
    // the whole record untouched.
    EXPECT_FALSE(init_sequencer_progr(editor, setup, target, prompts()));
    EXPECT_EQ(setup, before);

    confirmations = {true};
    EXPECT_TRUE(init_sequencer_progr(editor, setup, target, prompts()));
    EXPECT_EQ(body(), "If (ANYTHING) then\n  Trigger at START of trace\n}\n");
    EXPECT_EQ(setup.seq.branches[0].truth, truth_of_anything());
    // Leaving single event mode is not an undo step of the program editor.
    EXPECT_EQ(run(SeqCommand::Undo), Msg::SeqNothingToUndo);
}

TEST_F(SeqEditing, CursorWalksFieldsWhateverTheEventsAreCalled)
{
    using enum SeqCommand;
    // Halt1 begins with the text of the Halt statement, so fields cannot be told apart by looking
    // for such words in the line.
    load("Sampling in 50 MHz TIMING mode\nStore (ALL)\nDelay 80 ns then if (As1) then\nIf (Halt1) "
         "then\nHalt\n}\n}\n");
    const std::tuple<SeqCommand, Msg, const char*> steps[] = {
        {PreviousLine, Msg::AtFirstLine, "50 MHz TIMING"},
        {NextLine, Msg::None, "ALL"},
        {NextLine, Msg::None, "80"},
        {PreviousField, Msg::SeqNotPossible, "80"},
        {NextField, Msg::None, "ns"},
        {NextField, Msg::None, "As1"},
        {NextField, Msg::SeqNotPossible, "As1"},
        {NextLine, Msg::None, "Halt1"},
        {NextLine, Msg::None, "  2.b"},
        {Edit, Msg::SeqNotEditable, "  2.b"},
        {End, Msg::None, "     "},
        {NextLine, Msg::AtLastLine, "     "},
        {Edit, Msg::SeqNotEditable, "     "},
        {Home, Msg::None, "50 MHz TIMING"},
    };
    for (const auto& [command, result, field] : steps) {
        EXPECT_EQ(run(command), result) << field;
        EXPECT_EQ(selected(), field);
        // Turns a position one character into the selected field back into a cursor.
        // get_current_cursor and cursor_at must agree at every stop, also where a command was
        // refused and the cursor stayed put.
        EXPECT_EQ(cursor_at(text(), get_current_cursor(text(), editor.cursor).start + 1), editor.cursor)
            << field;
    }
}

TEST_F(SeqEditing, InsertMenuOffersWhatFits)
{
    // The Store line of the header gets no menu at all. On the other lines the menu is shown and,
    // with no choice scripted, dismissed, which gives SeqCancelled and leaves its texts in
    // last_menu.
    load(kHeader + kTrigger, {1});
    EXPECT_EQ(run(SeqCommand::Insert), Msg::SeqNothingToInsert);
    editor.cursor = {2};
    EXPECT_EQ(run(SeqCommand::Insert), Msg::SeqCancelled);
    EXPECT_THAT(last_menu, ElementsAre("&If", "&Delay", "&Count"));
    // The closing brace is where the If can still gain a branch, so Elsif and Else are offered
    // here but not on the If line.
    editor.cursor = {4};
    EXPECT_EQ(run(SeqCommand::Insert), Msg::SeqCancelled);
    EXPECT_THAT(last_menu,
                ElementsAre("S&ampling", "&Store", "&If", "&Delay", "&Count", "E&lsif", "&Else", "&Goto"));
    // With this option set, Sampling drops out of the menu and Store moves to the front.
    setup.options |= kOptionBus64;
    EXPECT_EQ(run(SeqCommand::Insert), Msg::SeqCancelled);
    EXPECT_EQ(last_menu.front(), "&Store");

    // One If and 62 Elsif lines make 63 conditions. At the closing brace a further Elsif is then
    // no longer offered, only the Else.
    load(kHeader + "If (a) then\nGoto 1\n" + repeated("Elsif (a) then\nGoto 1\n", 62) + "}\n");
    EXPECT_EQ(run(SeqCommand::End), Msg::None);
    EXPECT_EQ(run(SeqCommand::Insert), Msg::SeqCancelled);
    EXPECT_THAT(last_menu, ElementsAre("&Else"));
    EXPECT_FALSE(setup.modified);
}

// An inserted Count or Delay takes the statements after it as its block and brings its own closing
// brace. Deleting just the line of an If lifts its contents one level: without If (a), kNested
// becomes If (b) with Halt indented by two.
TEST_F(SeqEditing, InsertsAndDeletesKeepTheBlocksWhole)
{
    using enum SeqCommand;
    const std::tuple<std::string, int, SeqCommand, std::deque<std::string>, std::string> cases[] = {
        {kTrigger,
         2,
         Insert,
         {"&Count"},
         "Count 2 occurences of (ANYTHING) then\n  If (a) then\n    Trigger at START of trace\n  }\n}\n"},
        {kTrigger,
         3,
         Insert,
         {"&Delay"},
         "If (a) then\n  Delay 640 ns then if (ANYTHING) then\n    Trigger at START of trace\n  }\n}\n"},
        {kNested, 5, Insert, {"&Else", "State_&1"}, "If (a) then\n  If (b) then\n    Halt\n  }\nElse\n}\n"},
        {kNested, 5, Insert, {"&Else", "State_&2"}, "If (a) then\n  If (b) then\n    Halt\n  Else\n  }\n}\n"},
        {kNested, 2, Delete, {"Current &line"}, "If (b) then\n  Halt\n}\n"},
        {kNested, 3, Delete, {"Current &If with sub-tree"}, "If (a) then\n}\n"},
        {kNested, 4, Delete, {"Current &line"}, "If (a) then\n  If (b) then\n  }\n}\n"},
        {"If (a) then\nElsif (b) then\nIf (c) then\n}\nElse\nHalt\n}\n",
         3,
         Delete,
         {"Current E&lsif with sub-tree"},
         "If (a) then\nElse\n  Halt\n}\n"},
        {"If (a) then\nIf (b) then\n}\nElse\nHalt\n}\n",
         4,
         Delete,
         {"Current &line"},
         "If (a) then\n  If (b) then\n    Halt\n  }\n}\n"},
        {kNested,
         5,
         Delete,
         {"&Restore default program"},
         "If (ANYTHING) then\n  Trigger at START of trace\n}\n"},
    };
    for (const auto& [before, line, command, answers, after] : cases) {
        load(kHeader + before, {line});
        // The printed form is kept for the comparison because some cases are written without
        // indentation and would not match `before`.
        const std::string original = source();
        choices = answers;
        EXPECT_EQ(run(command), Msg::None) << after;
        EXPECT_EQ(body(), after);
        EXPECT_EQ(run(Undo), Msg::None);
        EXPECT_EQ(source(), original);
        EXPECT_EQ(editor.cursor.line, line);
        // A second Undo reverses the first, so the single step switches between the program before
        // and after the edit.
        EXPECT_EQ(run(Undo), Msg::None);
        EXPECT_EQ(body(), after);
    }
}

TEST_F(SeqEditing, DeletionThatDoesNotCompileChangesNothing)
{
    // The Goto 2 in the Else branch still compiles here, but not once Store (b) is gone. The
    // editor has to notice this before it touches the setup or its undo step.
    load(kHeader + "If (a) then\nStore (b)\nElse\nGoto 2\n}\n", {3});
    const SeqData before = setup.seq;
    choices = {"Current &line"};
    EXPECT_EQ(run(SeqCommand::Delete), Msg::SeqNotPossible);
    EXPECT_EQ(setup.seq, before);
    EXPECT_EQ(run(SeqCommand::Undo), Msg::SeqNothingToUndo);

    // On a header line the menu has no entry for the line itself, only CANCEL and the two that
    // concern the whole program.
    editor.cursor = {1};
    choices = {"Set &Single Event mode"};
    EXPECT_EQ(run(SeqCommand::Delete), Msg::None);
    EXPECT_THAT(last_menu, ElementsAre("CANCEL", "&Restore default program", "Set &Single Event mode"));
    EXPECT_EQ(setup.seq.mode, SeqMode::SingleEvent);
}

TEST_F(SeqEditing, UndoDoesNotBringBackAnEventThatWasCut)
{
    load(kHeader + kNested, {3});
    choices = {"Current &line"};
    EXPECT_EQ(run(SeqCommand::Delete), Msg::None);
    // The deletion alone could be undone. After the cut the kept program may refer to an event
    // that no longer exists, so the step is given up.
    eventlist_cut(setup.events, 3);
    EXPECT_EQ(run(SeqCommand::Undo), Msg::SeqNothingToUndo);
}

TEST_F(SeqEditing, NumbersAreForcedIntoTheirRanges)
{
    const std::string count = "Count 5 occurences of (a) then\n}\n";
    const auto delay = [](const std::string& time) { return "Delay " + time + " then if (a) then\n}\n"; };
    // Delays go up to the next timer step: 100 ns becomes 120, which is 3 * 40. The 40 ns step
    // reaches 1'048'576 * 40 = 41'943'040 ns, so one more needs the 80 ns step and becomes 524'289
    // * 80 = 41'943'120. A change of unit rounds to the nearest whole number, 1499 ns to 1 us and
    // 1500 ns to 2 us, but never to 0: 80 ns becomes 1 ms.
    const std::tuple<std::string, int, std::int32_t, const char*, const char*> cases[] = {
        {count, 0, 1, "", "Count 2 "},
        {count, 0, 9'999'999, "", "Count 1048575 "},
        {delay("640 ns"), 0, 100, "", "Delay 120 ns"},
        {delay("640 ns"), 0, 10, "", "Delay 80 ns"},
        {delay("640 ns"), 0, 41'943'041, "", "Delay 41943120 ns"},
        {delay("1 ms"), 0, 999, "", "Delay 335 ms"},
        {delay("1499 ns"), 1, 0, "&us", "Delay 1 us"},
        {delay("1500 ns"), 1, 0, "&us", "Delay 2 us"},
        {delay("80 ns"), 1, 0, "&ms", "Delay 1 ms"},
        {delay("3 ms"), 1, 0, "&ns", "Delay 3000000 ns"},
    };
    // Field 0 is the number and field 1 the unit. Both scripts are set anew each time, so the
    // answer that a case does not use cannot leak into the next one.
    for (const auto& [before, field, number, unit, after] : cases) {
        load(kHeader + before, {2, field});
        numbers = {number};
        choices = {unit};
        EXPECT_EQ(run(SeqCommand::Edit), Msg::None);
        EXPECT_THAT(body(), HasSubstr(after));
    }
    // Values are adjusted silently; neither a question nor a notice appears in any of the cases.
    EXPECT_THAT(boxes, ElementsAre());
}

TEST_F(SeqEditing, CoarserTimerStepNeedsConsent)
{
    // 41900 us rounds to 42 ms, which is 1'050'000 steps of 40 ns and more than the 1'048'576 that
    // fit. The program then goes over to 80 ns steps, which turns the 120 ns of the other Delay
    // into 160 ns, hence the question.
    load(kHeader + "Delay 120 ns then if (a) then\nDelay 41900 us then if (b) then\n}\n}\n", {3, 1});
    const SeqData before = setup.seq;
    choices = {"&ms", "&ms"};
    confirmations = {false, true};
    EXPECT_EQ(run(SeqCommand::Edit), Msg::SeqCancelled);
    EXPECT_EQ(setup.seq, before);
    EXPECT_EQ(run(SeqCommand::Edit), Msg::None);
    EXPECT_THAT(body(), HasSubstr("Delay 160 ns then if (a) then\n  Delay 42 ms"));
}

TEST_F(SeqEditing, GotoBoxReturnsUntilTheStateExists)
{
    load(kHeader + "If (a) then\nIf (b) then\nGoto 1\n}\n}\n", {4});
    // The program has two states, so 0, 17 and 3 are each answered with a box before 2 is taken.
    numbers = {0, 17, 3, 2};
    EXPECT_EQ(run(SeqCommand::Edit), Msg::None);
    EXPECT_EQ(boxes.size(), 3u);
    EXPECT_EQ(selected(), "2");

    // After the 9 the script is empty, and the rig returns whatever value the box offers. That
    // must be the old target 2; offering the refused 9 again would keep the box coming back.
    numbers = {9};
    EXPECT_EQ(run(SeqCommand::Edit), Msg::None) << "Cancel after a wrong number keeps the target";
    EXPECT_EQ(selected(), "2");

    // Event 1 is a, which the program uses. With a blank in its name the edit is refused.
    setup.events[1].name = "a b";
    EXPECT_EQ(run(SeqCommand::Edit), Msg::SeqNotPossible);
}

TEST_F(SeqEditing, SeveralTriggersMoveTogetherAfterAsking)
{
    // One trigger position serves the whole program, so changing either line moves both. Declining
    // the question still returns Msg::None, and only the modified flag tells the two edits apart.
    load(kHeader + "If (a) then\nTrigger at END of trace\nElse\nTrigger at END of trace\n}\n", {3});
    choices = {"&25%", "&25%"};
    confirmations = {false, true};
    EXPECT_EQ(run(SeqCommand::Edit), Msg::None);
    EXPECT_FALSE(setup.modified);
    EXPECT_EQ(run(SeqCommand::Edit), Msg::None);
    EXPECT_EQ(setup.seq.trigger_pos, TriggerPosition::Quarter);
    EXPECT_TRUE(setup.modified);
}

TEST_F(SeqEditing, TimingModeHasFourEventSlots)
{
    // Five events are refused without a look at the menu; with four the change to timing mode goes
    // through.
    load(kHeader + "If (a+b+c+d+e) then\n}\n");
    EXPECT_EQ(run(SeqCommand::Edit), Msg::SeqTooManyEventsForTiming);

    load(kHeader + "If (a+b+c+d) then\nStore (a)\n}\n");
    choices = {"50 MHz &TIMING"};
    EXPECT_EQ(run(SeqCommand::Edit), Msg::None);
    EXPECT_EQ(selected(), "50 MHz TIMING");

    // All four slots are taken, so choosing e for a on the Store line can only work by replacing a
    // throughout the program. The If line changes as well, which is why the user is asked.
    editor.cursor = {3};
    choices = {"e"};
    confirmations = {true};
    type({Command::ChooseName, Command::Accept});
    EXPECT_EQ(run(SeqCommand::Edit), Msg::None);
    EXPECT_THAT(boxes,
                ElementsAre(HasSubstr("Maximum 4 events can be used simultaneously.\nAll events 'a' will")));
    EXPECT_THAT(source(), HasSubstr("If (e+b+c+d) then\n  Store (e)\n"));
}

TEST_F(SeqEditing, BuildsAnExpressionTokenByToken)
{
    load(kHeader + kTrigger, {1});
    // The first Not is refused because the line still holds the keyword ALL. ChooseName replaces
    // that by c, And gives c*, and Accept complains about the open end. The confirmation goes back
    // to the expression, where InsertName adds b, and Home and Not put the ! in front.
    choices = {"c", "b"};
    type(ExprCode::Not);
    type({Command::ChooseName});
    type(ExprCode::And);
    type({Command::Accept});
    confirmations = {true};
    type({Command::InsertName, Command::Home});
    type(ExprCode::Not);
    type({Command::Accept});
    EXPECT_EQ(run(SeqCommand::Edit), Msg::None);
    EXPECT_EQ(selected(), "!c*b");
    EXPECT_THAT(refusals, ElementsAre(Msg::SeqKeywordExpression));
    EXPECT_THAT(boxes, ElementsAre(HasSubstr("'*' not allowed at end")));
    EXPECT_THAT(last_menu, Not(testing::Contains("ALL")));
    EXPECT_THAT(source(), HasSubstr(kTrigger));
}

TEST_F(SeqEditing, ReleasedSlotIsReusedWithoutDisturbingOtherLines)
{
    // The two lines use the eight events a to h. Event i gets in without a question only because
    // removing a, used nowhere else, frees its slot.
    load(kHeader + "If (a+b) then\nIf (c+d+e+f+g+h) then\n}\n}\n", {2});
    const SeqData before = setup.seq;
    for (const Command last : {Command::Cancel, Command::Accept}) {
        // In the second round this shows that Cancel gave back the slot assignment as well as the
        // expression.
        EXPECT_EQ(setup.seq, before);
        choices = {"i"};
        // Points behind the first token, so that Backspace removes a and the new name takes its
        // place.
        keys = {{Command::Point, {}, 1}};
        type({Command::Backspace, Command::InsertName, last});
        EXPECT_EQ(run(SeqCommand::Edit), last == Command::Cancel ? Msg::SeqCancelled : Msg::None);
    }
    EXPECT_THAT(body(), HasSubstr("If (i+b) then\n  If (c+d+e+f+g+h) then"));
    EXPECT_THAT(boxes, ElementsAre());
}

TEST_F(SeqEditing, ExpressionStopsGrowingAtTheLimits)
{
    // 64 operands and 63 operators fill one expression. Seven such lines and one with 62 operands
    // use up the space that all expressions share.
    const std::string longest = "Elsif (a" + repeated("+a", 63) + ") then\n";
    load(kHeader + "If (a) then\n" + repeated(longest, 7) + "Elsif (a" + repeated("+a", 61) + ") then\n}\n",
         {3});
    // In a full expression the token itself is refused. The script then ends, and the rig's
    // default input cancels the edit.
    type(ExprCode::Not);
    EXPECT_EQ(run(SeqCommand::Edit), Msg::SeqCancelled);
    EXPECT_THAT(refusals, ElementsAre(Msg::SeqNotPossible));

    // The short expression has room for the token, so the shortage shows only on Accept, when the
    // whole program has to fit. The unscripted question counts as no and ends the edit.
    editor.cursor = {2};
    type(ExprCode::Not);
    type({Command::Accept});
    EXPECT_EQ(run(SeqCommand::Edit), Msg::SeqCancelled);
    EXPECT_THAT(boxes, ElementsAre(HasSubstr("Not enough space")));
}

// The copy is given the events beforehand because the program block is loaded against them. A
// failed save and a failed load end in the same error.
Result<SetupRecord> through_file(const SetupRecord& setup)
{
    ByteWriter file;
    const bool saved = save_program_block(file, setup.seq, setup.events);
    ByteReader in(file.bytes);
    SetupRecord copy{.events = setup.events};
    if (!saved || !load_program_block(in, copy.seq, copy.events))
        return Msg::BadArgument;
    return copy;
}

Result<SetupRecord> through_wire(const SetupRecord& setup)
{
    const ModelRecord model{.id = ModelId::Vme, .samplewidth = 4};
    std::vector<Bytes> packets = encode_setup(setup, model, setup.options);
    // The tracer's answer has the bus clock after the clock word.
    constexpr std::size_t kFromNameToBusClock = 16;
    packets[0].insert(packets[0].begin() + setup.name.size() + kFromNameToBusClock, sizeof setup.clock_hz, 0);
    // Packet 0 is handed over directly, so the callback starts at 1. If the decoder wants more
    // packets than were encoded, at() throws instead of reading past the end.
    StreamReader in(packets[0], [&, next = 1]() mutable { return packets.at(next++); });
    // Starts empty, unlike the copy in through_file, so the events too have to come out of the
    // packets.
    SetupRecord copy;
    if (const Msg error = decode_setup(in, model, copy); error != Msg::None)
        return error;
    return copy;
}

TEST_F(SeqEditing, RandomEditingAlwaysLeavesAProgramThatReloads)
{
    // The fixed seed makes a failure repeat at the same step.
    std::mt19937 random(7);
    SeqPrompts user = random_prompts(random);
    load(kHeader + kTrigger);
    std::size_t longest = 0;
    for (int step = 0; step < 2000; ++step) {
        const SeqData before = setup.seq;
        // A command that reports anything but Msg::None must not have changed the program.
        if (random_command(random, user) != Msg::None) {
            ASSERT_EQ(setup.seq, before) << step;
        }
        // Compiling the printed text and printing it again must give the same characters, so
        // printer and compiler have to understand each other for whatever the random user builds.
        const std::string program = source();
        const auto again = compile(program);
        ASSERT_TRUE(again) << program;
        ASSERT_EQ(program_source(PrintSeqData(*again, vocabulary())), program);

        for (const Result<SetupRecord>& copy : {through_file(setup), through_wire(setup)}) {
            ASSERT_TRUE(copy) << program;
            // Printed with the names in the copy itself, so an event lost or mixed up on the way
            // shows in the text.
            ASSERT_EQ(program_source(PrintSeqData(copy->seq, vocabulary_of(*copy, target))), program);
        }
        longest = std::max(longest, text().size());
    }
    // Makes sure that the walk really built longer programs and did not just reload short ones
    // 2000 times.
    EXPECT_GT(longest, 40u);
}

} // namespace
} // namespace tracova
