#pragma once

// Things that go wrong with a tracer and its line, chosen at random.

#include "rig/dice.h"
#include "support/simulated_tracer.h"

namespace tracova {

/// Makes something go wrong, and gives its name. It may last until `end_mischief`.
std::string_view start_mischief(SimulatedTracer& tracer, Dice& dice);

/// Mends the line. Call it once for each start.
void end_mischief(SimulatedTracer& tracer);

/// Unplugs the tracer and puts another board in its place, ready for `end_mischief` to plug in.
void exchange_board(SimulatedTracer& tracer, const sim::Board& board);

} // namespace tracova
