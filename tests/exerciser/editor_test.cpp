/*
 * Tests the exerciser console without window or link. Keys and typed text go in through
 * ConsoleRig, the exerciser's output is played by prompt and receive_text, and the results are the
 * text sent, the boxes shown and the record of lines, cursor and selection. After a command line
 * has been sent, input is ignored until the next prompt, so enter always adds one. Reading sent()
 * also empties it.
 */
#include "exerciser/console/selection.h"
#include "exerciser/console/text.h"

#include "console_rig.h"

#include <gtest/gtest.h>

namespace tracova {
namespace {

struct ConsoleEditor : testing::Test, ConsoleRig {
    void enter(const std::string& command)
    {
        type(command + '\r');
        prompt();
    }

    // Presses Up until an entry repeats, which marks the oldest one. The first five characters are
    // the prompt "PCI: "; as line() drops trailing blanks, an empty history would make substr
    // throw.
    Texts recall_all()
    {
        Texts entries;
        for (press(Key::Up); entries.empty() || entries.back() != line().substr(5); press(Key::Up))
            entries.push_back(line().substr(5));
        return entries;
    }
};

TEST_F(ConsoleEditor, SendsTheEditedLineWhereverTheCursorIsAndThenIgnoresTyping)
{
    type("f 10 FF AX");
    press(Key::Backspace);
    // The brace is not accepted. Two word steps back then lead to FF, where the 1 is inserted, and
    // Backspace at the start of the input does nothing.
    type("A{");
    press(Key::Left, false, true);
    press(Key::Left, false, true);
    type("1");
    press(Key::Home);
    press(Key::Backspace);
    type("t", false);
    type("\rd 0\r\x1B");
    EXPECT_EQ(sent(), Texts{"t 10 1FF AA\r"});
    EXPECT_EQ(line(), "PCI: t 10 1FF AA");
}

TEST_F(ConsoleEditor, MovesByWords)
{
    type("dma  10 20");
    std::vector<int> columns;
    for (const Key key : {Key::Left, Key::Right}) {
        for (int step = 0; step < 4; ++step) {
            press(key, false, true);
            columns.push_back(record.cursor.column);
        }
    }
    // The input starts at column 5 after the prompt, the words 10 and 20 at 10 and 13, and it ends
    // at 15. Further steps stay at either end.
    EXPECT_EQ(columns, (std::vector{13, 10, 5, 5, 10, 13, 15, 15}));
}

TEST_F(ConsoleEditor, NeverSendsTheLastColumn)
{
    type(std::string(90, 'a') + '\r');
    // Of 80 columns, five hold the prompt and the last stays unused, which leaves 74.
    EXPECT_EQ(sent(), Texts{std::string(74, 'a') + '\r'});
}

TEST_F(ConsoleEditor, TypingBeforeAnyPromptLosesNothing)
{
    record = {};
    type("target 0\r");
    EXPECT_EQ(sent(), Texts{"target 0\r"});
}

TEST_F(ConsoleEditor, ABuiltLineReplacesHalfTypedInputAndWaitsItsTurn)
{
    type("d 1000 m 4");
    EXPECT_TRUE(enter_line(console, "opt 0"));
    // Refused because the first line still waits for its prompt. The prompt of mode 3 that follows
    // asks for a value, not a command, so "dead" is refused too.
    EXPECT_FALSE(enter_line(console, "busy"));
    prompt('3', "00000000: 12 ");
    EXPECT_FALSE(enter_line(console, "dead"));
    EXPECT_EQ(sent(), Texts{"opt 0\r"});
}

TEST_F(ConsoleEditor, WarnsOfTheReservedAreaButSendsAllTheSame)
{
    for (const auto& [command, warns] : {std::pair{"target 1 4000", true},
                                         {"target 1 4000 2000", true},
                                         {"target 1 4000 2000 x", false},
                                         {"target 1 4000 x", false},
                                         {"target 1", false}}) {
        enter(command);
        EXPECT_EQ(std::exchange(boxes, {}).size(), warns ? 1U : 0U) << command;
        EXPECT_EQ(sent().size(), 1U);
    }
}

TEST_F(ConsoleEditor, HistoryKeepsNineLinesAndMatchesByPrefix)
{
    for (const char* command : {"a", "b", "c", "d 100", "e", "f", "g", "h", "i", "j", " ", "j", "d 1"})
        enter(command);
    // The blank line and the repeated j add nothing, and "d 1" takes the place of "d 100", which
    // begins with it.
    EXPECT_EQ(recall_all(), (Texts{"d 1", "j", "i", "h", "g", "f", "e", "c", "b"}));
    // Leads back to an empty input line; otherwise the next commands would be typed behind the
    // recalled entry.
    for (int step = 0; step < 12; ++step)
        press(Key::Down);
    EXPECT_EQ(line(), "PCI:");
    EXPECT_EQ(record.cursor.column, 5);

    for (const char* command : {"x 100", "x 1000", "x 1"})
        enter(command);
    // "x 1" replaces "x 100" but leaves "x 1000", so only one matching entry goes.
    EXPECT_EQ(recall_all(), (Texts{"x 1", "x 1000", "d 1", "j", "i", "h", "g", "f", "e"}));
}

TEST_F(ConsoleEditor, AnswersPromptsWithSingleKeys)
{
    struct Case {
        char mode;
        std::string keys;
        Texts expected;
    };
    const Case cases[] = {
        {'1', "<=>nNq.x", {"p", "s", "n", "n", "N", "q", "."}},
        {'3', ">n", {"\r", "\r"}},
        {'3', "1fq\r", {"1f\r"}},
        {'3', "20/30/", {"20/"}},
        {'9', "12n", {"\r"}},
        {'5', "\x1Bq", {"\x1B"}},
    };
    for (const Case& each : cases) {
        prompt(each.mode, each.mode == '1' ? "" : "0000: 00 ");
        type(each.keys);
        EXPECT_EQ(sent(), each.expected) << each.keys;
    }
    // The replies stay out of the command history. Only the two typed values, 1f and 20, enter the
    // reply history.
    EXPECT_EQ(record.command_history.head, 0);
    EXPECT_EQ(record.reply_history.head, 2);
}

TEST_F(ConsoleEditor, SendsAllOfAnAddressThatDoesNotFitTheLine)
{
    prompt('5', std::string(76, '-'));
    send_address(console, 0x1'1234'5678);
    // After 76 characters only four columns are left, so the line shows 1234 while all eight
    // digits are sent. The prompt of mode 2 gets nine digits.
    EXPECT_EQ(line().substr(74), "--1234");
    prompt('2', "");
    send_address(console, 0x10);
    EXPECT_EQ(sent(), (Texts{"12345678/", "000000010/"}));
}

TEST_F(ConsoleEditor, CopiesAcrossLinesButCutsOnlyTheInput)
{
    enter("scan");
    type("d 1234");
    press(Key::Up, true);
    EXPECT_FALSE(cut_selection(record));
    // The selection runs from column 11 of the line above, which is blank from there on, hence 80
    // - 11 = 69 blanks. As it leaves the input line, it cannot be cut.
    EXPECT_EQ(copy_selection(record), std::string(69, ' ') + "\nPCI: d 1234");

    press(Key::End);
    press(Key::Left, true, true);
    EXPECT_EQ(cut_selection(record), "1234");
    // Text with a line break in it is not pasted: the line is still "d " when the l is put in
    // front.
    paste_text(record, "0\rf 0 FF 0", true);
    press(Key::Home);
    paste_text(record, "l", true);
    EXPECT_EQ(line(), "PCI: ld");

    select_word(record, {0, record.cursor.line});
    type("x");
    EXPECT_EQ(line(), "PCI: x");
}

TEST_F(ConsoleEditor, DraggingScrollsAndTakesWholeLinesInTheMargin)
{
    resize_view(record, 80, 4);
    for (int count = 0; count < 9; ++count)
        receive_text(console, "text", '\n');
    place_caret(record, {2, 7});
    drag_selection(record, {1, 5});
    EXPECT_EQ(record.scroll.line, 5);
    EXPECT_EQ(ordered_selection(record), (ConsoleRange{{1, 5}, {2, 7}}));
    drag_selection(record, {-1, 50});
    EXPECT_EQ(ordered_selection(record), (ConsoleRange{{2, 7}, {79, 8}}));
}

TEST_F(ConsoleEditor, KeepsTheLast800LinesInView)
{
    resize_view(record, 40, 10);
    for (int number = 0; number < 900; ++number)
        receive_text(console, std::to_string(number), '\n');
    receive_text(console, std::string(100, 'x'), 'x');
    // With the line of x there are 901 lines, so the first 101, numbered 0 to 100, are gone. The
    // 100 characters do not wrap but stop at column 79.
    EXPECT_EQ(line(799), "101");
    EXPECT_EQ(record.cursor, (ConsolePosition{79, 799}));
    EXPECT_EQ(record.scroll, (ConsolePosition{40, 790}));

    clear_console(record);
    EXPECT_EQ(line(), std::string(80, 'x'));
    start_new_line(record);
    EXPECT_EQ(line(), "");
    EXPECT_EQ(record.scroll, (ConsolePosition{0, 0}));
}

TEST_F(ConsoleEditor, OutputMayOverwriteItself)
{
    receive_text(console, "Pass 100", '\r');
    // The return leads back to column 0, and the new text leaves nothing of "Pass 100" behind.
    // Each \b steps back one character, so c replaces x and d then replaces c.
    receive_text(console, "abx\bc", 'c');
    receive_text(console, "\bd", 'd');
    EXPECT_EQ(line(), "abd");
}

} // namespace
} // namespace tracova
