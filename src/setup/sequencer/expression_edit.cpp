/*
 * Runs the dialog in which the user edits one condition or Store qualifier token by token. The
 * loop in edit_expression() shows the printed tokens, applies the command that comes back to a
 * copy of the program, and passes a refusal on to the next prompt. Event tokens are slot numbers
 * shared by all lines, so freeing a slot renumbers tokens throughout the copy. Accept checks the
 * syntax, then the space, then writes the expressions back into the text and compiles it; the
 * setup itself is only read.
 */
#include "setup/sequencer/edits.h"
#include "setup/sequencer/expression.h"

#include <algorithm>

#include <fmt/core.h>

namespace tracova {

namespace {

constexpr std::size_t kMaxNameChoices = 20;

ExpressionUse use_in(const ProgramLine& line)
{
    return line.kind == LineKind::Store ? ExpressionUse::Qualifier : ExpressionUse::Condition;
}

/// The names that a token can take: the keywords first, then the events.
struct NameMenu {
    // Row n is keywords[n] while n is below keywords.size(), and events[n - keywords.size()] after
    // that: with two keywords, row 3 is events[1].
    std::vector<std::string> texts;
    Expression keywords;
    std::vector<EventId> events;
    std::optional<std::size_t> current;
};

/// An expression being edited. Choosing an event may rearrange the slots of the whole program, so
/// the edit works on copies of the slots and of every line's tokens.
struct ExpressionEdit {
    const SeqEditContext& context;
    ProgramText text;
    EventSlots slots;
    std::size_t line = 0;
    // A token index; the token count means the end, where there is no token to read.
    std::size_t cursor = 0;

    Expression& tokens() { return text[line].tokens; }
    ExpressionUse use() const { return use_in(text[line]); }
    bool at_end() { return cursor == tokens().size(); }
    bool is_keyword_alone() { return tokens().size() == 1 && is_keyword(tokens().front()); }
    // At least 1, so that the last usable slot, one less than this, is a valid index.
    int usable_slots() const { return std::clamp(context.vocabulary.max_events, 1, kSeqEventSlots); }

    std::string print(std::span<const ExprCode> codes) const
    {
        return PrintEvExpToBuf(codes, use(), slots, context.setup.events);
    }

    // Measures by printing the tokens before this one, so offsets agree with the text shown,
    // whatever the length of the event names.
    std::size_t offset_of(std::size_t token) { return print(std::span(tokens()).first(token)).size(); }

    /// The blank after the text is where the cursor stands at the end.
    ExpressionInput ask(Msg refusal)
    {
        const std::size_t start = offset_of(cursor);
        const std::size_t length = at_end() ? 1 : offset_of(cursor + 1) - start;
        return context.prompts.expression(print(tokens()) + ' ', {start, length}, refusal);
    }

    void point_at(std::size_t character)
    {
        cursor = 0;
        // Stops at the token whose end lies beyond the character. If tokens end at offsets 2, 3
        // and 4, character 2 selects token 1, and character 4 selects the end.
        while (!at_end() && offset_of(cursor + 1) <= character)
            ++cursor;
    }

    std::ptrdiff_t uses_of(ExprCode code) const
    {
        std::ptrdiff_t uses = 0;
        for (const ProgramLine& each : text)
            uses += std::ranges::count(each.tokens, code);
        return uses;
    }

    // Call this once the token is gone from the text, or its own use keeps the slot. Closing the
    // gap keeps the used slots in front, which the slot search of the expression parser relies on.
    // Releasing code 1 from slots A, B, C leaves A, C, empty, and tokens with code 2 become 1.
    void release_if_unused(ExprCode released)
    {
        if (!is_event(released) || uses_of(released) > 0)
            return;
        std::shift_left(slots.begin() + static_cast<int>(released), slots.end(), 1);
        slots.back() = kNoEvent;
        for (ProgramLine& each : text) {
            for (ExprCode& code : each.tokens) {
                // Operators and keywords are codes too and must keep their values.
                if (is_event(code) && code > released)
                    code = static_cast<ExprCode>(static_cast<int>(code) - 1);
            }
        }
    }

