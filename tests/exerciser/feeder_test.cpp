/*
 * Checks how the console feeds script lines, replayed keys, parameter commands and memory files to
 * the exerciser, and what makes it stop. The fixture joins a rig for the link, prompts, boxes and
 * typing with a scratch folder for files. A test starts a script or a transfer and then alternates
 * prompts with idle(), during which the next line goes out. sent() returns the texts gathered
 * since its last call, so the order of those checks matters.
 */
#include "exerciser/console/parameters.h"
#include "platform/system/files.h"
#include "support/scratch.h"

#include "console_rig.h"

#include <gmock/gmock.h>

namespace tracova {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct ConsoleFeeder : testing::Test, ConsoleRig {
    Scratch scratch;

    // The single idle() already runs the first line of the script, so callers supply prompts only
    // for the lines after it.
    void play(std::string_view script, int passes = 1)
    {
        record.run_script = scratch.write("run.scr", script);
        start_script(console, passes);
        idle();
    }

    /// Answers each line with the command prompt.
    void answer(int lines)
    {
        for (; lines > 0; --lines) {
            prompt();
            idle();
        }
    }

    // The header names the four bytes 0 to 3 whatever the data is; the range in the prompt decides
    // how much is uploaded.
    void ask_to_load(std::string_view data, std::string_view range)
    {
        chosen_file =
            scratch.write("in.drd", "LOCAL MEMORY VERSION 1\r\nSTART: 0\r\nEND  : 3\r\n" + std::string(data));
        prompt('<', "", range);
        idle();
    }
};

TEST_F(ConsoleFeeder, PlaysOneLineForEachPromptAndSkipsCommentsWhole)
{
    type("half typed");
    // The comment is longer than the 74 characters that a command may have. Were it cut before
    // being recognised, its tail "f 0 FF 0" would go out as a fill command.
    play("# " + std::string(90, '-') + "f 0 FF 0\r\nscan\n" + std::string(100, 'x'), 2);
    EXPECT_EQ(sent(), Texts{"scan\r"});
    EXPECT_THAT(console_title(record), testing::EndsWith("run.scr(2)"));
    // Two passes hold four commands and play() has sent the first, so three prompts draw the rest
    // and the other three find the script finished.
    answer(6);
    const std::string cut = std::string(74, 'x') + '\r';
    EXPECT_EQ(sent(), (Texts{cut, "scan\r", cut}));
    EXPECT_TRUE(accepts_commands(record));
}

TEST_F(ConsoleFeeder, ARecordingSendsTheSameBytesWhenItIsPlayed)
{
    // Answers that end in Enter are mixed with ones that end in another key or in Escape. A replay
    // that added a carriage return to each line would not match what was typed.
    const std::string path = record.record_script = scratch.write("new.scr", "");
    const std::pair<char, std::string> steps[] = {{'0', "m 0\r"}, {'5', "12\r"}, {'5', "n"}, {'5', "40/"},
                                                  {'5', "<"},     {'5', "\x1B"}, {'1', "q"}};
    for (const auto& [mode, keys] : steps) {
        prompt(mode);
        type(keys);
    }
    const Texts typed = sent();
    record.record_script.clear();

    prompt();
    play(*read_file(path));
    // play() has already sent the answer of the first step, so prompting starts at the second.
    for (const auto& [mode, keys] : std::span(steps).subspan(1)) {
        prompt(mode);
        idle();
    }
    EXPECT_EQ(sent(), typed);
}

TEST_F(ConsoleFeeder, OutputNeitherEndsAPauseNorLetsItsErasingLeaveTheInput)
{
    play("pause\nscan\n");
    EXPECT_EQ(line(), "PCI: Press any key to continue...");
    EXPECT_TRUE(prompt_controls(record).next);
    // A prompt that arrives during the pause must not release the next line; only end_pause()
    // does, and even then the line waits for idle().
    answer(1);
    EXPECT_EQ(sent(), Texts{});

    end_pause(record);
    EXPECT_EQ(line(), "PCI:");
    idle();
    EXPECT_EQ(sent(), Texts{"scan\r"});
}

TEST_F(ConsoleFeeder, WaitsForThePromptAfterAQuestionAndAsksItOnce)
{
    play("d 1800 c\nscan\n");
    // The idle work goes on while the warning is open. It must neither open a second box nor send
    // "scan" before the answer has brought a new prompt.
    during_box = [&] { idle(); };
    prompt('?', "");
    idle();
    stop_script(record);
    EXPECT_EQ(sent(), (Texts{"d 1800 c\r", "y"}));
    EXPECT_EQ(boxes, Texts{"Warning"});
}

TEST_F(ConsoleFeeder, AQuestionOvertakenByAResetIsNotAnswered)
{
    play("pause\n");
    record.dma_running = true;
    // The reset arrives while the box is still open, so the state has changed by the time the box
    // returns, and a "y" would then answer a question that is gone.
    during_box = [&] { receive_prompt(console, 'Z', ""); };
    prompt('A', "");
    EXPECT_EQ(sent(), Texts{});
    EXPECT_EQ(line(1), "PCI bus reset occurred");
    EXPECT_FALSE(record.playing_script || record.pause_pending || record.dma_running);
}

TEST_F(ConsoleFeeder, AResetRequestEndsAllThatWouldFeedTheExerciser)
{
    play("pause\nscan\n", 0);
    // Three sources are pending here: the pause, the rest of the script and a queued line. The
    // prompt after the reset must find all of them emptied.
    record.queued_lines.emplace_back("int a");
    await_bus_reset(console);
    EXPECT_EQ(line(), "PCI:");
    EXPECT_FALSE(accepts_commands(record)) << "until the exerciser prompts";
    answer(1);
    EXPECT_EQ(sent(), Texts{});
    EXPECT_TRUE(accepts_commands(record));
}

TEST_F(ConsoleFeeder, LosingTheLinkEndsTheScriptAndTheWait)
{
    play("scan\nf 0 FF 0\n", 0);
    on_line = false;
    // Idling off line is what notices the loss; it also drops the wait for the reply to "scan",
    // which will not come.
    idle();
    EXPECT_TRUE(accepts_commands(record));
    on_line = true;
    answer(1);
    EXPECT_EQ(sent(), Texts{"scan\r"});
    EXPECT_TRUE(accepts_commands(record));
}

TEST_F(ConsoleFeeder, AfterAnOutageNoCommandGoesIntoAPromptForAValue)
{
    prompt('5', "00000000: 00000000  ");
    on_line = false;
    idle();
    // "face" and "dead" consist of hex digits, so a prompt for a value could take them as data.
    // Input is held back until a command prompt shows where the exerciser is.
    type("face");
    on_line = true;
    idle();
    EXPECT_EQ(sent(), Texts{}) << "before the status of the tracer is loaded";
    console_link_back(console);
    EXPECT_EQ(sent(), Texts{"\r"}) << "where is the exerciser now?";
    EXPECT_FALSE(enter_line(console, "d 0"));
    type("dead\r");
    EXPECT_EQ(sent(), Texts{});
    prompt();
    EXPECT_TRUE(enter_line(console, "d 0"));
}

TEST_F(ConsoleFeeder, AfterAnOutageAtTheCommandPromptNothingIsAsked)
{
    on_line = false;
    idle();
    on_line = true;
    console_link_back(console);
    EXPECT_EQ(sent(), Texts{});
    EXPECT_TRUE(enter_line(console, "scan"));
}

TEST_F(ConsoleFeeder, EnterDoesNotSendAProgressLineAsACommand)
{
    // The line ends in a carriage return alone and looks like a prompt followed by a command, but
    // Enter must send just the key.
    receive_text(console, "DMA: f 0 FF 0", '\r');
    type("\r");
    EXPECT_EQ(sent(), Texts{"\r"});
}

TEST_F(ConsoleFeeder, AFileThatIsNoTextIsNotPlayed)
{
    // The length 12 is needed because the text holds a zero byte; without it the string would end
    // after "f 0" and be a valid script.
    play(std::string("scan\nf 0\0\1\2\n", 12));
    EXPECT_EQ(sent(), Texts{});
    EXPECT_EQ(boxes, Texts{"Cannot open script file. "});
}

TEST_F(ConsoleFeeder, ARecordingThatCannotBeWrittenStops)
{
    record.record_script = scratch.path("gone/new.scr");
    type("scan\r");
    EXPECT_EQ(boxes, Texts{"1002"});
    EXPECT_EQ(console_title(record), "PCI Exerciser");
}

TEST_F(ConsoleFeeder, UploadsJustTheBytesThatWereAskedFor)
{
    const std::pair<std::string, Texts> cases[] = {
        {"100 103", {"0102\n", "0304"}},           {"100 102", {"0102\n", "03"}},
        {"100 1FF", {"0102\n", "0304\n", "."}},    {"00000000FFFFFFFF 0000000100000001", {"0102\n", "03"}},
        {"0000000000000000 0000000200000001", {}}, {"", {}},
    };
    for (const auto& [range, expected] : cases) {
        ask_to_load("0102\r\n0304\r\n", range);
        EXPECT_EQ(sent(), expected) << range;
        EXPECT_FALSE(record.memory_load);
    }
}

TEST_F(ConsoleFeeder, ALoadThatCannotBeginLeavesTheTransfer)
{
    // A command prompt arrives while the error box is open, and its input column must still stand
    // afterwards.
    during_box = [&] { prompt(); };
    ask_to_load("0102\nq\nf 0 FF 0\n", "0 3");
    EXPECT_EQ(record.input_start, kCommandColumn);
    during_box = [] {};
    chosen_file = scratch.path("missing.drd");
    prompt(';', "", "0 3");
    // With no file chosen the transfer is left with "q" too, but without a box.
    chosen_file.reset();
    prompt(';', "", "0 3");
    idle();
    EXPECT_EQ(sent(), (Texts{".", "q", "q"}));
    EXPECT_THAT(boxes, ElementsAre(StartsWith("Unknown file format."), StartsWith("Cannot open file:")));
}

TEST_F(ConsoleFeeder, SavesDataLinesToTheFileThatTheScriptNames)
{
    // The name is longer than a command may be, so it must reach the file system uncut.
    const std::string path = scratch.path(std::string(90, 'n') + ".drd");
    play("s 0 2\n" + path + '\n');
    prompt('>', "", "0000000100000000 0000000100000002");
    // The range has room for three bytes: "0102" and "03" fill it. The blank line and the console
    // text are not data, and "04" comes too late, so it is shown instead of saved.
    for (const char* text : {"0102", "", "PCI: x", "03", "04"})
        receive_text(console, text, '\n');
    EXPECT_EQ(read_file(path),
              "PCI MEMORY VERSION 1\nSTART: 0000000100000000\nEND  : 0000000100000002\n0102\n03\n");
    EXPECT_EQ(line(2) + line(1), "PCI: x04");
}

TEST_F(ConsoleFeeder, ARefusedSaveShowsNothingUntilItsEnd)
{
    chosen_file = scratch.path("gone/out.drd");
    prompt('=', "", "0 FF");
    for (const char* text : {"0102", "Save aborted"})
        receive_text(console, text, '\n');
    EXPECT_EQ(sent(), Texts{"q"});
    EXPECT_EQ(line(2) + line(1), "PCI:Save aborted");
}

TEST_F(ConsoleFeeder, AParameterFileWaitsForTheFirstPromptAndOutlastsItsEchoes)
{
    ExerciserParamFile file;
    file.options.latency = 64;
    file.interrupts = 5;
    record = {};
    greet_exerciser(console);
    apply_parameters(record, settings, file);
    idle();
    // These echoes report other values than the file holds. The commands waiting for the first
    // prompt must still carry the file's own.
    apply_status_echo("opt 8 0 0 0 0 0", settings, record.dma_running);
    apply_status_echo("target 1 4000 2000", settings, record.dma_running);
    answer(4);
    EXPECT_EQ(sent(), (Texts{"@\r", "target 0\r", "opt 1 64 0 0 0 0 0\r", "int ac\r"}));
}

TEST_F(ConsoleFeeder, AParameterFileResumesRecordingOnlyIntoAnExistingScript)
{
    // The extension matches in either case. The first entry leaves a recording set, so the later
    // two also show that a refused name clears it.
    for (const auto& [name, resumes] : {std::pair{scratch.write("OLD.SCR", ""), true},
                                        {scratch.write(".profile", ""), false},
                                        {scratch.path("missing.scr"), false}}) {
        ExerciserParamFile file;
        file.record_script = name;
        apply_parameters(record, settings, file);
        EXPECT_EQ(record.record_script, resumes ? name : "");
    }
}

} // namespace
} // namespace tracova
