#pragma once

#include "records/model_id.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tracova {

struct ModelRecord;
struct WindowHub;

/// The place of a model on the tracer. Each bus kind holds at most one target.
enum class BusKind : std::uint8_t { Main = 1, P2, QmexMain, QmexP2, Timing, SlaveTiming };

inline constexpr std::size_t kBusKindCount = 6;
inline constexpr std::array<BusKind, kBusKindCount> kAllBusKinds{
    BusKind::Main, BusKind::P2, BusKind::QmexMain, BusKind::QmexP2, BusKind::Timing, BusKind::SlaveTiming};

/// The index of a bus kind in tables that have one entry for each.
constexpr std::size_t bus_index(BusKind kind)
{
    return static_cast<std::size_t>(kind) - 1;
}

/// How many setups the tracer stores for each model.
inline constexpr std::size_t kMaxStoredSetups = 20;

/// One entry of the model catalogue.
struct ModelInfo {
    ModelId id{};
    std::string_view file_name; ///< The model file, without its extension.
    std::string_view display_name;
    BusKind bus_kind = BusKind::Main;
    std::shared_ptr<ModelRecord> model{};   ///< Null until `connect_model` has loaded it.
    std::vector<std::string> setup_names{}; ///< The setups stored on the tracer, by slot.
    bool present = false;                   ///< The connected tracer carries the model.
    bool configured = false;                ///< The model is the target of its bus kind.
    bool current = false;                   ///< The model is the tracer's current target.
    WindowHub* current_setup = nullptr;     ///< The window that shows the target's current setup.
};

using ModelCatalogue = std::array<ModelInfo, kModelCount>;

/// The catalogue, in the order of the model ids.
ModelCatalogue& get_all_models_info();

/// The entry of a model.
ModelInfo& model_info(ModelId id);

/// The entry of the tracer's current target, or null.
ModelInfo* current_target_info();

/// Puts the catalogue back as it is at start-up: nothing loaded and nothing present.
void reset_model_catalogue();

} // namespace tracova
