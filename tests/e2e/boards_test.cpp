/*
 * Runs the program against each simulated board: one with models must trace with its default
 * setup, one without must show a violation instead.
 */
#include "rig/app.h"

#include <gmock/gmock.h>

namespace tracova {

namespace sim {
// GoogleTest finds this by the argument's namespace, so it must stay in sim.
void PrintTo(const Board& board, std::ostream* out)
{
    *out << board.name;
}
} // namespace sim

namespace {

class EveryBoard : public testing::TestWithParam<sim::Board> {};

TEST_P(EveryBoard, ComesOnLineAndShowsATraceOfItsDefaultSetup)
{
    const sim::Board& board = GetParam();
    App app(Launch{.board = board.name, .start = false});
    app.launch();
    app.press("Esc");
    if (board.models.empty()) {
        app.wait_for_window("Violation");
    } else {
        app.wait_for_window(std::string(sim::model_entry(board.models.front()).name));
        app.press("F5");
        app.wait_for_window("Trace on Tracer");
    }
    app.picture("board-" + board.name);
    app.exit();
}

std::string test_name(const testing::TestParamInfo<sim::Board>& info)
{
    std::string name = info.param.name;
    // GoogleTest allows only letters, digits and underscores in these names.
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(, EveryBoard, testing::ValuesIn(sim::all_boards().begin(), sim::all_boards().end()),
                         test_name);

} // namespace
} // namespace tracova
