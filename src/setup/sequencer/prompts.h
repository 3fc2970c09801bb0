#pragma once

// What the sequencer editor asks of the user. The view answers with menus and dialogs, tests with scripts.

#include "records/messages.h"
#include "setup/sequencer/printer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tracova {

/// What the user can do to an expression.
enum class ExpressionCommand {
    Left,
    Right,
    Home,
    End,
    Point,          ///< Move to the token that holds `ExpressionInput::character`.
    InsertOperator, ///< Insert `ExpressionInput::token`.
    InsertName,
    ChooseName,
    Delete,
    Backspace,
    Accept,
    Cancel,
};

struct ExpressionInput {
    ExpressionCommand command = ExpressionCommand::Cancel;
    ExprCode token = ExprCode::End;
    std::size_t character = 0;
};

struct SeqPrompts {
    /// A pop-up menu whose texts have "&" before their shortcut letter; nothing when it is dismissed.
    std::function<std::optional<std::size_t>(const std::vector<std::string>& texts,
                                             std::optional<std::size_t> current)>
        choose;
    /// Asks for a number; `value` comes back when the user gives none.
    std::function<std::int32_t(std::int32_t value, int max_characters)> number;
    /// A box with two buttons; true for the first.
    std::function<bool(std::string_view title, const std::string& text, std::string_view first,
                       std::string_view second)>
        confirm;
    /// A box with one button.
    std::function<void(std::string_view title, std::string_view text, std::string_view button)> inform;
    /// Shows an expression, and why the last command was refused, and waits for the next command.
    std::function<ExpressionInput(const std::string& text, TextSpan selection, Msg refusal)> expression;
};

} // namespace tracova
