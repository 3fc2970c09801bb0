#pragma once

// A benchmark is a program that measures two things side by side and prints one row for each figure.

#include "records/messages.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace tracova {

/// The seconds that one call of `work` takes.
template <typename Work>
double seconds_of(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The quickest of several runs, which is the one least disturbed by the rest of the machine.
template <typename Work>
double best_seconds_of(Work&& work, int runs = 5)
{
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run)
        best = std::min(best, seconds_of(work));
    return best;
}

/// Ends the benchmark when a step of it fails, since the time of a failure is no figure.
inline void must_succeed(Msg result)
{
    if (result != Msg::None) {
        fmt::print(stderr, "a measured step failed with message {}\n", static_cast<int>(result));
        std::exit(EXIT_FAILURE);
    }
}

enum class Limit { AtMost, AtLeast };

/// Prints a measured figure beside its limit.
inline void print_figure(std::string_view name, double value, Limit kind, double limit)
{
    const bool met = kind == Limit::AtMost ? value <= limit : value >= limit;
    fmt::print("{:<76} {:>9.3f}  {} {:<7g} {}\n", name, value, kind == Limit::AtMost ? "<=" : ">=", limit,
               met ? "ok" : "MISSED");
    std::fflush(stdout);
}

} // namespace tracova
