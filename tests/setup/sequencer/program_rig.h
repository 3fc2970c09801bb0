#pragma once

#include "setup/sequencer/compiler.h"
#include "setup/sequencer/editor.h"

#include <algorithm>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tracova {

// Written exactly as the printer puts it out, because tests cut this many characters off a printed
// program.
inline const std::string kHeader = "Sampling in STATE mode\nStore (ALL)\n";

// Gives an empty string if times is zero or negative.
inline std::string repeated(std::string_view text, int times)
{
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}

/// A setup with the events a to i and some with awkward names, and an editor whose user follows a script.
struct ProgramRig {
    SetupRecord setup;
    SeqTarget target{.speed_names = {"50 MHz", "5 MHz"}, .clock_period = 20'000};
    SeqEditor editor;

    std::deque<std::string> choices; ///< A text that the menu lacks dismisses it.
    std::deque<std::int32_t> numbers;
    std::deque<bool> confirmations;
    std::deque<ExpressionInput> keys;

    std::vector<std::string> last_menu;
    // Holds questions and notices alike, in the order in which they appeared.
    std::vector<std::string> boxes;
    // The editor passes a refusal along with its next request for input, so it is logged one
    // request after the key that caused it.
    std::vector<Msg> refusals;

    ProgramRig()
    {
        // Index 0 is the event that stands for anything. Names such as ALL1 and Halt1 begin with
        // words of the language, and ab begins with the name of another event, so a reader that
        // stops at the first match gets them wrong.
        const std::vector<std::string> names{"AnyThing", "a", "b",  "c",    "d",     "e",   "f",        "g",
                                             "h",        "i", "ab", "ALL1", "Halt1", "As1", "ANYTHING1"};
        setup.events = eventlist_create(static_cast<int>(names.size()));
        for (std::size_t index = 0; index < names.size(); ++index)
            setup.events[index].name = names[index];
        setup.max_events = kSeqEventSlots;
        setup.seq.slots[0] = setup.events[0].id;
    }

    SeqVocabulary vocabulary() const { return vocabulary_of(setup, target); }
    ProgramText text() const { return PrintSeqData(setup.seq, vocabulary()); }
    std::string source() const { return program_source(text()); }

    std::optional<SeqData> compile(std::string_view program) const
    {
        return SeqSyntaxCheckAndCompile(program, setup.seq, vocabulary());
    }

    /// Starts the editor on a program, with the cursor on a field.
    void load(std::string_view program, SeqCursor cursor = {})
    {
        // ASSERT_TRUE leaves only load(), not the test. After a program that does not compile, the
        // setup, the editor and the cursor are as they were.
        const auto seq = compile(program);
        ASSERT_TRUE(seq) << program;
        setup.seq = *seq;
        // Set after the assignment, which overwrites the mode, and before init_sequencer_progr,
        // which would otherwise ask about leaving single event mode and use up a scripted answer.
        setup.seq.mode = SeqMode::Program;
        init_sequencer_progr(editor, setup, target, prompts());
        editor.cursor = cursor;
    }

    Msg run(SeqCommand command) { return process_seq_input(editor, command, setup, target, prompts()); }

    // The callbacks keep a pointer to this rig, so they must not outlive it. With the scripts used
    // up, menus are dismissed, numbers keep the offered value and questions are answered with no.
    SeqPrompts prompts()
    {
        return {
            .choose = [this](const std::vector<std::string>& texts, auto) -> std::optional<std::size_t> {
                last_menu = texts;
                const auto chosen = std::ranges::find(texts, next(choices, {}));
                return chosen == texts.end() ? std::nullopt
                                             : std::optional<std::size_t>(chosen - texts.begin());
            },
            .number = [this](std::int32_t value, int) { return next(numbers, value); },
            .confirm =
                [this](auto, const std::string& question, auto, auto) {
                    boxes.push_back(question);
                    return next(confirmations, false);
                },
            .inform = [this](auto, std::string_view notice, auto) { boxes.emplace_back(notice); },
            .expression =
                [this](auto, auto, Msg refusal) {
                    if (refusal != Msg::None)
                        refusals.push_back(refusal);
                    return next(keys, {});
                },
        };
    }

    /// A user who answers at random, but seldom starts the program over.
    static SeqPrompts random_prompts(std::mt19937& random)
    {
        // The callbacks refer to the caller's generator, which has to live as long as they do.
        return {
            .choose = [&](const std::vector<std::string>& texts, auto) -> std::optional<std::size_t> {
                // The menu for deleting begins with CANCEL and ends with the two entries that give
                // up the program. Leaving those two out in 39 of 40 cases lets programs grow: of
                // five entries only the first three are then drawn.
                const bool spares_program = texts.front() == "CANCEL" && random() % 40 != 0;
                return random() % (texts.size() - (spares_program ? 2 : 0));
            },
            .number = [&](auto, auto) { return static_cast<std::int32_t>(random() >> random() % 32); },
            .confirm = [&](auto...) { return random() % 4 != 0; },
            .inform = [](auto...) {},
            .expression =
                [&](auto...) {
                    // Cancel is included as the upper end of the range, so an expression box is
                    // left sooner or later.
                    const auto command = random() % (static_cast<int>(ExpressionCommand::Cancel) + 1);
                    const auto token = static_cast<int>(ExprCode::Open) + random() % 5;
                    return ExpressionInput{static_cast<ExpressionCommand>(command),
                                           static_cast<ExprCode>(token), random() % 12};
                },
        };
    }

    /// Clicks somewhere and gives a command there, mostly one that makes the program grow.
    Msg random_command(std::mt19937& random, const SeqPrompts& user)
    {
        using enum SeqCommand;
        // Six of nine entries insert or edit, against one that deletes.
        constexpr std::array kCommands{Insert, Insert, Insert, Edit, Edit, Edit, Delete, Undo, NextField};
        editor.cursor = cursor_at(text(), random() % get_sequencer_string(text()).size());
        const Msg result =
            process_seq_input(editor, kCommands[random() % kCommands.size()], setup, target, user);
        // Back to an almost empty program in program mode, so that the walk can go on. The result
        // still belongs to the command, not to this reload.
        if (setup.seq.mode == SeqMode::SingleEvent)
            load(kHeader);
        return result;
    }

private:
    // Takes the front answer off the script, or returns `otherwise` without any change once the
    // script is empty.
    template <typename T>
    static T next(std::deque<T>& script, T otherwise)
    {
        if (script.empty())
            return otherwise;
        T answer = script.front();
        script.pop_front();
        return answer;
    }
};

} // namespace tracova
