/*
 * Turns a compiled program back into lines of text. Printing starts at the first state and walks
 * its branches; a branch that is not a Goto opens its target state, which is printed in place,
 * further in, before the walk goes on. Each line also records its state, its place in that state
 * and the stretches that can be edited. Two functions then join the lines: one for the compiler,
 * with the "}" lines, and one for the user, with labels and without them.
 */
#include "setup/sequencer/printer.h"

#include <fmt/core.h>

namespace tracova {

namespace {

constexpr int kIndentStep = 2;
constexpr int kLetters = 26;
constexpr std::string_view kLastShownLine = "      ";

// The start of the span is the length of the text so far, so it must be taken before anything is
// appended. In "Delay 320 ns then if (" the value gets start 6 and length 3, and the unit start 10
// and length 2.
void add_field(ProgramLine& line, FieldKind kind, std::string_view text, std::string_view following)
{
    line.fields.push_back({kind, {line.text.size(), text.size()}});
    line.text += text;
    line.text += following;
}

/// Prints one state and, depth first, the states that its branches open.
struct StatePrinter {
    const SeqData& seq;
    const SeqVocabulary& vocabulary;
    ProgramText& out;
    // Each state has a printer of its own, so the ordinal goes on counting where it was after a
    // nested state has been printed: lines a and b, then the nested state from a again, then c.
    int slot = kSeqFirstState;
    int indent = 0;
    int ordinal = 0;

    const SeqState& state() const { return seq.states[slot]; }

    // The reference points into the growing vector and is good only until the next line is added.
    // Callers therefore finish a line before they print the actions below it.
    ProgramLine& add_line(LineKind kind, std::string_view start, int extra_indent = 0)
    {
        return out.emplace_back(ProgramLine{.kind = kind,
                                            .text = std::string(start),
                                            .indent = indent + extra_indent,
                                            .slot = slot,
                                            .state_number = state_number(state()),
                                            .ordinal = ordinal++});
    }

    void add_expression(ProgramLine& line, const SeqBranch& owner, ExpressionUse use) const
    {
        // An expression that cannot be unpacked is printed as an empty one. The tokens stay with
        // the line so that they need not be read back from its text.
        line.tokens = unpack_expression(seq, owner.expr).value_or(Expression{});
        const std::string text = PrintEvExpToBuf(line.tokens, use, seq.slots, vocabulary.events);
        if (use == ExpressionUse::Condition)
            add_field(line, FieldKind::Condition, text, ") then");
        else
            add_field(line, FieldKind::Qualifier, text, ")");
    }

    std::string sampling_name() const
    {
        // The state only chooses between the two modes. The speed and the transfer details belong
        // to the whole program, so all timing states show the same name.
        if (!(state().flags & kStateTiming))
            return vocabulary.pci_sampling ? "TRANSFER" : "STATE";
        if (vocabulary.pci_sampling)
            return seq.sampling & kSamplingDetails ? "TRANSFER DETAILS" : "CLOCK";
        return (seq.speed < vocabulary.speed_names.size() ? vocabulary.speed_names[seq.speed] : "") +
               " TIMING";
    }

    void print_sampling()
    {
        if (!(state().flags & kStateNoSampling))
            add_field(add_line(LineKind::Sampling, "Sampling in "), FieldKind::Sampling, sampling_name(),
                      " mode");
    }

    void print_store()
    {
        if (!(state().flags & kStateNoStore))
            add_expression(add_line(LineKind::Store, "Store ("), state().store, ExpressionUse::Qualifier);
    }

    /// The state's If, Count or Delay line up to its condition.
    ProgramLine& start_statement()
    {
        // Apart from If, the kind also holds an index: below kStateKindDelay it is the number of a
        // counter, and from there on a timer plus kStateKindDelay. A kind of kStateKindDelay + 1
        // reads the second delay and its unit. The end kind must not get here, which print() sees
        // to.
        const int kind = state().kind;
        if (kind == kStateKindIf)
            return add_line(LineKind::If, "If (");
        if (kind < kStateKindDelay) {
            ProgramLine& line = add_line(LineKind::Count, "Count ");
            add_field(line, FieldKind::Count, std::to_string(seq.counts[kind]), " occurences of (");
            return line;
        }
        const int timer = kind - kStateKindDelay;
        ProgramLine& line = add_line(LineKind::Delay, "Delay ");
        add_field(line, FieldKind::DelayValue, std::to_string(seq.delays[timer]), " ");
        add_field(line, FieldKind::DelayUnit, kDelayUnitNames[static_cast<int>(seq.delay_units[timer])],
                  " then if (");
        return line;
    }

    void print_actions(const SeqBranch& branch)
    {
        // The low bits name the target state for a Goto as well as for a state that the branch
        // opens; the flags decide which of the two it is.
        const int target = branch.action & kActionStateMask;
        if (branch.action & kActionTrigger)
            add_field(add_line(LineKind::Trigger, "Trigger at ", kIndentStep), FieldKind::Position,
                      kTriggerPositionNames[static_cast<int>(seq.trigger_pos)], " of trace");
        else if (branch.action & kActionHalt)
            add_line(LineKind::Halt, "Halt", kIndentStep);

        // Trigger or Halt does not replace the target, so this follows either of them. The
        // recursion ends only if the states opened without a Goto form no circle; any loop in a
        // program has to be a Goto.
        if (branch.action & kActionGoto)
            add_field(add_line(LineKind::Goto, "Goto ", kIndentStep), FieldKind::GotoTarget,
                      std::to_string(state_number(seq.states[target])), "");
        else
            StatePrinter{seq, vocabulary, out, target, indent + kIndentStep}.print();
    }

