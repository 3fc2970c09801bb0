/*
 * Offers the ways to delete at the cursor and returns the program that the chosen one gives. The
 * outcomes are worked out before the menu is shown, by removing lines from a copy of the printed
 * text and compiling the rest, so the menu can leave out a line deletion that would not compile.
 * Nothing in the setup is changed here; the caller takes over the result.
 */
#include "setup/sequencer/edits.h"

#include <algorithm>

namespace tracova {

namespace {

std::string_view subtree_menu_text(LineKind kind)
{
    switch (kind) {
    case LineKind::If: return "Current &If with sub-tree";
    case LineKind::Count: return "Current &Count with sub-tree";
    case LineKind::Delay: return "Current &Delay with sub-tree";
    case LineKind::Elsif: return "Current E&lsif with sub-tree";
    default: return "Current &Else with sub-tree";
    }
}

/// The "}" of the statement in line `index`.
ProgramText::iterator block_end(ProgramText& text, std::size_t index)
{
    return std::find_if(text.begin() + index, text.end(),
                        [indent = text[index].indent](const ProgramLine& line) {
                            // Nested statements close at a deeper indent, so the first match
                            // belongs to this statement.
                            return line.kind == LineKind::Close && line.indent == indent;
                        });
}

Result<SeqData> without_line(const SeqEditContext& context, std::size_t index)
{
    // Refers to the context's text and not to the copy, so it stays valid while lines are erased.
    const ProgramLine& removed = context.text[index];
    ProgramText text = context.text;
    // The closing line goes first: it lies further down, so `index` still points to the removed
    // line.
    if (opens_block(removed.kind))
        text.erase(block_end(text, index));
    const auto next = text.erase(text.begin() + index);
    Result<SeqData> compiled = compile_edit(context, text);
    if (compiled || !continues_block(removed.kind) || next[-1].kind != LineKind::Close)
        return compiled;

    // The actions of the removed branch may still fit into the block that ended just before it.
    std::rotate(next - 1, next, std::ranges::find(next, text.end(), removed.indent, &ProgramLine::indent));
    return compile_edit(context, text);
}

Result<SeqData> without_subtree(const SeqEditContext& context, std::size_t index)
{
    ProgramText text = context.text;
    const auto first = text.begin() + index;
    const auto is_outside = [indent = first->indent](const ProgramLine& line) {
        return line.indent <= indent;
    };
    // An Elsif or Else goes with its deeper lines, up to the next line at its own indent or less,
    // so the rest of the statement stays.
    text.erase(first, opens_block(first->kind) ? block_end(text, index) + 1
                                               : std::find_if(first + 1, text.end(), is_outside));
    return compile_edit(context, text);
}

SeqData default_program(SeqData seq, SeqMode mode)
{
    MakeDefaultSeq(seq, false);
    seq.mode = mode;
    if (mode == SeqMode::Program)
        trigger_on_anything(seq);
    return seq;
}

/// The entries of the delete menu, each with what choosing it gives.
struct DeleteMenu {
    std::vector<std::string> texts;
    std::vector<Result<SeqData>> outcomes;

    void add(std::string_view text, const Result<SeqData>& outcome)
    {
        texts.emplace_back(text);
        outcomes.push_back(outcome);
    }
};

void add_line_entries(DeleteMenu& menu, const SeqEditContext& context)
{
    const std::size_t index = text_line_of(context.text, context.cursor.line);
    // The header lines can't be deleted, and behind the last line there is nothing to delete.
    if (context.cursor.line < kHeaderLines || index == context.text.size())
        return;
    const LineKind kind = context.text[index].kind;
    const bool has_subtree = opens_block(kind) || continues_block(kind);
    // The branch of a removed Goto needs a slot for its new end state.
    const bool lacks_slot = kind == LineKind::Goto && context.setup.seq.last_state >= kSeqStates - 1;

    const Result<SeqData> alone = without_line(context, index);
    // A line with a sub-tree is offered only if the rest compiles. Other lines are offered even if
    // it doesn't, and choosing one then returns the error.
    if (has_subtree ? static_cast<bool>(alone) : !lacks_slot)
        menu.add("Current &line", alone);
    if (has_subtree)
        menu.add(subtree_menu_text(kind), without_subtree(context, index));
}

} // namespace

Result<SeqData> delete_statement(const SeqEditContext& context)
{
    DeleteMenu menu;
    menu.add("CANCEL", Msg::SeqCancelled);
    add_line_entries(menu, context);
    menu.add("&Restore default program", default_program(context.setup.seq, SeqMode::Program));
    menu.add("Set &Single Event mode", default_program(context.setup.seq, SeqMode::SingleEvent));
    // Texts and outcomes share their positions. CANCEL must stay first, because a menu closed
    // without a choice falls back to entry 0.
    return menu.outcomes[context.prompts.choose(menu.texts, std::nullopt).value_or(0)];
}

} // namespace tracova
