/*
 * Defines the VMEbus rules as constant rows and joins them into two rule tables. A row ties a
 * status bit and a mask bit to a short label and an explanation in one or two parts. The code in
 * status.cpp takes the bit numbers from a row to test or mask it, while the window addresses a
 * rule by its position in the table. Row order is independent of bit order, but it decides which
 * of several violated rules is found first.
 */
#include "monitors/violations/rules.h"

#include <array>

namespace tracova {
namespace {

// The leading space is needed because the text continues a subject given in the row, such as "Data
// lines D(7:0)".
constexpr std::string_view kUnstable = " change during an interval when they should be stable.";
constexpr std::string_view kBeforeGrant =
    " driven low before the bus has been properly granted to the master.";
constexpr std::string_view kBeforeRelease = " driven low before DTACK* and BERR* have gone high.";
constexpr std::string_view kInactiveTooShort =
    " inactive for an insufficient time between successive bus cycles (<30 ns).";

// Both numbers in a row are equal, but they need not follow the position: the row at index 8 uses
// bit 13. A number must stay below 48, the count of bits that has_violations scans, and must not
// occur twice in a joined table, or two rows would be violated and masked together.
constexpr auto kDataTransferRules = std::to_array<ViolationText>({
    {0, 0, "D(7:0)   Unstable", "Data lines D(7:0)", kUnstable},
    {1, 1, "D(15:8)  Unstable", "Data lines D(15:8)", kUnstable},
    {2, 2, "D(23:16) Unstable", "Data lines D(23:16)", kUnstable},
    {3, 3, "D(31:24) Unstable", "Data lines D(31:24)", kUnstable},
    {4, 4, "A(7:1)   Unstable", "Address lines A(7:1)", kUnstable},
    {5, 5, "A(15:8)  Unstable", "Address lines A(15:8)", kUnstable},
    {6, 6, "A(23:16) Unstable", "Address lines A(23:16)", kUnstable},
    {7, 7, "A(31:24) Unstable", "Address lines A(31:24)", kUnstable},
    {13, 13, "2.1 Ill. sign. comb.", "Either of the following illegal combinations occur:",
     " DS1* = high, DS0* = low, A01 = high, LWORD* = low, or DS1* = low, DS0* = high, A01 = high, LWORD* = "
     "low."},
    {14, 14, "WRITE*  Unstable", "WRITE* line is not stable (i.e. changes state) during time",
     " when DS0*, DS1* are active."},
    {15, 15, "AM(5:0) Unstable", "Address modifier lines AM(5:0), or IACK line", kUnstable},
    {17, 17, "2.35 DSx* on early", "DS0* or DS1* are", kBeforeRelease},
    {24, 24, "2.17 DSx* off early", "DS0* or DS1* are rescinded before DTACK* or BERR* are received."},
    {25, 25, "2.44 AS*  off early",
     "AS* is rescinded before the last falling edge on DTACK* or BERR* occurs."},
    {26, 26, "2.39 DSx* skew", "Excessive skew (>20ns) between the starting edges ",
     "of the first and second data strobes."},
    {28, 28, "3.7  BBSY* on <90ns", "BBSY* is active for too short a time (<90ns)."},
    {29, 29, "2.45 AS*   on <30ns", "AS* is active for too short a time (<30ns)."},
    {38, 38, "2.37 DSx*  off <30ns", "DS0* or DS1* are", kInactiveTooShort},
    {39, 39, "2.31 AS*   off <30ns", "AS* is", kInactiveTooShort},
});

// Kept apart so that a table can be built with or without it. In the shorter table bit 33 has no
// row, yet has_violations still examines it.
constexpr auto kVme64Rule = std::to_array<ViolationText>({
    {33, 33, "2.69 VME64 Addr. err.", "A02, A01, DS1*, DS0* and LWORD* are not all driven ",
     "low during the address phase of a 64-bit data cycle."},
});

// Bit 34 is only a note, but it goes through the same tests as the errors: latched and unmasked,
// it counts as a violation.
constexpr auto kInterruptAndArbitrationRules = std::to_array<ViolationText>({
    {37, 37, "IRQ(7:1)* Aborted", "An interrupt line IRQ(7:1)* is aborted before the appropriate ",
     "interrupt ack. cycle is started."},
    {16, 16, "4.45 IACKIN* on early", "IACKIN* is", kBeforeRelease},
    {30, 30, "4.41 IACKOUT* lingers", "IACKOUT* line of a master is not driven high within 30ns ",
     "after AS* is driven high. Error condition is only visible for boards which are located to the left of "
     "the VQZM."},
    {31, 31, "4.46 IACKOUT* early", "IACKOUT* line is driven low less than 40ns after the falling ",
     "edge on AS*, when the IACKIN* is low and the IACK DAISY-CHAIN DRIVER detects a falling edge on DSA."},
    {35, 35, "5V supply <4.85V", "+5 Volt power supply on the bus dipped below 4.85 volts."},
    {36, 36, "5.1 SYSRES* off<4.85V", "During power up, the SYSRESET* signal goes away before ",
     "the +5V lines go above 4.85 volts."},
    {34, 34, "Grant hidden (not err)", "NOTE: The VQZM was not able to fully detect errors related to ",
     "the bus grant daisy chain signals BG3:0*, because the VQZM was located to the right of the active "
     "master, and the daisy chain signal was BLOCKED. This is not itself an error condition."},
    {8, 8, "Multiple Grants", "More than one grant, BGx*, occurs at a time."},
    {9, 9, "BR0* Aborted", "Bus request BR0* is rescinded before BG0* occurs."},
    {10, 10, "BR1* Aborted", "Bus request BR1* is rescinded before BG1* occurs."},
    {11, 11, "BR2* Aborted", "Bus request BR2* is rescinded before BG2* occurs."},
    {12, 12, "BR3* Aborted", "Bus request BR3* is rescinded before BG3* occurs."},
    {22, 22, "2.20 AS*    before BG", "AS* is", kBeforeGrant},
    {18, 18, "2.28 IACK*  before BG", "IACK* is driven low before the bus has been ",
     "properly granted to the master."},
    {19, 19, "2.28 WRITE* before BG", "WRITE* is", kBeforeGrant},
    {20, 20, "2.28 LWORD* before BG", "LWORD* is", kBeforeGrant},
    {21, 21, "2.28 DSx*   before BG", "DS0* or DS1* are", kBeforeGrant},
    {27, 27, "3.10 BBSY*  off early", "Requester rescinds BBSY* before bus grant goes high."},
    {23, 23, "3.6  BG bef. BBSY* off", "A new bus grant is generated before BBSY* goes away."},
});

} // namespace

// 19 + 19 = 38 rules; bits 32 and 33 have no row.
const RuleTable vbVqzmViolationText = join_rules({kDataTransferRules, kInterruptAndArbitrationRules});
// The VME64 row comes in at index 19, which moves "IRQ(7:1)* Aborted" from 19 to 20. An index
// therefore holds only for the table it was taken from.
const RuleTable vbWqnQzmViolationText =
    join_rules({kDataTransferRules, kVme64Rule, kInterruptAndArbitrationRules});

} // namespace tracova