    void print_branches()
    {
        const SeqBranch* branch = &seq.branches[state().first_branch];
        add_expression(start_statement(), *branch, ExpressionUse::Condition);
        print_actions(*branch);
        // Branches are linked by `next`, and the chain must reach `last_branch` or this never
        // ends. With first branch 4, then 5, and last branch 6, branch 4 is the If, 5 an Elsif and
        // 6 the Else.
        while (branch->next != state().last_branch) {
            branch = &seq.branches[branch->next];
            add_expression(add_line(LineKind::Elsif, "Elsif ("), *branch, ExpressionUse::Condition);
            print_actions(*branch);
        }
        const SeqBranch& closing = seq.branches[state().last_branch];
        // An implicit closing branch is in the records but has no line of its own, and neither has
        // its action.
        if (!(closing.action & kActionImplicit)) {
            add_line(LineKind::Else, "Else");
            print_actions(closing);
        }
        add_line(LineKind::Close, "}");
    }

    void print()
    {
        if (state().flags & kStateStoreFirst) {
            print_store();
            print_sampling();
        } else {
            print_sampling();
            print_store();
        }
        // A state of the end kind has no statement, only its Sampling and Store lines if it has
        // those.
        if (state().kind < kStateKindEnd)
            print_branches();
    }
};

void append_line(std::string& out, const ProgramLine& line)
{
    out.append(line.indent, ' ');
    out += line.text;
    out += '\n';
}

// Both forms are kLabelWidth characters long for state numbers up to 99, since the second letter
// takes the place of the space. Ordinal 25 gives "z: ", 26 gives "aa:" and 27 gives "ab:"; from
// 702 on the letters start over at "aa".
std::string label(const ProgramLine& line, bool marked)
{
    const char marker = marked ? '>' : ' ';
    const auto letter = [](int index) { return static_cast<char>('a' + index % kLetters); };
    if (line.ordinal < kLetters)
        return fmt::format("{}{:2}.{}: ", marker, line.state_number, letter(line.ordinal));
    return fmt::format("{}{:2}.{}{}:", marker, line.state_number, letter(line.ordinal / kLetters - 1),
                       letter(line.ordinal));
}

} // namespace

std::string_view neGetUsedEventName(ExprCode code, const EventSlots& slots, const EventList& events)
{
    // Only an event token may be used as an index into the slots; other codes give an empty name.
    // The returned view refers to the event's record, so it must not outlive the list.
    const EventId id = is_event(code) ? slots[static_cast<int>(code)] : kNoEvent;
    const EventRecord* event = id == kNoEvent ? nullptr : event_by_id(events, id);
    return event ? std::string_view(event->name) : std::string_view();
}

std::string_view print_exp_nibble(ExprCode code, ExpressionUse use, const EventSlots& slots,
                                  const EventList& events)
{
    switch (code) {
    case ExprCode::Anything: return use == ExpressionUse::Condition ? "ANYTHING" : "ALL";
    case ExprCode::Nothing: return "NOTHING";
    case ExprCode::Open: return "(";
    case ExprCode::Close: return ")";
    case ExprCode::Not: return "!";
    case ExprCode::And: return "*";
    case ExprCode::Or: return "+";
    default: return neGetUsedEventName(code, slots, events);
    }
}

std::string PrintEvExpToBuf(std::span<const ExprCode> tokens, ExpressionUse use, const EventSlots& slots,
                            const EventList& events)
{
    // Tokens are joined without spaces: Not, Open, an event A, Or, an event B and Close become
    // "!(A+B)".
    std::string text;
    for (const ExprCode code : tokens)
        text += print_exp_nibble(code, use, slots, events);
    return text;
}

ProgramText PrintSeqData(const SeqData& seq, const SeqVocabulary& vocabulary)
{
    ProgramText text;
    // Only states that can be reached from the first one by way of opening branches are printed.
    StatePrinter{seq, vocabulary, text}.print();
    return text;
}

std::string program_source(const ProgramText& text)
{
    std::string source;
    for (const ProgramLine& line : text)
        append_line(source, line);
    return source;
}

std::string get_sequencer_string(const ProgramText& text, std::optional<int> marked_slot)
{
    std::string shown;
    for (const ProgramLine& line : text) {
        if (line.kind == LineKind::Close)
            continue;
        // Without a marked slot the comparison is false for every line. The indentation comes
        // after the label, so a field that starts at 6 in a line indented by 2 is shown at column
        // 7 + 2 + 6 = 15.
        shown += label(line, line.slot == marked_slot);
        append_line(shown, line);
    }
    shown += kLastShownLine;
    return shown;
}

} // namespace tracova
