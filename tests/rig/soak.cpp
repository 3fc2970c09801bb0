// `tracova-soak MINUTES SEED [BOARD]`: one long random run. See scripts/soak.

#include "rig/random_run.h"

#include <cstdlib>

#include <fmt/core.h>

int main(int argc, char** argv)
{
    if (argc < 3) {
        fmt::print(stderr, "Usage: tracova-soak MINUTES SEED [BOARD]\n");
        return EXIT_FAILURE;
    }
    // The members must be named in the order of their declaration, which is why the last one here
    // reads the first argument.
    const tracova::RandomRun run{.seed = std::strtoull(argv[2], nullptr, 10),
                                 .board = argc > 3 ? argv[3] : "",
                                 .duration = std::chrono::minutes(std::atoi(argv[1]))};
    // Found without its namespace through the type of its argument.
    const tracova::RandomRunResult result = play(run);
    if (!result.failure.empty())
        fmt::print("{}\n", result.failure);
    // Printed after a pass as well as a failure, so that a run can be repeated from its seed.
    fmt::print("Seed {} {}: {} gestures, {} link faults, {} boards.\n", run.seed,
               result.failure.empty() ? "passed" : "FAILED", result.gestures, result.faults, result.boards);
    return result.failure.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
