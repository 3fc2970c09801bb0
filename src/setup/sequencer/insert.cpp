/*
 * Finds out which statements fit at the cursor by trying them. Every menu entry that passes a few
 * quick checks is put as a line of text into a copy of the program, and the copy is compiled. Only
 * entries with at least one program that compiles are offered, so the result is ready as soon as
 * the user picks one. A new block also needs a closing line, and a new branch may fit several
 * nested blocks, in which case a second menu asks for the state. The setup itself is not changed
 * here; the caller gets the compiled program or a message.
 */
#include "setup/sequencer/edits.h"

#include <algorithm>

#include <fmt/core.h>

namespace tracova {

namespace {

// The length of a new Delay in clock periods. The period is divided by 1000 to get nanoseconds, so
// a period of 10000 gives 10000 * 32 / 1000 = 320 ns.
constexpr int kNewDelayClocks = 32;

struct MenuEntry {
    LineKind kind;
    std::string_view text;
};

// The shortcut letters must differ from each other: Store has the S, so Sampling uses its a, and
// Else has the E, so Elsif uses its l.
constexpr MenuEntry kInsertMenu[] = {
    {LineKind::Sampling, "S&ampling"}, {LineKind::Store, "&Store"},     {LineKind::If, "&If"},
    {LineKind::Delay, "&Delay"},       {LineKind::Count, "&Count"},     {LineKind::Elsif, "E&lsif"},
    {LineKind::Else, "&Else"},         {LineKind::Trigger, "&Trigger"}, {LineKind::Goto, "&Goto"},
    {LineKind::Halt, "&Halt"},
};

// Gives a complete line with default values that the user can edit later. The wording has to be
// that of the printer, "occurences" included, because new and printed lines are compiled together
// as one text.
std::string new_line_text(const SeqEditContext& context, LineKind kind)
{
    switch (kind) {
    case LineKind::Sampling: return "Sampling in STATE mode";
    case LineKind::Store: return "Store (ALL)";
    case LineKind::If: return "If (ANYTHING) then";
    case LineKind::Delay:
        return fmt::format("Delay {} ns then if (ANYTHING) then",
                           context.target.clock_period * kNewDelayClocks / 1000);
    case LineKind::Count: return "Count 2 occurences of (ANYTHING) then";
    case LineKind::Elsif: return "Elsif (ANYTHING) then";
    case LineKind::Else: return "Else";
    case LineKind::Trigger: {
        // Without a Trigger line nothing has checked the position of a program from a file.
        const auto position = static_cast<int>(context.setup.seq.trigger_pos);
        return fmt::format("Trigger at {} of trace",
                           kTriggerPositionNames[position < kTriggerPositions ? position : 0]);
    }
    case LineKind::Goto: return "Goto 1";
    case LineKind::Halt: return "Halt";
    case LineKind::Close: break;
    }
    return "}";
}

/// The program's text with one new line, which can be moved down to try it in other places.
struct Trial {
    const SeqEditContext& context;
    ProgramText text;
    std::size_t place = 0;

    void insert(LineKind kind, std::size_t index)
    {
        place = index;
        text.insert(text.begin() + place, {.kind = kind, .text = new_line_text(context, kind)});
    }

    const ProgramLine* following() const { return place + 1 < text.size() ? &text[place + 1] : nullptr; }

    // Needs a line below the new one, so callers check following() first.
    void move_down()
    {
        std::swap(text[place], text[place + 1]);
        ++place;
    }

