/*
 * Finds the field under the cursor and runs the prompt that suits its kind. Values stored in the
 * program, such as counts and delays, are changed in a draft, which is printed and compiled again;
 * a Goto target is changed in the text itself. Conditions and Store qualifiers go to
 * edit_expression(). The setup is not written to: the caller gets a program, which may be
 * unchanged, or a message.
 */
#include "platform/system/text.h"
#include "setup/sequencer/edits.h"
#include "setup/sequencer/timers.h"

#include <algorithm>

#include <fmt/core.h>

namespace tracova {

namespace {

constexpr std::int32_t kMinCount = 2;
// 1048575, which fits the seven characters of the prompt.
constexpr std::int32_t kMaxCount = 0xFFFFF;
constexpr int kCountCharacters = 7;
constexpr int kGotoCharacters = 2;
/// By `DelayUnit`.
constexpr std::array<int, kDelayUnits> kDelayCharacters{9, 6, 3};

/// Brings a program whose values were changed in place into the form that the compiler gives it.
Result<SeqData> recompiled(const SeqEditContext& context, const SeqData& draft)
{
    return compile_edit(context, PrintSeqData(draft, context.vocabulary));
}

Result<SeqData> edit_sampling(const SeqEditContext& context, int slot)
{
    const SeqTarget& target = context.target;
    SeqData draft = context.setup.seq;
    if (samples_pci_clocks(context))
        return Msg::SeqNotEditable;
    // Used slots lie in front, so an event at index 4, the fifth slot, means that more than four
    // are in use.
    if (draft.slots[kTimingEventSlots] != kNoEvent)
        return Msg::SeqTooManyEventsForTiming;
    // With one way to sample there is nothing to choose, and the program comes back unchanged.
    if (target.pci_sampling ? excludes_transfer_details(context.setup) : target.fixed_sampling)
        return draft;

    std::vector<std::string> modes{"&TRANSFER", "TRANSFER &DETAILS"};
    if (!target.pci_sampling) {
        // The speed is used as an index below, so it must have a name.
        if (draft.speed >= target.speed_names.size())
            return Msg::SeqNoSpeedName;
        modes = {"&STATE", fmt::format("{} &TIMING", target.speed_names[draft.speed])};
    }
    const auto choice = context.prompts.choose(modes, std::nullopt);
    if (!choice)
        return Msg::SeqCancelled;
    if (*choice == 0) {
        draft.states[slot].flags &= ~kStateTiming;
    } else {
        draft.states[slot].flags |= kStateTiming;
        draft.sampling |= kSamplingDetails;
    }
    return recompiled(context, draft);
}

Result<SeqData> edit_count(const SeqEditContext& context, int counter)
{
    SeqData draft = context.setup.seq;
    std::int32_t& count = draft.counts[counter];
    // Input out of range moves to the nearest limit: 1 becomes 2, and 9999999 becomes 1048575.
    count = std::clamp(context.prompts.number(count, kCountCharacters), kMinCount, kMaxCount);
    return recompiled(context, draft);
}

Result<SeqData> edit_delay(const SeqEditContext& context, int timer, FieldKind field)
{
    SeqData draft = context.setup.seq;
    Delay delay{draft.delays[timer], draft.delay_units[timer]};
    if (field == FieldKind::DelayValue) {
        // The width follows the present unit: at most 999999999 ns, 999999 us or 999 ms, each just
        // short of a second.
        delay.value =
            context.prompts.number(draft.delays[timer], kDelayCharacters[static_cast<int>(delay.unit)]);
    } else {
        // The choice is cast to DelayUnit, so the entries must keep the order of that enum.
        const auto choice = context.prompts.choose({"&ns", "&us", "&ms"}, std::nullopt);
        if (!choice)
            return Msg::SeqCancelled;
        if (static_cast<DelayUnit>(*choice) == delay.unit)
            return draft;
        delay = convert_delay(delay, static_cast<DelayUnit>(*choice));
    }

    // The draft still holds the old delay here, so declining leaves nothing to undo. The timers
    // share a resolution, and a new value can force the others to coarser steps.
    if (coarsens_other_timers(draft, timer, delay, context.target.clock_period) &&
        !context.prompts.confirm("Warning",
                                 "Note the other Delay values in the sequencer\n"
                                 "program may be changed, because the resolution\n"
                                 "of the timers must be changed to represent the\n"
                                 "new specified value.\n \n"
                                 "Do you want to change the Delay statements?",
                                 "Yes", "No"))
        return Msg::SeqCancelled;
    set_delay(draft, timer, delay, context.target.clock_period);
    return recompiled(context, draft);
}

Result<SeqData> edit_trigger_position(const SeqEditContext& context)
{
    using enum TriggerPosition;
    // Must list the positions in the order of the menu entries below, as the choice indexes it.
    constexpr std::array kMenuOrder{Start, Quarter, Middle, ThreeQuarters, End};
    const auto choice = context.prompts.choose({"&START", "&25%", "&MIDDLE", "&75%", "&END"}, std::nullopt);
    if (!choice)
        return Msg::SeqCancelled;

    SeqData draft = context.setup.seq;
    if (kMenuOrder[*choice] == draft.trigger_pos)
        return draft;
    // The program holds a single position for all its Trigger lines, so a change made on one shows
    // in the others.
    if (std::ranges::count(context.text, LineKind::Trigger, &ProgramLine::kind) > 1 &&
        !context.prompts.confirm("Warning",
                                 "All 'Trigger' statements in the sequencer\n"
                                 "program will be changed to the selected position.\n\n"
                                 "Do you want to change the 'Trigger' statements? ",
                                 "Yes", "No"))
        return draft;
    draft.trigger_pos = kMenuOrder[*choice];
    return recompiled(context, draft);
}

Result<SeqData> edit_goto(const SeqEditContext& context, std::size_t text_line)
{
    // The box insists on a number that compiles, so there must be one.
    if (!compile_edit(context, context.text))
        return Msg::SeqNotPossible;
    ProgramText text = context.text;
    ProgramLine& line = text[text_line];
    // Every round starts from the present target, so that Cancel is a way out.
    const auto present =
        static_cast<std::int32_t>(leading_number(line.text.substr(line.fields[0].span.start)).value_or(1));
    for (;;) {
        // The whole line is rewritten in each round, so a rejected number leaves no trace. The
        // text compiled before the loop, so a failure now comes from the number.
        line.text = fmt::format("Goto {}", context.prompts.number(present, kGotoCharacters));
        if (Result<SeqData> compiled = compile_edit(context, text))
            return compiled;
        context.prompts.inform("error", "  Only an existing State number\ncan be used as parameter for Goto.",
                               "Ok");
    }
}

} // namespace

Result<SeqData> edit_field(const SeqEditContext& context)
{
    // The cursor counts lines without "}" while the text includes them, hence the conversion. The
    // place after the last statement has no field to edit.
    const std::size_t index = text_line_of(context.text, context.cursor.line);
    if (index == context.text.size() || context.cursor.field >= std::ssize(context.text[index].fields))
        return Msg::SeqNotEditable;
    const ProgramLine& line = context.text[index];
    const FieldKind field = line.fields[context.cursor.field].kind;
    // Counters and timers are numbered from the first kind of their range: a kind of
    // kStateKindDelay + 1 edits timer 1.
    const int statement = context.setup.seq.states[line.slot].kind;
    switch (field) {
    case FieldKind::Sampling: return edit_sampling(context, line.slot);
    case FieldKind::Count: return edit_count(context, statement - kStateKindCount);
    case FieldKind::DelayValue:
    case FieldKind::DelayUnit: return edit_delay(context, statement - kStateKindDelay, field);
    case FieldKind::Position: return edit_trigger_position(context);
    case FieldKind::GotoTarget: return edit_goto(context, index);
    case FieldKind::Condition:
    case FieldKind::Qualifier: break;
    }
    return edit_expression(context, index);
}

} // namespace tracova