    // The new code is stored before the old one is judged, so the new token counts as a use and is
    // renumbered with the rest.
    void replace_token(ExprCode code) { release_if_unused(std::exchange(tokens()[cursor], code)); }

    void delete_token()
    {
        if (tokens().empty())
            return;
        // With the cursor at the end, the last token is the one deleted.
        cursor = std::min(cursor, tokens().size() - 1);
        const ExprCode deleted = tokens()[cursor];
        tokens().erase(tokens().begin() + cursor);
        release_if_unused(deleted);
    }

    // Leaves the cursor on the new token; a caller that is done with it steps past it.
    Msg insert_token(ExprCode code)
    {
        if (is_keyword_alone())
            return Msg::SeqKeywordExpression;
        if (tokens().size() >= kMaxExpressionTokens)
            return Msg::SeqNotPossible;
        tokens().insert(tokens().begin() + cursor, code);
        return Msg::None;
    }

    NameMenu name_menu()
    {
        NameMenu menu;
        const ExprCode present = tokens()[cursor];
        // A keyword must stand alone, so it is offered only in place of the sole token.
        if (tokens().size() == 1) {
            menu.keywords = {ExprCode::Anything};
            if (use() == ExpressionUse::Qualifier)
                menu.keywords.push_back(ExprCode::Nothing);
        }
        for (const ExprCode& keyword : menu.keywords) {
            if (keyword == present)
                menu.current = menu.texts.size();
            menu.texts.push_back(print({&keyword, 1}));
        }
        for (const EventRecord& event : context.setup.events) {
            if (event.name == kAnyThing)
                continue;
            if (is_event(present) && slots[static_cast<int>(present)] == event.id)
                menu.current = menu.texts.size();
            menu.texts.push_back(event.name);
            menu.events.push_back(event.id);
        }
        return menu;
    }

    /// With every slot taken, the new event replaces another wherever the program names it.
    bool take_over_slot(EventId event)
    {
        ExprCode& token = tokens()[cursor];
        // A token that is no event has no slot of its own to give up, so the last usable one goes.
        // The user is asked only if the taken slot is named elsewhere; the token at the cursor
        // does not count.
        const ExprCode taken = is_event(token) ? token : static_cast<ExprCode>(usable_slots() - 1);
        if (uses_of(taken) > (token == taken ? 1 : 0)) {
            const std::string question = fmt::format(
                "\nMaximum {} events can be used simultaneously.\n"
                "All events '{}' will changed to '{}'.\n \nDo you want to change the event names?",
                usable_slots(), print({&taken, 1}), event_by_id(context.setup.events, event)->name);
            if (!context.prompts.confirm("Warning", question, "Edit", "Cancel"))
                return false;
        }
        // Tokens with this code on other lines now mean the new event without being touched, which
        // is why compile() prints those lines anew.
        slots[static_cast<int>(taken)] = event;
        token = taken;
        return true;
    }

    void put_event(EventId event)
    {
        const std::span usable = std::span(slots).first(usable_slots());
        const auto code_of = [&](auto slot) { return static_cast<ExprCode>(slot - usable.begin()); };
        if (const auto held = std::ranges::find(usable, event); held != usable.end()) {
            replace_token(code_of(held));
        } else if (const auto empty = std::ranges::find(usable, kNoEvent); empty != usable.end()) {
            *empty = event;
            // The token's code may change again in this call. With A and B in slots 0 and 1,
            // replacing the only B by C puts C in slot 2, then frees slot 1, so C moves down to
            // slot 1 and the token with it.
            replace_token(code_of(empty));
        } else if (!take_over_slot(event)) {
            return;
        }
        ++cursor;
    }

    Msg choose_name()
    {
        const NameMenu menu = name_menu();
        if (menu.texts.size() > kMaxNameChoices)
            return Msg::SeqTooManyNames;
        if (menu.texts.empty())
            return Msg::SeqNoEventToChoose;
        const auto choice = context.prompts.choose(menu.texts, menu.current);
        if (!choice)
            return Msg::SeqCancelled;
        if (*choice < menu.keywords.size())
            replace_token(menu.keywords[*choice]);
        else
            put_event(menu.events[*choice - menu.keywords.size()]);
        return Msg::None;
    }

