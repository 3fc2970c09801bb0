#pragma once

#include <cstdint>

namespace tracova {

/// The main product code that the tracer reports.
enum class MainProduct : std::uint16_t { None, Zqf, Krn, Dqx, Krnm, Krn752, Krnc752 };

/// The option-board word: one bit for each board that is fitted.
using PiggybackFlags = std::uint32_t;

/// Bits and groups of bits of `PiggybackFlags`.
namespace piggy {
inline constexpr PiggybackFlags kVmeBasicMonitor = 0x2;
inline constexpr PiggybackFlags kVmeTracer = 0x8; ///< Not a board: set on every VMEbus tracer.
inline constexpr PiggybackFlags kExerciserA = 0x10;
inline constexpr PiggybackFlags kExerciserB = 0x20;
inline constexpr PiggybackFlags kVmeTiming200 = 0x40;
inline constexpr PiggybackFlags kStimuli = 0x80;
inline constexpr PiggybackFlags kVmeTimingMonitor = 0x100;
inline constexpr PiggybackFlags kVmeMonitor = 0x200;
inline constexpr PiggybackFlags kQmexA = 0x400;
inline constexpr PiggybackFlags kQmexB = 0x800;
inline constexpr PiggybackFlags kPciMonitor = 0x1000;
inline constexpr PiggybackFlags kPciTimingMonitor = 0x2000;
inline constexpr PiggybackFlags kPciTiming = 0x4000;
inline constexpr PiggybackFlags kPci620ATimingMonitor = 0x8000;
inline constexpr PiggybackFlags kPci620ATiming = 0x10000;
inline constexpr PiggybackFlags kPci620BMonitor = 0x20000;
inline constexpr PiggybackFlags kPci620BTimingMonitor = 0x40000;
inline constexpr PiggybackFlags kPci620BTiming = 0x80000;
/// Added to flags that are set while off line. A PCI board reports it itself for its exerciser.
inline constexpr PiggybackFlags kOffLineOrExerciser = 0x80000000;

inline constexpr PiggybackFlags kAnyVmeExerciser = kExerciserA | kExerciserB;
inline constexpr PiggybackFlags kAnyPciMonitorFirstKind = 0xB000;
inline constexpr PiggybackFlags kAnyPciMonitorSecondKind = 0x60000;
inline constexpr PiggybackFlags kAnyPciMonitor = 0x6B000;
inline constexpr PiggybackFlags kAnyMonitor = 0x6B302;
inline constexpr PiggybackFlags kAnyPci620Timing = 0xD8000;
inline constexpr PiggybackFlags kAnyPciTiming = 0xDE000;
inline constexpr PiggybackFlags kAnyPciBoard = 0xFF000;
inline constexpr PiggybackFlags kAnyBoard = 0x7FFFFFF7;
} // namespace piggy

/// What the connected tracer is. It outlives the connection, so that menus are right off line.
struct TracerConfig {
    MainProduct main_product = MainProduct::Krn752;
    int sim_p2 = 1; ///< The simulated P2 bus: an item of its menu.
    PiggybackFlags option_flags = piggy::kPci620BTimingMonitor;
    std::uint16_t option_value = 3;
    std::uint8_t tracer_id = 255;
    char pcb_revision = 'A';
    std::uint8_t eco_level = 0;
};

/// The configuration of the tracer that is, or last was, connected.
TracerConfig& tracer_config();

/// True while the tracer counts as off line.
bool check_offline();

/// Marks the tracer as off or on line. This is the link's business.
void set_offline(bool offline);

/// The main product code.
MainProduct get_mainproduct();
void set_mainproduct(MainProduct product);

/// True when the main product is the one named.
bool isZQF();
bool isKRN();
bool isDQX();
bool isKRNM();
bool isKRN752();
bool isKRNC752();

/// True for every PCI product.
bool isKRNAll();

/// True for the two PCI boards, `isKRN752` and `isKRNC752`.
bool is_pci_board();

/// The simulated P2 bus.
int get_simp2();
void set_simp2(int choice);

/// True when any of the masked option boards is fitted.
bool isPiggy(PiggybackFlags mask);

/// The option-board word with the value that is reported beside it.
struct PiggybackOptions {
    PiggybackFlags flags = 0;
    std::uint16_t value = 0;
};
PiggybackOptions get_piggy();

/// Stores the option boards, marked when off line, and renames the VME model's trigger-input rows.
void set_piggy(PiggybackFlags flags, std::uint16_t value);

/// The tracer's identification byte.
std::uint8_t get_tracerID();
void set_tracerID(std::uint8_t id);

/// True when the board is of a later PCB revision, or of this one with at least this ECO level.
bool isECO(char revision, std::uint8_t eco);

} // namespace tracova
