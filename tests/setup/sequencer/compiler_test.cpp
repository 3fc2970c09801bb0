/*
 * Compiles sequencer programs and prints them again, checking that the two agree and that the
 * tables in between hold the right branches, states and truth tables. The fixture keeps one setup:
 * load() replaces its program, source() and text() read it back, and compile() yields a separate
 * result that may be empty. Small helpers build programs that just meet or just exceed a limit.
 */
#include "program_rig.h"
#include "setup/sequencer/expression.h"

#include <gmock/gmock.h>

namespace tracova {
namespace {

using testing::HasSubstr;

struct Compiler : testing::Test, ProgramRig {};

// The number has one bit for each event slot that matches, and it selects one bit of the table, in
// words of 16. Slots 0, 2 and 5 give 37, which is bit 5 of word 2.
bool holds(const TruthTable& truth, int matching_slots)
{
    return truth[matching_slots / 16] >> matching_slots % 16 & 1;
}

/// `depth` If statements inside each other around `innermost`, with `after` in the outermost.
std::string nested(int depth, std::string_view innermost, std::string_view after = "")
{
    // One bracket fewer than `depth` is closed before `after`, so an Else there belongs to the
    // outermost If. `depth` must be at least 1.
    return kHeader + repeated("If (a) then\n", depth) + std::string(innermost) + repeated("}\n", depth - 1) +
           std::string(after) + "}\n";
}

std::string sum_of(int names)
{
    // Gives 2 * names - 1 tokens, as each name after the first brings a '+'.
    return "a" + repeated("+a", names - 1);
}

TEST_F(Compiler, DefaultProgramPrintsAndCompilesToItself)
{
    EXPECT_EQ(get_sequencer_string(text(), kSeqFirstState), "> 1.a: Sampling in STATE mode\n"
                                                            "> 1.b: Store (ALL)\n"
                                                            "> 1.c: If (AnyThing) then\n"
                                                            "> 1.d:   Trigger at START of trace\n"
                                                            "      ");
    const auto seq = compile(source());
    ASSERT_TRUE(seq);
    // The printed text must lead back to the very tables it came from, including the order of the
    // branches and of the expressions in the pool.
    EXPECT_EQ(seq->branches, setup.seq.branches);
    EXPECT_EQ(seq->pool, setup.seq.pool);
    EXPECT_EQ(seq->last_branch, 1);
    EXPECT_EQ(seq->last_pool, 1);
    EXPECT_EQ(seq->last_state, 3);
}

TEST_F(Compiler, EveryStatementSurvivesTheRoundTrip)
{
    const std::string program = "Store (NOTHING)\n"
                                "Sampling in 5 MHz TIMING mode\n"
                                "Count 7 occurences of (ANYTHING1) then\n"
                                "  Store (ALL1*!(a+b))\n"
                                "  Delay 120 us then if (ANYTHING) then\n"
                                "    Trigger at 75% of trace\n"
                                "    Goto 1\n"
                                "  Else\n"
                                "    Halt\n"
                                "  }\n"
                                "Elsif (!a) then\n"
                                "  Trigger at 75% of trace\n"
                                "  Sampling in STATE mode\n"
                                "}\n";
    load(program);
    // Compares letter for letter, so the program above has to be written just as the printer
    // spells and indents it.
    EXPECT_EQ(source(), program);
    // The program switches between timing and state sampling, which needs both flags.
    EXPECT_EQ(setup.seq.sampling, kSamplingTiming | kSamplingMixed);
    EXPECT_EQ(setup.seq.speed, 1);
    EXPECT_EQ(setup.seq.last_line, 11);
    EXPECT_EQ(setup.max_events, 4);
    // An empty truth table matches no combination of events, so nothing is stored once the program
    // has halted.
    EXPECT_EQ(setup.seq.states[setup.seq.halt_state].store.truth, TruthTable{});
}

TEST_F(Compiler, PciSamplingNamesSetTheirFlags)
{
    // Must be set before loading, as it decides which mode names the target knows.
    target.pci_sampling = true;
    for (const auto& [name, flags] :
         {std::pair{"TRANSFER", 0x00}, {"TRANSFER DETAILS", 0x03}, {"CLOCK", 0x81}}) {
        const std::string program = "Sampling in " + std::string(name) + " mode\nStore (ALL)\n";
        load(program);
        EXPECT_EQ(source(), program);
        EXPECT_EQ(setup.seq.sampling, flags);
    }
}

TEST_F(Compiler, TruthTableFollowsTheExpressionOverAllEightSlots)
{
    load(kHeader + "If (a*!b+c*(d+!e)*!(f+g*h)) then\n}\n");
    // Eight slots have 256 combinations, and each is compared with the same formula in C++. For 1
    // only `a` matches, so a*!b holds; for 3 `b` matches too and it fails.
    for (int slots = 0; slots < 256; ++slots) {
        const auto on = [&](char name) { return (slots >> (name - 'a') & 1) != 0; };
        const bool expected =
            (on('a') && !on('b')) || (on('c') && (on('d') || !on('e')) && !(on('f') || (on('g') && on('h'))));
        ASSERT_EQ(holds(setup.seq.branches[0].truth, slots), expected) << slots;
    }
}

TEST_F(Compiler, AcceptsWhatFitsAndRefusesWhatDoesNot)
{
    // Makes an If, the given number of Elsifs and the Else that is implied, so 62 Elsifs fill all
    // 64 branches. Goto 1 in each spares them a state of their own.
    const auto branches = [](int elsifs, const std::string& condition) {
        return kHeader + "If (a) then\nGoto 1\n" +
               repeated("Elsif (" + condition + ") then\nGoto 1\n", elsifs) + "}\n";
    };
    const auto chain = [](std::string_view statement, int depth) {
        return kHeader + repeated(statement, depth) + repeated("}\n", depth);
    };
    // Limits come in pairs, one program that fits and one that is just too large. The pool holds
    // two tokens to a byte: 51 names are 101 tokens or 51 bytes, ten times that is 510, and Store
    // and the first If add one each, giving 512. In nested(15, ...) the Ifs need 15 states; Goto
    // avoids another, while an empty innermost branch needs an end state, the sixteenth. With 14
    // Ifs, two empty branches can share the last slot, but one that stores or halts cannot.
    const std::tuple<const char*, std::string, bool> cases[] = {
        {"no Store line", "Sampling in STATE mode\n", false},
        {"text after the end", kHeader + "Halt\n", false},
        {"ANYTHING as qualifier", "Sampling in STATE mode\nStore (ANYTHING)\n", false},
        {"ALL as condition", kHeader + "If (ALL) then\n}\n", false},
        {"double negation", kHeader + "If (!!a) then\n}\n", false},
        {"unknown event", kHeader + "If (A) then\n}\n", false},
        {"nine events", kHeader + "If (a+b+c+d+e+f+g+h+i) then\n}\n", false},
        {"Halt after Trigger", nested(1, "Trigger at END of trace\nHalt\n"), false},
        {"two positions", nested(1, "Trigger at END of trace\n", "Else\nTrigger at 25% of trace\n"), false},
        {"Goto an end state without lines", nested(1, "", "Else\nGoto 2\n"), false},
        {"Goto 17", nested(1, "Goto 17\n"), false},
        {"four counters", chain("Count 2 occurences of (a) then\n", 4), true},
        {"five counters", chain("Count 2 occurences of (a) then\n", 5), false},
        {"three timers", chain("Delay 80 ns then if (a) then\n", 3), true},
        {"four timers", chain("Delay 80 ns then if (a) then\n", 4), false},
        {"64 branches", branches(62, "a"), true},
        {"65 branches", branches(63, "a"), false},
        {"512 pool bytes", branches(10, sum_of(51)), true},
        {"522 pool bytes", branches(10, sum_of(52)), false},
        {"127 tokens", branches(1, sum_of(64)), true},
        {"128 tokens", branches(1, "!" + sum_of(64)), false},
        {"endless brackets", branches(1, repeated("(", 1'000'000)), false},
        {"15 states", nested(15, "Goto 15\n"), true},
        {"16 states", nested(15, ""), false},
        {"end states share the last slot", nested(14, "", "Else\n"), true},
        {"a real state in the shared slot", nested(14, "", "Else\nStore (a)\n"), false},
        {"the halt state in the shared slot", nested(14, "", "Else\nHalt\n"), false},
    };
    for (const auto& [name, program, accepted] : cases) {
        const auto seq = compile(program);
        EXPECT_EQ(seq.has_value(), accepted) << name;
        // A program that compiles must also pass the soundness check; a refused one has nothing to
        // look at.
        EXPECT_TRUE(!seq || is_sound(*seq)) << name;
    }
}

TEST_F(Compiler, GotoSkipsTheHaltStateAndEndStatesWithoutLines)
{
    load(kHeader + "If (a) then\nHalt\nElsif (b) then\nElsif (c) then\nStore (a)\n"
                   "Elsif (d) then\nGoto 1\nElse\nGoto 2\n}\n");
    // Goto counts only the states that a reader sees as numbered lines. The branches of `a` and
    // `b` take up two states without such lines, so Goto 2 in the source becomes state 4 in the
    // table.
    EXPECT_EQ(setup.seq.branches[3].action, kActionGoto | 1);
    EXPECT_EQ(setup.seq.branches[4].action, kActionGoto | 4);
}

TEST_F(Compiler, SpareStateKeepsNothingOfAnEarlierProgram)
{
    // The first program fills more states than the second needs, so leftovers such as Store (a)
    // would show up in the spare one.
    load(nested(4, "Store (a)\n"));
    load(nested(1, ""));
    EXPECT_EQ(setup.seq.states[setup.seq.last_state], make_end_state(0));
}

TEST_F(Compiler, LabelsTakeTwoLettersFromTheTwentySeventhLine)
{
    // Two header lines, the If with its Goto and twelve pairs make 28 lines, so the labels run
    // from a to z and on to aa and ab. The longer label uses up the blank after the colon, which
    // keeps the statements aligned.
    load(kHeader + "If (a) then\nGoto 1\n" + repeated("Elsif (a) then\nGoto 1\n", 12) + "}\n");
    EXPECT_THAT(get_sequencer_string(text()),
                HasSubstr("  1.z:   Goto 1\n  1.aa:Elsif (a) then\n  1.ab:  Goto"));
}

TEST_F(Compiler, ExpressionCheckSaysWhatIsWrongAndWhere)
{
    using enum ExprCode;
    // Codes are slot numbers here. Only slots 0 and 1 are filled below, so 2 refers to no event.
    constexpr ExprCode a{0}, b{1}, empty_slot{2};
    const EventSlots slots{setup.events[1].id, setup.events[2].id};
    // The position is the index of the token at fault, such as 3 for the '!' after ')'. A fault
    // that shows only at the end gives the number of tokens instead: {a, Or} gives 2. The unknown
    // errors do the same.
    const std::tuple<Expression, std::string, std::size_t> cases[] = {
        {{}, "Empty event expression is not allowed.", 0},
        {{And, a}, "'*' not allowed at start of event expression.", 0},
        {{Open, Or, a}, "'+' can not follow '('.", 1},
        {{Not, Not, a}, "'!' can not follow '!'.", 1},
        {{a, b}, "'b' can not follow 'a'.", 1},
        {{Open, a, Close, Not, b}, "'!' can not follow ')'.", 3},
        {{a, Or}, "'+' not allowed at end of event expression.", 2},
        {{a, Close, Or, b}, "Too few left brackets before a right bracket.", 1},
        {{Open, Open, a, Close}, "Missing right bracket at end of expression.", 4},
        {{Open, Open, a}, "Missing right brackets at end of expression.", 3},
        {{a, Or, empty_slot}, "Unknown error.", 3},
        {{Anything, Or, a}, "Unknown error.", 3},
    };
    for (const auto& [tokens, message, position] : cases) {
        const auto fault = EventExpressionCheck(tokens, ExpressionUse::Condition, slots, vocabulary());
        ASSERT_TRUE(fault) << message;
        EXPECT_EQ(fault->message, message);
        EXPECT_EQ(fault->position, position) << message;
    }
    EXPECT_FALSE(
        EventExpressionCheck({Not, Open, a, And, b, Close}, ExpressionUse::Qualifier, slots, vocabulary()));
}

} // namespace
} // namespace tracova