    Msg insert_name()
    {
        // The menu works on an existing token, so a placeholder goes in first. An empty slot 0
        // means that no event is in use, and a keyword serves instead.
        const Msg refusal = insert_token(slots[0] != kNoEvent ? ExprCode{0} : ExprCode::Anything);
        return refusal != Msg::None ? refusal : choose_name();
    }

    Msg move_right()
    {
        if (is_keyword_alone())
            return Msg::SeqKeywordExpression;
        cursor += !at_end();
        return Msg::None;
    }

    Msg apply(const ExpressionInput& input)
    {
        switch (input.command) {
        // The cursor is unsigned, so it must not step below 0.
        case ExpressionCommand::Left: cursor -= cursor > 0; break;
        case ExpressionCommand::Right: return move_right();
        case ExpressionCommand::Home: cursor = 0; break;
        case ExpressionCommand::End: cursor = tokens().size(); break;
        case ExpressionCommand::Point: point_at(input.character); break;
        case ExpressionCommand::InsertOperator: {
            const Msg refusal = insert_token(input.token);
            cursor += refusal == Msg::None;
            return refusal;
        }
        case ExpressionCommand::InsertName: return insert_name();
        case ExpressionCommand::ChooseName: return at_end() ? insert_name() : choose_name();
        case ExpressionCommand::Delete: delete_token(); break;
        case ExpressionCommand::Backspace:
            if (cursor > 0) {
                --cursor;
                delete_token();
            }
            break;
        case ExpressionCommand::Accept:
        case ExpressionCommand::Cancel: break;
        }
        return Msg::None;
    }

    // All expressions of the program share one pool, so a short one can be refused because of the
    // others.
    bool fits_pool() const
    {
        int bytes = 0;
        for (const ProgramLine& each : text)
            bytes += each.tokens.empty() ? 0 : packed_size(each.tokens);
        return bytes <= kSeqPoolBytes;
    }

    Result<SeqData> compile()
    {
        for (ProgramLine& each : text) {
            if (each.tokens.empty())
                continue;
            // The expression is the last field of its line.
            const TextSpan field = each.fields.back().span;
            each.text.replace(field.start, field.length,
                              PrintEvExpToBuf(each.tokens, use_in(each), slots, context.setup.events));
        }
        return compile_edit(context, text);
    }

    /// How the edit ends, or nothing when the user goes back to mend the expression.
    std::optional<Result<SeqData>> accept()
    {
        std::string_view title = "Message";
        std::string question = "Not enough space to store the event expression.\n"
                               "You must either reduce the event expression or\n"
                               "cancel the editing.\n \nDo you want to edit or cancel?";
        // The space is judged only when the syntax holds. Answering Edit returns to the loop with
        // the cursor on the fault; a full pool leaves the cursor in place.
        if (const auto fault = EventExpressionCheck(tokens(), use(), slots, context.vocabulary)) {
            title = "Syntax Error";
            question = fault->message +
                       "\nYou must either correct the event expression or\n"
                       "          cancel the editing.\n \n     Do you want to edit or cancel?";
            cursor = fault->position;
        } else if (fits_pool()) {
            return compile();
        }
        if (context.prompts.confirm(title, question, "Edit", "Cancel"))
            return std::nullopt;
        return Result<SeqData>(Msg::SeqCancelled);
    }
};

} // namespace

Result<SeqData> edit_expression(const SeqEditContext& context, std::size_t text_line)
{
    ExpressionEdit edit{context, context.text, context.setup.seq.slots, text_line};
    for (Msg refusal = Msg::None;;) {
        const ExpressionInput input = edit.ask(refusal);
        refusal = edit.apply(input);
        if (input.command == ExpressionCommand::Cancel)
            return Msg::SeqCancelled;
        if (input.command == ExpressionCommand::Accept) {
            if (const auto outcome = edit.accept())
                return *outcome;
        }
    }
}

} // namespace tracova
