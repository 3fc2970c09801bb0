/*
 * Replaces the global tracer settings for the length of a scope and names the boards that tests
 * put in their place.
 */
#pragma once

#include "records/tracer_config.h"

#include <utility>

namespace tracova {

/// Makes the connected tracer another one for the length of a scope.
class ConnectedBoard {
public:
    // std::exchange stores the new settings and hands back the old ones, so boards in nested
    // scopes are undone in reverse order.
    explicit ConnectedBoard(const TracerConfig& config) : before_(std::exchange(tracer_config(), config)) {}
    ~ConnectedBoard() { tracer_config() = before_; }
    ConnectedBoard(const ConnectedBoard&) = delete;
    ConnectedBoard& operator=(const ConnectedBoard&) = delete;

private:
    TracerConfig before_;
};

inline constexpr TracerConfig kVmeTracer{.main_product = MainProduct::Zqf, .option_flags = piggy::kVmeTracer};
inline constexpr TracerConfig kEarlyPciTracer{
    .main_product = MainProduct::Krn, .tracer_id = 0, .eco_level = 3};
inline constexpr TracerConfig kRevisedPciTracer{
    .main_product = MainProduct::Krn, .tracer_id = 0, .eco_level = 4};
inline constexpr TracerConfig kPciBoard{.main_product = MainProduct::Krn752, .tracer_id = 0};

} // namespace tracova
