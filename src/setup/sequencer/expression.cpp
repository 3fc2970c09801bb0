/*
 * Parses event expressions by recursive descent, building the token list and the truth table in
 * one pass, and explains why an edited token list is not acceptable. Sums are made of products,
 * products of factors, and factors of names or bracketed sums, so "*" binds tighter than "+".
 * Parsing an event that holds no slot writes it to the caller's slots. The check judges order and
 * brackets on the tokens first, then prints them and parses that text on copied slots.
 */
#include "setup/sequencer/expression.h"

#include "setup/sequencer/printer.h"

#include <algorithm>
#include <functional>

#include <fmt/core.h>

namespace tracova {

namespace {

using Truth = std::optional<TruthTable>;

struct ExpressionParser {
    Scanner& in;
    EventSlots& slots;
    const SeqVocabulary& vocabulary;
    Expression tokens;

    bool take(std::string_view symbol, ExprCode code)
    {
        if (!in.accept(symbol))
            return false;
        tokens.push_back(code);
        return true;
    }

    // Slots fill from the front without gaps, so the first empty one proves that the name holds
    // none yet, and the event takes it. With A and B in slots 0 and 1, C gets slot 2. An unknown
    // name, or a new one when the allowed slots are full, gives nothing.
    std::optional<int> slot_of(std::string_view name)
    {
        const EventList& events = vocabulary.events;
        for (int slot = 0; slot < std::min(vocabulary.max_events, kSeqEventSlots); ++slot) {
            if (slots[slot] == kNoEvent) {
                const auto event = std::ranges::find(events, name, &EventRecord::name);
                if (event == events.end())
                    break;
                slots[slot] = event->id;
                return slot;
            }
            if (neGetUsedEventName(static_cast<ExprCode>(slot), slots, events) == name)
                return slot;
        }
        return std::nullopt;
    }

    Truth primary()
    {
        // Each open bracket adds a token, so this limit also bounds the recursion on deeply nested
        // input.
        if (tokens.size() >= kMaxExpressionTokens)
            return std::nullopt;
        if (take("(", ExprCode::Open)) {
            const Truth inner = sum();
            return inner && take(")", ExprCode::Close) ? inner : std::nullopt;
        }
        const std::string_view name = in.name();
        const std::optional<int> slot = name.empty() ? std::nullopt : slot_of(name);
        if (!slot)
            return std::nullopt;
        tokens.push_back(static_cast<ExprCode>(*slot));
        return truth_of_slot(*slot);
    }

    Truth factor()
    {
        const bool negated = take("!", ExprCode::Not);
        Truth truth = primary();
        if (truth && negated)
            std::ranges::transform(*truth, truth->begin(), std::bit_not<std::uint16_t>());
        return truth;
    }

    template <typename Combine>
    Truth joined(Truth (ExpressionParser::*operand)(), std::string_view symbol, ExprCode code,
                 Combine combine)
    {
        // Folds from left to right into the first operand's table. An operator with no valid
        // operand after it fails the whole expression, although its token is already in the list.
        Truth truth = (this->*operand)();
        while (truth && take(symbol, code)) {
            const Truth next = (this->*operand)();
            if (!next)
                return std::nullopt;
            std::ranges::transform(*truth, *next, truth->begin(), combine);
        }
        return truth;
    }

