/*
 * Holds the rules of the PCI monitors and builds the six tables that fitted_rules chooses from.
 * Rules are kept in groups, and each table joins the groups that apply to its board, in the order
 * in which they appear on the screen. A change to a shared group therefore reaches each table that
 * lists it. The groups are constant data, while the tables are vectors built by join_rules at
 * program start, so initialisers of globals in other source files must not rely on them.
 */
#include "monitors/violations/rules.h"

#include <array>

namespace tracova {
namespace {

// explanation_of joins the two texts of a rule with nothing between them, so this first half ends
// with a space of its own.
constexpr std::string_view kCommandSetup =
    "C/BE[3::0]# - Unstable according to 33.33MHz setup timing requirements (7ns) on rising edge of CLK. ";
// Used in both places: as the second text in kSetupTimeRules and as the first in kSettlingRules.
// The space at the end is needed for the latter, where kCommandLate follows directly.
constexpr std::string_view kCommandStable =
    "Command must be stable in address phase, and Byte Enables must be stable on the clock following the "
    "address phase, or the clock following each completed data phase, and remain valid every clock during "
    "the entire data phase regardless of wait states. ";
constexpr std::string_view kCommandLate =
    "C/BE[3::0]# failed to become stable within 12ns/24ns after rising edge of CLK, thereby potentially "
    "violating the 3ns/7ns setup time if used in a 66MHz/33MHz system.";
// Follows a bare signal name, which is why it begins with a space and a dash: "AD[07::00]" is
// continued to "AD[07::00] - Unstable according to". One text thus serves the four byte lanes.
constexpr std::string_view kAddressSetup =
    " - Unstable according to 33.33MHz setup timing requirements (7ns) on rising edge of CLK. Address must "
    "be stable in address phase, and Data must be stable when TRDY# is asserted on read and IRDY# is "
    "asserted on write, and when IRDY# is asserted in Special cycle command.";
// Takes the place of kAddressSetup in the second kind's rules and begins in the same way, as it
// too follows only the name of the byte lane.
constexpr std::string_view kAddressLate =
    " - Address must be stable in address phase, and Data must be stable when TRDY# is asserted on read and "
    "IRDY# is asserted on write, and when IRDY# is asserted in Special cycle command. AD failed to become "
    "stable within 12ns/24ns after rising edge of CLK, thereby potentially violating the 3ns/7ns setup time "
    "if used in a 66MHz/33MHz system.";
constexpr std::string_view kParitySetup = "PAR# - Parity signal unstable according to 33.33MHz setup timing "
                                          "requirements (7ns) on rising edge of CLK. ";
// Shared like kCommandStable: it closes the explanation in kSetupTimeRules and opens it in
// kSettlingRules.
constexpr std::string_view kParityStable =
    "PAR must be stable the clock following the valid time of AD[31::00].";
constexpr std::string_view kParityLate =
    "PAR# failed to become stable within 12ns/24ns after rising edge of CLK, thereby potentially violating "
    "the 3ns/7ns setup time if used in a 66MHz/33MHz system.";
// Completes a sentence begun by the rule's first text, hence the leading space and the small
// letter. It serves the master, target and miscellaneous signals, so it must not name any of them.
constexpr std::string_view kControlSetup =
    " unstable according to 33.33MHz setup timing requirements (7ns) on all rising edges of CLK.";
// The same kind of sentence ending as kControlSetup, for the boards that measure from the clock
// edge to the settled signal.
constexpr std::string_view kControlLate =
    " failed to become stable within 12ns/24ns after rising edge of CLK, thereby potentially violating the "
    "3ns/7ns setup time if used in a 66MHz/33MHz system.";
// Closes the explanation of both abort notices. The notice for RST# words this itself, so a change
// here does not reach it.
constexpr std::string_view kNotAViolation =
    "This is not a violation, but trigger output will be generated to detect such cycles.";

// The first kind of board checks setup times, the second kind how soon a signal settles.
constexpr auto kSetupTimeRules = std::to_array<ViolationText>({
    {0, 0, "C/BE[3::0]   Unstable", kCommandSetup, kCommandStable, "C/BE[3::0]# unstable"},
    {1, 1, "AD[07::00]   Unstable", "AD[07::00]", kAddressSetup, "AD[31::0] unstable"},
    {2, 1, "AD[15::08]   Unstable", "AD[15::08]", kAddressSetup, "AD[31::0] unstable"},
    {3, 1, "AD[23::16]   Unstable", "AD[23::16]", kAddressSetup, "AD[31::0] unstable"},
    {4, 1, "AD[31::24]   Unstable", "AD[31::24]", kAddressSetup, "AD[31::0] unstable"},
    {5, 5, "PAR          Unstable", kParitySetup, kParityStable, "PAR unstable"},
    {6, 6, "Master Ctrl  Unstable", "PCI Master control signals (FRAME#, IRDY# or LOCK#)", kControlSetup,
     "Master Ctrl unstable"},
    {7, 7, "Target Ctrl  Unstable", "PCI Target control signals (DEVSEL#, TRDY# or STOP#)", kControlSetup,
     "Target Ctrl unstable"},
    {13, 13, "Misc Signals Unstable", "Miscellaneous signals (PERR#, SDONE or SBO#)", kControlSetup,
     "Misc. signals unstable"},
});

// Has the same nine rules as kSetupTimeRules, with the same numbers, labels and closing texts in
// the same order; only the explanations differ. The four AD rows differ in their first number, 1
// to 4, but share the second, 1, and the closing text for the whole of AD[31::0]. Labels are
// padded with spaces so that "Unstable" lines up in the fixed-pitch font, which a change of
// wording has to preserve.
constexpr auto kSettlingRules = std::to_array<ViolationText>({
    {0, 0, "C/BE[3::0]   Unstable", kCommandStable, kCommandLate, "C/BE[3::0]# unstable"},
    {1, 1, "AD[07::00]   Unstable", "AD[07::00]", kAddressLate, "AD[31::0] unstable"},
    {2, 1, "AD[15::08]   Unstable", "AD[15::08]", kAddressLate, "AD[31::0] unstable"},
    {3, 1, "AD[23::16]   Unstable", "AD[23::16]", kAddressLate, "AD[31::0] unstable"},
    {4, 1, "AD[31::24]   Unstable", "AD[31::24]", kAddressLate, "AD[31::0] unstable"},
    {5, 5, "PAR          Unstable", kParityStable, kParityLate, "PAR unstable"},
    {6, 6, "Master Ctrl  Unstable", "PCI Master control signals (FRAME#, IRDY# or LOCK#)", kControlLate,
     "Master Ctrl unstable"},
    {7, 7, "Target Ctrl  Unstable", "PCI Target control signals (DEVSEL#, TRDY# or STOP#)", kControlLate,
     "Target Ctrl unstable"},
    {13, 13, "Misc Signals Unstable", "Miscellaneous signals (PERR#, SDONE or SBO#)", kControlLate,
     "Misc. signals unstable"},
});

// Goes into all six tables. The rows are in screen order and not sorted by number: they begin with
// 28, 29 and 24. Moving a row moves its rule in the window, but its numbers must move with it. The
// two numbers are mostly alike, but "First LOCK Not Read" has 38 and 2, so neither can be derived
// from the other. Labels have to fit a cell of 25 characters that also holds the lamp.
constexpr auto kProtocolRules = std::to_array<ViolationText>({
    {28, 28, "Ill FRAME Reassertion",
     "Once FRAME# is deasserted it cannot be reasserted during the same transaction.", "",
     "Illegal FRAME# re-assertion"},
    {29, 29, "Ill FRAME or IRDY Chg",
     "Once the master has asserted IRDY# it cannot change FRAME# or withdraw IRDY# until ",
     "the current data phase completes.", "Illegal FRAME# or IRDY# change"},
    {24, 24, "FRAME Off Before IRDY", "FRAME# deasserted before IRDY# is asserted.", "",
     "FRAME# off before IRDY#"},
    {36, 36, "FRAME Off in DAC",
     "FRAME# must remain asserted for the cycle following the Dual Address Command (DAC).", "",
     "FRAME# off in DAC"},
    {31, 31, "Ill FRAME to IRDY", "IRDY# timing violation, IRDY# must be asserted within 8 clocks of FRAME#",
     "", "Illegal FRAME# to IRDY#"},
    {9, 9, "Ill IRDY Assertion", "IRDY# must be deasserted in Turn-a-Round cycle (address phase).", "",
     "Illegal IRDY# assertion"},
    {15, 15, "Ill LOCK Assertion",
     "(1) LOCK# must be asserted the clock after the address phase and kept asserted to keep control. (2) "
     "LOCK# must be released whenever an access ends with Target-Abort or Master-Abort. ",
     "(3) Once a lock is established, the target stays locked until FRAME# and LOCK# are both sampled "
     "deasserted or it signals Target-Abort.",
     "Illegal LOCK# assertion"},
    {38, 2, "First LOCK Not Read", "The first transaction of a LOCK# operation must be a read transaction.",
     "", "First LOCK# not Read"},
    {21, 21, "Target Protocol Error",
     "(1) DEVSEL# cannot be deasserted while STOP# is asserted. (2) TRDY# active on Target-Abort. (3) TARGET "
     "must issue DEVSEL# before any other response. ",
     "STOP# asserted in command cycle. TRDY# asserted without DEVSEL#.", "Target Protocol errors"},
    {22, 22, "Ill TRDY Assertion", "TRDY# must be deasserted in Turn-a-Round cycle. ",
     "The first data phase in a read transaction requires a Turn-a-Round cycle with TRDY# deasserted.",
     "Illegal TRDY# Assertion"},
    {30, 30, "Ill Target Chg",
     "Once a target has asserted TRDY# or STOP# it cannot change DEVSEL#, TRDY# or STOP# ",
     "until the current data phase completes.", "Illegal target change"},
    {35, 35, "Ill DEVSEL Off",
     "Once a target has asserted DEVSEL# it must not be deasserted until the last data phase has completed.",
     "", "Illegal DEVSEL# off"},
    {37, 37, "Ill DEVSEL On/Off", "DEVSEL# asserted when bus is idle. ",
     "DEVSEL# deasserted before transaction completed without Target-Abort termination.",
     "Illegal DEVSEL# on/off"},
    {19, 19, "Abnormal STOP",
     "(1) STOP# fails to be deasserted the cycle immediately after FRAME# is sampled deasserted. (2) When "
     "STOP# is low, FRAME# and IRDY# cannot both be high. ",
     "(3) Once STOP# is asserted, it must remain asserted until FRAME# is deasserted.", "Abnormal STOP#"},
    {20, 20, "Ill STOP to FRAME Off",
     "When STOP# is asserted with FRAME# active, master must deassert FRAME# ",
     "as soon as it can drive IRDY#.", "Illegal STOP# to FRAME# Off"},
    {25, 25, "Ill A1, A0 & BE[3::0]", "A target must abort I/O transfers with illegal combination of A1, A0 ",
     "and corresponding Byte Enables for I/O cycle.", "Illegal A1, A0 & BE[3::0]#"},
    {26, 26, "Ill Command Response",
     "Targets must not respond to Reserved commands or the Special Cycle command.", "",
     "Illegal Command response"},
    {10, 10, "Ill A1, A0 Mem Cmds", "Memory Commands without AD[1::0] equal to 00 and 10 must disconnect. ",
     "All 2.1 compliant devices with AD[1::0] equal to 01 and 11 must terminate the data transfer after the "
     "first data transfer.",
     "Illegal A1/A0 Memory Commands"},
    {12, 12, "Ill Linear Addr Inc",
     "MEMORY WRITE & INVALIDATE command can only use the linear address incrementing mode (AD[1::0] = 00).",
     "", "Illegal Linear Address Incrementing Mode"},
    {23, 23, "Ill Config 0 Cycle", "A type 0 configuration cycle was claimed by subtractive decode. ",
     "Type 0 cycles (AD[1::0] = 00) stay on the local PCI bus, and must be claimed by a local device within "
     "slow decode timing or end with Master-Abort.",
     "Illegal Configuration 0 cycle"},
    {14, 14, "BE[3::0] Chg in Data",
     "BE[3::0] must be valid regardless of IRDY# state. Byte Enables must be valid throughout each data "
     "phase independent of the state of IRDY#. ",
     "IRDY# can be deasserted to add wait states but Byte Enables must remain valid prior to actual data "
     "transfer.",
     "BE[3::0]# change in Data"},
    {8, 8, "PERR Only on DataXfer",
     "PERR# must be reported 2 clocks after the data transfer that had the error. ",
     "It may come earlier on a write, when IRDY# is asserted while the target inserts wait states, and on a "
     "read, when TRDY# is asserted while the master inserts wait states. In both cases it must be reported "
     "again 2 clocks after the transfer.",
     "PERR# only on Data Transfer"},
});

// Only the tables of the second kind of board contain these. Their numbers are easily confused
// with others: the second numbers here, 38 and 39, are also the first numbers of "First LOCK Not
// Read" and "RST Asserted". Within each position they remain distinct, so a new rule has to be
// checked against both columns separately.
constexpr auto kParityRules = std::to_array<ViolationText>({
    {40, 38, "Data Parity Error",
     "PCI bus PAR does not correctly reflect parity of AD[31::0] and C/BE[3::0]# in the data phase.", "",
     "Data Phase Parity Error"},
    {41, 39, "Address Parity Error",
     "PCI bus PAR does not correctly reflect parity of AD[31::0] and C/BE[3::0]# in the address phase.", "",
     "Address Phase Parity Error"},
});

// The C variants allow for the longer first data phase of a host bus bridge.
constexpr auto kLatencyRule = std::to_array<ViolationText>({
    {32, 32, "Too Many Clks in Cycle", "Initial data transfer must complete in 16 clock cycles. ",
     "Each successive data transfers, and the final transfer must complete in 8 clock cycles.",
     "Too many Clocks in cycle"},
});

// Stands in for kLatencyRule in the C variants, with the same numbers and label, so a table takes
// one of the two and never both. The limit for the first data phase is the usual 16 clocks plus 16
// for a host bus bridge, 32 in all; a first phase of 20 clocks is within this rule but not within
// the other. The limit of 8 clocks for later transfers is the same in both.
constexpr auto kBridgeLatencyRule = std::to_array<ViolationText>({
    {32, 32, "Too Many Clks in Cycle",
     "Targets must complete the initial data phase of a read or write within 16 clocks from the assertion of "
     "FRAME#. Host bus bridges get 16 more (32 at most) when the access hits a modified cache line. ",
     "The PQZM reports a violation when the initial data phase is not completed within 32 clocks. Each "
     "further transfer, and the final one, must complete in 8 clocks.",
     "Too many Clocks in cycle"},
});

// The two Master-Abort rules are opposites: the first is about a master that does not give up
// although no DEVSEL# came, the second about one that aborts although DEVSEL# is asserted.
constexpr auto kTerminationRules = std::to_array<ViolationText>({
    {11, 11, "Missing Master-Abort",
     "Master must terminate cycle when DEVSEL# is not asserted on 4th clock after first FRAME#.", "",
     "Missing Master Abort"},
    {34, 34, "Ill Master-Abort", "If DEVSEL# is asserted, Master-Abort is not permissible.", "",
     "Illegal Master Abort"},
    {27, 27, "Ill Back-to-Back", "Improper Fast Back-to-Back cycle. ",
     "DEVSEL#, TRDY# or STOP# asserted in address phase.", "Illegal Back-To-Back"},
});

// Left out of the 66 MHz tables, because a 66 MHz clock has a period of about 15ns and each cycle
// would fall below the limit. At 33.33 MHz the nominal period is 30ns, which leaves 1.5ns before
// the rule is broken.
constexpr auto kClockRule = std::to_array<ViolationText>({
    {18, 18, "Clock < 28.5ns", "Minimum clock period for 33.33Mhz is 30ns. ",
     "Note: The minimum clock period must not be violated for any single clock cycle, i.e., accounting for "
     "all system jitter. ",
     "Clock < 28.5ns"},
});

// These report events that are allowed on the bus, yet they are rows like the others, so each
// takes up a cell and has an explanation. They close each table, which puts them after the real
// violations on the screen. "RST Asserted" has 39 as its first number and 3 as its second.
constexpr auto kNotices = std::to_array<ViolationText>({
    {16, 16, "Master-Abort", "Master-Abort detected. ", kNotAViolation, "Master Abort"},
    {33, 33, "Target-Abort", "Target-Abort detected. ", kNotAViolation, "Target Abort"},
    {39, 3, "RST Asserted",
     "PCI bus RST# asserted. This is not a violation, but trigger output will be generated to indicate RST# "
     "is/was active on the bus.",
     "", "RST# asserted"},
});

} // namespace

// 9 setup rules, 22 protocol rules, 1 for latency, 3 for termination, 1 for the clock and 3
// notices make 39 rows. The header declares these tables extern; without that declaration a const
// at namespace scope would be visible in this source file alone.
const RuleTable vbPQzmViolationText =
    join_rules({kSetupTimeRules, kProtocolRules, kLatencyRule, kTerminationRules, kClockRule, kNotices});
// Differs from the table above only in the explanation of "Too Many Clks in Cycle", so each rule
// keeps its row.
const RuleTable vbPQzmCViolationText = join_rules(
    {kSetupTimeRules, kProtocolRules, kBridgeLatencyRule, kTerminationRules, kClockRule, kNotices});
// The two parity rules bring this to 41 rows. They stand before the latency rule and push it from
// index 31 to 33, so a row number from one board's table does not carry over to another's.
const RuleTable vbPQzmB33ViolationText = join_rules(
    {kSettlingRules, kProtocolRules, kParityRules, kLatencyRule, kTerminationRules, kClockRule, kNotices});
const RuleTable vbPQzmC33ViolationText =
    join_rules({kSettlingRules, kProtocolRules, kParityRules, kBridgeLatencyRule, kTerminationRules,
                kClockRule, kNotices});
// Without the clock rule this has 40 rows, and the notices begin one row earlier than in the 33
// MHz tables.
const RuleTable vbPQzmB66ViolationText =
    join_rules({kSettlingRules, kProtocolRules, kParityRules, kLatencyRule, kTerminationRules, kNotices});
// Combines both differences: the bridge's longer first data phase and no clock rule. A group added
// for the second kind of board has to be added to all four of its tables, as each lists its groups
// in full.
const RuleTable vbPQzmC66ViolationText = join_rules(
    {kSettlingRules, kProtocolRules, kParityRules, kBridgeLatencyRule, kTerminationRules, kNotices});

} // namespace tracova
