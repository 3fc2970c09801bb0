#pragma once

#include "records/model_id.h"
#include "simulator/bus/cycle.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tracova::sim {

constexpr std::size_t kBusKinds = 6;

/// What the tracer knows of a model besides its file.
struct ModelEntry {
    std::string_view file;
    std::string_view name;
    std::size_t bus_kind; ///< The place on the board, 1 to 6; one model in each can be configured.
    Bus bus;
};

const ModelEntry& model_entry(ModelId id);

enum class Product : std::uint8_t {
    PlainVme,
    Vme,
    PciTracer,
    PciCarrier,
    PciMezzanine,
    PciBoard,
    CompactPciBoard
};

/// Bits of `Board::option_flags`.
namespace option {
constexpr std::uint32_t kVmeMonitor = 0x0002;
constexpr std::uint32_t kVmeBase = 0x0008;
constexpr std::uint32_t kVmeExerciser = 0x0010;
constexpr std::uint32_t kVmeMemoryExerciser = 0x0020;
constexpr std::uint32_t kVmeTiming = 0x0040;
constexpr std::uint32_t kVmeStimuli = 0x0080;
constexpr std::uint32_t kVmeTimingMonitor = 0x0100;
constexpr std::uint32_t kVme64Monitor = 0x0200;
constexpr std::uint32_t kQmexBothBuses = 0x0400;
constexpr std::uint32_t kQmexMainBus = 0x0800;
constexpr std::uint32_t kPciMonitor = 0x1000;
constexpr std::uint32_t kPciTimingMonitor = 0x2000;
constexpr std::uint32_t kPciTiming = 0x4000;
constexpr std::uint32_t kPciFastTimingMonitor = 0x8000;
constexpr std::uint32_t kPciFastTiming = 0x10000;
constexpr std::uint32_t kPciBoardMonitor = 0x20000;
constexpr std::uint32_t kPciBoardTimingMonitor = 0x40000;
constexpr std::uint32_t kPciBoardTiming = 0x80000;
constexpr std::uint32_t kPciExerciser = 0x80000000;
} // namespace option

/// An analyzer as it comes out of its box. A test may change any of it before connecting.
struct Board {
    std::string name;
    std::string description;
    Product product = Product::Vme;
    std::uint32_t option_flags = 0;
    std::vector<ModelId> models =
        {}; ///< The first of each bus kind is configured; the very first is current.
    std::uint8_t tracer_id = 0;
    std::uint16_t option_value = 0;
    char pcb_revision = 'B';
    std::uint8_t eco_level = 4;
    std::uint32_t clock_hz = 33'333'333; ///< Of the PCI bus.
    std::uint32_t serial_number = 104'217;
    std::uint32_t interface_level = 68;
    std::string firmware_version = "5.40";
    std::string boot_version = "2.10";
    std::string flash_type = "28F020";
};

std::span<const Board> all_boards();

/// Null when no board has that name.
const Board* find_board(std::string_view name);

inline bool is_pci(const Board& board)
{
    return board.product >= Product::PciTracer;
}

/// The name by which the board introduces itself.
std::string_view product_name(const Board& board);

} // namespace tracova::sim
