/*
 * Finds statement lines in the printed program, compiles edited text against the setup's present
 * program, and settles the sampling questions and the default trigger that editing commands need.
 */
#include "setup/sequencer/edits.h"

#include "setup/sequencer/compiler.h"

namespace tracova {

std::size_t text_line_of(const ProgramText& text, int statement_line)
{
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index].kind != LineKind::Close && statement_line-- == 0)
            return index;
    }
    return text.size();
}

Result<SeqData> compile_edit(const SeqEditContext& context, const ProgramText& text)
{
    if (auto seq = SeqSyntaxCheckAndCompile(program_source(text), context.setup.seq, context.vocabulary))
        return *seq;
    return Msg::SeqNotPossible;
}

bool samples_pci_clocks(const SeqEditContext& context)
{
    return context.target.pci_sampling && is_timing_sampling(context.setup.seq.sampling);
}

bool excludes_transfer_details(const SetupRecord& setup)
{
    return setup.program_select != kTransferProgram || (setup.options & kOptionBus64);
}

void trigger_on_anything(SeqData& seq)
{
    seq.slots[0] = kNoEvent;
    seq.pool[1] = pack_codes(ExprCode::Anything, ExprCode::End);
    seq.branches[0].truth = truth_of_anything();
}

} // namespace tracova
