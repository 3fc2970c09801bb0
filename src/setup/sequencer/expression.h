#pragma once

#include "setup/sequencer/language.h"
#include "setup/sequencer/scanner.h"

#include <optional>
#include <string>

namespace tracova {

struct CompiledExpression {
    Expression tokens;
    TruthTable truth{};
};

/// Reads a condition or Store qualifier. Events that hold no slot yet take the first empty one of `slots`.
std::optional<CompiledExpression> compile_expression(Scanner& in, ExpressionUse use, EventSlots& slots,
                                                     const SeqVocabulary& vocabulary);

/// Why an expression does not compile.
struct ExpressionFault {
    std::string message;
    std::size_t position = 0; ///< The token to put the cursor on; the token count stands for the end.
};

/// What is wrong with an edited expression whose tokens refer to `slots`, if anything.
std::optional<ExpressionFault> EventExpressionCheck(const Expression& tokens, ExpressionUse use,
                                                    const EventSlots& slots, const SeqVocabulary& vocabulary);

} // namespace tracova