    Truth product()
    {
        return joined(&ExpressionParser::factor, "*", ExprCode::And, std::bit_and<std::uint16_t>());
    }
    Truth sum()
    {
        return joined(&ExpressionParser::product, "+", ExprCode::Or, std::bit_or<std::uint16_t>());
    }
};

std::optional<CompiledExpression> compile_keyword(Scanner& in, ExpressionUse use)
{
    // Reads on a copy, so that a word that is no keyword stays unread for the parser. ANYTHING is
    // a keyword in conditions only, ALL and NOTHING in qualifiers only; elsewhere they are looked
    // up as event names.
    Scanner ahead = in;
    const std::string_view word = ahead.name();
    const bool anything = word == (use == ExpressionUse::Condition ? "ANYTHING" : "ALL");
    if (!anything && (use != ExpressionUse::Qualifier || word != "NOTHING"))
        return std::nullopt;
    in = ahead;
    if (anything)
        return CompiledExpression{{ExprCode::Anything}, truth_of_anything()};
    return CompiledExpression{{ExprCode::Nothing}, {}};
}

bool starts_operand(ExprCode code)
{
    return code != ExprCode::And && code != ExprCode::Or && code != ExprCode::Close;
}

bool ends_operand(ExprCode code)
{
    return is_event(code) || is_keyword(code) || code == ExprCode::Close;
}

bool may_follow(ExprCode earlier, ExprCode later)
{
    // Either the earlier token completes an operand and the later one cannot start another, or the
    // reverse. "A (" fails because both sides are true, "( )" because both are false. The second
    // test is needed because "! !" passes the first.
    return ends_operand(earlier) != starts_operand(later) &&
           (earlier != ExprCode::Not || later != ExprCode::Not);
}

// Needs at least one token, since front() and back() are read without a test.
std::optional<ExpressionFault> check_order(const Expression& tokens,
                                           const std::function<std::string_view(ExprCode)>& name)
{
    if (!starts_operand(tokens.front()))
        return ExpressionFault{
            fmt::format("'{}' not allowed at start of event expression.", name(tokens.front())), 0};
    for (std::size_t index = 1; index < tokens.size(); ++index) {
        if (!may_follow(tokens[index - 1], tokens[index]))
            return ExpressionFault{
                fmt::format("'{}' can not follow '{}'.", name(tokens[index]), name(tokens[index - 1])),
                index};
    }
    if (!ends_operand(tokens.back()))
        return ExpressionFault{
            fmt::format("'{}' not allowed at end of event expression.", name(tokens.back())), tokens.size()};
    return std::nullopt;
}

std::optional<ExpressionFault> check_brackets(const Expression& tokens)
{
    // The running depth must not drop below zero, which a final total of zero would miss in
    // "A)*(B".
    int open = 0;
    for (std::size_t index = 0; index < tokens.size(); ++index) {
        open += (tokens[index] == ExprCode::Open) - (tokens[index] == ExprCode::Close);
        // The position is that of the second token in the bracket's pool byte.
        if (open < 0)
            return ExpressionFault{"Too few left brackets before a right bracket.", index | 1};
    }
    if (open > 0)
        return ExpressionFault{
            fmt::format("Missing right bracket{} at end of expression.", open > 1 ? "s" : ""), tokens.size()};
    return std::nullopt;
}

} // namespace

std::optional<CompiledExpression> compile_expression(Scanner& in, ExpressionUse use, EventSlots& slots,
                                                     const SeqVocabulary& vocabulary)
{
    if (auto keyword = compile_keyword(in, use))
        return keyword;
    ExpressionParser parser{in, slots, vocabulary};
    const Truth truth = parser.sum();
    // primary() tests the length before it adds a name, and operators and closing brackets are
    // added untested, so the total is checked again here.
    if (!truth || parser.tokens.size() > kMaxExpressionTokens)
        return std::nullopt;
    return CompiledExpression{std::move(parser.tokens), *truth};
}

std::optional<ExpressionFault> EventExpressionCheck(const Expression& tokens, ExpressionUse use,
                                                    const EventSlots& slots, const SeqVocabulary& vocabulary)
{
    const std::string text = PrintEvExpToBuf(tokens, use, slots, vocabulary.events);
    if (text.empty())
        return ExpressionFault{"Empty event expression is not allowed.", tokens.size()};

    // The tokens are judged before the text, in which two names side by side could spell a third.
    const auto name = [&](ExprCode code) { return print_exp_nibble(code, use, slots, vocabulary.events); };
    if (auto fault = check_order(tokens, name))
        return fault;
    if (auto fault = check_brackets(tokens))
        return fault;

    Scanner in{text};
    // Parsing may fill empty slots, and this check must leave the caller's as they are.
    EventSlots trial_slots = slots;
    const auto compiled = compile_expression(in, use, trial_slots, vocabulary);
    // A name such as "a+b" would come back as other tokens.
    if (!compiled || !in.rest.empty() || compiled->tokens.size() != tokens.size())
        return ExpressionFault{"Unknown error.", tokens.size()};
    return std::nullopt;
}

} // namespace tracova