    Result<SeqData> compile() const { return compile_edit(context, text); }
};

/// The programs that an insertion can lead to; more than one only for a branch that fits several states.
using Outcomes = std::vector<SeqData>;

Outcomes outcome_of(const Result<SeqData>& compiled)
{
    // The reason for a failed compilation is dropped here; an empty list just means that the
    // statement does not fit.
    return compiled ? Outcomes{*compiled} : Outcomes{};
}

/// Closes a new If, Count or Delay: after the statement that follows it, else as early as possible.
Outcomes close_block(Trial& trial)
{
    const ProgramLine* next = trial.following();
    if (next && opens_block(next->kind)) {
        // The search starts at the next statement itself. Blocks nested in it are printed further
        // in, so the first "}" that is indented no deeper is its own. The new "}" goes in front of
        // that one, but two in a row read the same in either order, so the new block ends right
        // after the statement.
        const auto end =
            std::find_if(trial.text.begin() + trial.place + 1, trial.text.end(), [&](const auto& line) {
                return line.kind == LineKind::Close && line.indent <= next->indent;
            });
        // This insertion may move the lines in memory, so `next` must not be used after it.
        trial.insert(LineKind::Close, end - trial.text.begin());
        return outcome_of(trial.compile());
    }
    // From here on the trial's place is that of the "}", so move_down() shifts the closing line
    // and leaves the new statement where it is.
    for (trial.insert(LineKind::Close, trial.place + 1);; trial.move_down()) {
        const Result<SeqData> compiled = trial.compile();
        if (compiled || !trial.following())
            return outcome_of(compiled);
    }
}

/// Tries a new Elsif or Else in every block that ends at the cursor, the outermost first.
Outcomes place_branch(Trial& trial)
{
    Outcomes outcomes;
    for (;; trial.move_down()) {
        // The first position is inside the innermost block, and each step past a "}" leaves one
        // block. Inserting at the front therefore puts the outermost first.
        if (const Result<SeqData> compiled = trial.compile())
            outcomes.insert(outcomes.begin(), *compiled);
        if (!trial.following() || trial.following()->kind != LineKind::Close)
            return outcomes;
    }
}

bool is_allowed(const SeqEditContext& context, LineKind kind)
{
    if (context.cursor.line < (opens_block(kind) ? kHeaderLines : kHeaderLines + 1))
        return false;
    // A block takes at least two branches, the one with its condition and the closing one.
    // `last_branch` is an index, so the index two above it must still exist.
    if (opens_block(kind))
        return context.setup.seq.last_branch + 2 < kSeqBranches;
    if (kind == LineKind::Sampling)
        return !context.target.fixed_sampling && !excludes_transfer_details(context.setup) &&
               !samples_pci_clocks(context);
    return true;
}

Outcomes try_insertion(const SeqEditContext& context, LineKind kind)
{
    if (!is_allowed(context, kind))
        return {};
    Trial trial{context, context.text};
    // Right after the previous statement, before the "}" lines that the user does not see.
    trial.insert(kind, text_line_of(context.text, context.cursor.line - 1) + 1);
    if (opens_block(kind))
        return close_block(trial);
    return continues_block(kind) ? place_branch(trial) : outcome_of(trial.compile());
}

Result<SeqData> choose_state(const SeqEditContext& context, const Outcomes& outcomes)
{
    if (outcomes.size() == 1)
        return outcomes.front();
    std::vector<std::string> states;
    for (const SeqData& outcome : outcomes) {
        // "}" lines are not shown, so the new line is at the cursor's line in every outcome, and
        // its state number tells the outcomes apart.
        const ProgramText text = PrintSeqData(outcome, context.vocabulary);
        states.push_back(
            fmt::format("State_&{}", text[text_line_of(text, context.cursor.line)].state_number));
    }
    const auto choice = context.prompts.choose(states, std::nullopt);
    if (!choice)
        return Msg::SeqCancelled;
    return outcomes[*choice];
}

} // namespace

Result<SeqData> insert_statement(const SeqEditContext& context)
{
    std::vector<std::string> texts;
    std::vector<Outcomes> offers;
    for (const auto& [kind, text] : kInsertMenu) {
        // Both lists grow together, so the index that the menu returns is also the index of the
        // outcomes.
        if (Outcomes outcomes = try_insertion(context, kind); !outcomes.empty()) {
            texts.emplace_back(text);
            offers.push_back(std::move(outcomes));
        }
    }
    if (offers.empty())
        return Msg::SeqNothingToInsert;
    const auto choice = context.prompts.choose(texts, std::nullopt);
    if (!choice)
        return Msg::SeqCancelled;
    return choose_state(context, offers[*choice]);
}

} // namespace tracova
