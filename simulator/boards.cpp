/*
 * Describes the bus models and the boards that the simulator can play, and looks them up. A board
 * lists its models by ModelId, and model_entry() turns such an id into a row of the model table,
 * whose bus kind decides elsewhere which targets exclude each other. The boards are built once, on
 * first use, and kept until the program ends, so the spans and pointers given out here stay valid.
 */
#include "simulator/boards.h"

#include <algorithm>
#include <array>

namespace tracova::sim {

namespace {

// A row's position is its model number, so a row put in the middle would shift the numbers of
// those after it; VXI, for one, must stay at index 14. The first column is no key, as "vme", "vsb"
// and "scsi" each occur twice. The third is the bus kind, which counts from 1: SCSI P2 has kind 1
// and so competes with VME, while plain SCSI has kind 2.
constexpr std::array<ModelEntry, kModelCount> kModels{{
    {"dummy", "?", 1, Bus::Vme},           {"vme", "VME", 1, Bus::Vme},
    {"vsb", "VSB", 2, Bus::Vsb},           {"scsi", "SCSI", 2, Bus::Scsi},
    {"vsb", "VSB P2", 2, Bus::Vsb},        {"scsi", "SCSI P2", 1, Bus::Scsi},
    {"udef", "user defined", 2, Bus::Vme}, {"fbusph", "futurebus+ ph", 1, Bus::Futurebus},
    {"wqnvmeno", "WQN_VME", 5, Bus::Vme},  {"wqnvme", "WQN_VME", 5, Bus::Vme},
    {"wqnscsi", "WQN_SCSI", 5, Bus::Scsi}, {"wqnfbus", "futurebus+", 5, Bus::Futurebus},
    {"vme", "SWQN_VME", 6, Bus::Vme},      {"swqnfbus", "futurebus+", 6, Bus::Futurebus},
    {"vxi", "VXI", 2, Bus::Vme},           {"fbusdm", "futurebus+ dm", 1, Bus::Futurebus},
    {"wqnvsb", "WQN_VSB", 5, Bus::Vsb},    {"wqnqzm", "N310_VME", 5, Bus::Vme},
    {"qvme", "QVME", 3, Bus::Vme},         {"qvsb", "QVSB", 4, Bus::Vsb},
    {"qscsi", "QSCSI", 4, Bus::Scsi},      {"qvxi", "QVXI", 4, Bus::Vme},
    {"pci", "PCI", 1, Bus::Pci},           {"wqnpci", "WQN_PCI", 5, Bus::Pci},
    {"pci620A", "N620_PCI", 5, Bus::Pci},  {"pci752", "PCI", 1, Bus::Pci},
    {"pci620B", "N620_PCI", 5, Bus::Pci},
}};

// Fields are given by position, and those left out at the end keep their defaults in Board. To set
// a late one, the ones before it must be spelled out: "pci-66" gives 1, 1, 'B' and 4 to reach its
// 66'666'666. Options are combined with |, and 0 means none. Names must differ, since find_board()
// returns the first match. The list of models may be empty, as for "vme-monitor-only".
std::vector<Board> make_boards()
{
    using namespace option;
    using enum ModelId;
    // clang-format off
    return {
        {"vme", "VMEbus analyzer",
         Product::Vme, kVmeBase, {Vme}},
        {"vme-p2", "with a P2 analyzer for VSB, SCSI, VXI or free use; eight events",
         Product::PlainVme, kVmeBase, {Vme, Vsb, Scsi, VsbP2, UserDefined, Vxi}},
        {"vme-timing", "with a P2 analyzer and a 200 MHz timing board",
         Product::Vme, kVmeBase | kVmeTiming, {Vme, Vsb, Scsi, Vxi, WqnVme, WqnVmeNo, WqnScsi, WqnVsb}},
        {"vme-qmex", "with QMEX analyzers for both buses",
         Product::Vme, kVmeBase | kQmexBothBuses, {Vme, Vsb, Scsi, Vxi, QVme, QVsb, QScsi, QVxi}},
        {"vme-qmex-main", "with a QMEX analyzer for the main bus",
         Product::PlainVme, kVmeBase | kQmexMainBus, {Vme, QVme}},
        {"vme-monitor", "with the violation monitor",
         Product::Vme, kVmeBase | kVmeMonitor, {Vme}},
        {"vme-monitor64", "with the VME64 violation monitor",
         Product::Vme, kVmeBase | kVme64Monitor, {Vme}},
        {"vme-timing-monitor", "with the timing and violation board",
         Product::Vme, kVmeBase | kVmeTimingMonitor, {Vme, N310Vme}},
        {"vme-monitor-only", "a violation monitor without any analyzer",
         Product::Vme, kVmeBase | kVmeMonitor, {}},
        {"vme-exerciser", "with the exerciser",
         Product::Vme, kVmeBase | kVmeExerciser, {Vme}},
        {"vme-memory-exerciser", "with the exerciser that has slave memory",
         Product::Vme, kVmeBase | kVmeMemoryExerciser, {Vme}},
        {"vme-stimuli", "with the timing board that drives stimuli",
         Product::Vme, kVmeBase | kVmeStimuli, {Vme, WqnVme}},
        {"vme-state", "state sampling only, no statistics",
         Product::Vme, kVmeBase, {Vme, SwqnVme, Dummy}, 10},
        {"scsi", "SCSI analyzer on the main connector",
         Product::PlainVme, kVmeBase, {ScsiP2}},
        {"futurebus", "Futurebus+ analyzer with both timing boards",
         Product::PlainVme, 0, {FbusPh, FbusDm, WqnFbus, SwqnFbus}},
        {"pci", "PCI board with its exerciser",
         Product::PciBoard, kPciExerciser, {Pci752}},
        {"pci-66", "on a 66 MHz bus, without exerciser",
         Product::PciBoard, 0, {Pci752}, 1, 1, 'B', 4, 66'666'666},
        {"pci-lite", "32 bits and clock sampling only",
         Product::PciBoard, kPciExerciser, {Pci752}, 22},
        {"pci-monitor", "with the violation monitor",
         Product::PciBoard, kPciExerciser | kPciBoardMonitor, {Pci752}},
        {"pci-timing", "with the timing board",
         Product::PciBoard, kPciExerciser | kPciBoardTiming, {Pci752, Pci620B}},
        {"pci-timing-monitor", "with the timing and violation board",
         Product::PciBoard, kPciExerciser | kPciBoardTimingMonitor, {Pci752, Pci620B}},
        {"pci-compact", "CompactPCI board with the timing and violation board",
         Product::CompactPciBoard, kPciExerciser | kPciBoardTimingMonitor, {Pci752, Pci620B}},
        {"pci-tracer", "33 MHz PCI tracer",
         Product::PciTracer, 0, {Pci}},
        {"pci-tracer-early", "of the first series, 32 bits and clock sampling only",
         Product::PciTracer, 0, {Pci}, 6, 0, 'A', 0},
        {"pci-tracer-monitor", "with the violation monitor",
         Product::PciTracer, kPciMonitor, {Pci}},
        {"pci-tracer-timing", "with the 200 MHz timing board",
         Product::PciTracer, kPciTiming, {Pci, WqnPci}},
        {"pci-tracer-timing-monitor", "with the 200 MHz timing and violation board",
         Product::PciTracer, kPciTimingMonitor, {Pci, WqnPci}},
        {"pci-mezzanine", "PMC tracer with the 400 MHz timing and violation board",
         Product::PciMezzanine, kPciFastTimingMonitor, {Pci, Pci620A}},
        {"pci-carrier", "400 MHz timing board on a carrier of its own",
         Product::PciCarrier, kPciFastTiming, {Pci620A}},
    };
    // clang-format on
}

} // namespace

// A number past the table makes at() throw. The reference is to a constant of the program and can
// be kept.
const ModelEntry& model_entry(ModelId id)
{
    return kModels.at(model_number(id));
}

std::span<const Board> all_boards()
{
    // Built by the first call and shared by later ones; nothing may be added afterwards, as a
    // reallocation would leave earlier pointers dangling.
    static const std::vector<Board> boards = make_boards();
    return boards;
}

const Board* find_board(std::string_view name)
{
    const auto boards = all_boards();
    // The whole name must match, in the same case: "vme" does not find "vme-p2". The pointer
    // returned below leads into the static vector and outlives the local span.
    const auto found = std::ranges::find(boards, name, &Board::name);
    return found == boards.end() ? nullptr : &*found;
}

std::string_view product_name(const Board& board)
{
    // The names stand in the order of the Product enumerators, so a new product needs its name at
    // the same position; one past the seventh makes at() throw. The array is local, but the views
    // refer to string literals and stay valid after the return.
    constexpr std::array<std::string_view, 7> kNames{"VMEbus tracer",   "VMEbus tracer C", "PCI tracer",
                                                     "PCI carrier",     "PMC tracer",      "PCI board",
                                                     "CompactPCI board"};
    return kNames.at(static_cast<std::size_t>(board.product));
}

} // namespace tracova::sim
