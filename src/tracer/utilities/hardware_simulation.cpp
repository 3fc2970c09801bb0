/*
 * Asks which tracer and option board to simulate, and names the option board in use. Each family
 * has a table of boards in the order of its menu, so position and table index differ by 1. The
 * product's radio button decides the family, and the board menu is exchanged to match while the
 * dialog runs. The choice becomes a result only after Ok.
 */
#include "tracer/utilities/hardware_simulation.h"

#include "platform/toolkit/menus.h"
#include "shell/dialogs/controls.h"
#include "shell/dialogs/dialog.h"

#include <algorithm>

namespace tracova {
namespace {

using namespace piggy;

constexpr DialogId kSimulationDialog{2060};
constexpr MenuId kP2Menu{2080};
enum Item { PciBoard = 2, PciTracer, VmeTracer, PlainVmeTracer, P2Label, P2Bus, Board = 10, Ok = 12 };

/// A family of tracers with the option boards that its menu lists.
struct Family {
    MenuId menu;
    std::span<const PiggybackOptions> boards;
    // Added to the result for whichever board of the family is chosen; the table entries leave it
    // out.
    PiggybackFlags always = 0;
};

// The order has to match the menu. Some neighbours share their flags and differ only in value; a
// search by flags finds the first, so `kVmeTiming200` gives position 7 with either value.
constexpr std::array<PiggybackOptions, 12> kVmeBoards{{
    {0},
    {kVmeBasicMonitor},
    {kVmeMonitor},
    {kVmeTimingMonitor},
    {kExerciserA},
    {kExerciserB},
    {kVmeTiming200, 0},
    {kVmeTiming200, 1},
    {kStimuli, 0},
    {kStimuli, 1},
    {kQmexB},
    {kQmexA},
}};
constexpr std::array<PiggybackOptions, 4> kPciTracerBoards{
    {{0}, {kPciMonitor}, {kPciTimingMonitor}, {kPciTiming}}};
constexpr std::array<PiggybackOptions, 4> kPciBoardBoards{
    {{0}, {kPci620BMonitor}, {kPci620BTimingMonitor}, {kPci620BTiming}}};

constexpr Family kVmeFamily{MenuId{2075}, kVmeBoards, kVmeTracer};
constexpr Family kPciTracerFamily{MenuId{2087}, kPciTracerBoards};
constexpr Family kPciBoardFamily{MenuId{2089}, kPciBoardBoards};

/// The position of a board in its family's menu, or 0.
int piggy_to_menu(PiggybackFlags flags)
{
    flags &= kAnyBoard;
    // The first revision of the fast timing board has no entries of its own.
    if (flags == kPci620ATimingMonitor)
        flags = kPci620BTimingMonitor;
    else if (flags == kPci620ATiming)
        flags = kPci620BTiming;
    // The result is a position without its family, so the caller has to pair it with the right
    // menu. Flags of 0 match the first entry and give 1; flags that no table has give 0, which
    // `hwsim_validation()` turns into the first entry.
    for (const Family& family : {kVmeFamily, kPciTracerFamily, kPciBoardFamily}) {
        const auto board = std::ranges::find(family.boards, flags, &PiggybackOptions::flags);
        if (board != family.boards.end())
            return static_cast<int>(board - family.boards.begin()) + 1;
    }
    return 0;
}

// Two products share the PCI tracer's button, so the way back through `chosen_product()` gives
// `Krn` for `Krnm` too.
Item item_of(MainProduct product)
{
    switch (product) {
    case MainProduct::None: return VmeTracer;
    case MainProduct::Zqf: return PlainVmeTracer;
    case MainProduct::Krn:
    case MainProduct::Krnm: return PciTracer;
    default: return PciBoard;
    }
}

MainProduct chosen_product(const Window& dialog)
{
    // `None` is not asked for: it is what remains when none of these buttons is checked, and its
    // own button is `VmeTracer`.
    for (const MainProduct product : {MainProduct::Krn752, MainProduct::Krn, MainProduct::Zqf})
        if (DLG_IsChecked(dialog, item_of(product)))
            return product;
    return MainProduct::None;
}

const Family& chosen_family(const Window& dialog)
{
    if (DLG_IsChecked(dialog, PciBoard))
        return kPciBoardFamily;
    return DLG_IsChecked(dialog, PciTracer) ? kPciTracerFamily : kVmeFamily;
}

/// Offers the boards of the chosen product, with the one at `position` or else none.
void hwsim_validation(Window& dialog, int position)
{
    // The position is tested against the family that is now chosen: 9 is valid among the twelve
    // VME boards but becomes 1 in a PCI family with four.
    const Family& family = chosen_family(dialog);
    DLG_SetMenu(dialog, Board, family.menu);
    set_combo_value(dialog, family.menu, Board,
                    position >= 1 && position <= std::ssize(family.boards) ? position : 1);
    // This compares addresses, so `chosen_family()` has to return one of the constants by
    // reference; a copy would never match.
    for (const Item item : {P2Label, P2Bus})
        DLG_SetEnabled(dialog, item, &family == &kVmeFamily);
}

int chosen_board(const Window& dialog)
{
    return get_combo_value(dialog, chosen_family(dialog).menu, Board);
}

} // namespace

std::optional<SimulatedHardware> piggybackdlog_create()
{
    Dialog dialog(kSimulationDialog);
    // The button has to be checked before `hwsim_validation()` is called, which reads the family
    // from it.
    DLG_SetChecked(dialog, item_of(get_mainproduct()));
    DLG_SetVisible(dialog, PlainVmeTracer, isZQF());
    set_combo_value(dialog, kP2Menu, P2Bus, get_simp2());
    hwsim_validation(dialog, piggy_to_menu(get_piggy().flags));
    if (dialog.run([&](int) { hwsim_validation(dialog, chosen_board(dialog)); }) != Ok)
        return std::nullopt;

    const Family& family = chosen_family(dialog);
    // Position 1 is table entry 0, the entry without a board.
    const PiggybackOptions board = family.boards[chosen_board(dialog) - 1];
    return SimulatedHardware{chosen_product(dialog),
                             get_combo_value(dialog, kP2Menu, P2Bus),
                             {board.flags | family.always, board.value}};
}

void hwsimmenu_itemproc(const MenuCall& call)
{
    // One procedure serves the P2 menu and the families' board menus, so whatever is not the P2
    // menu belongs to the board field.
    if (call.window && !call.opening())
        set_combo_value(*call.window, call.menu, call.menu == kP2Menu ? P2Bus : Board, call.item);
}

std::string option_board_name()
{
    // The family comes from the tracer in use, because the position found from the flags does not
    // tell which menu it belongs to.
    const Family& family = is_pci_board() ? kPciBoardFamily : isKRNAll() ? kPciTracerFamily : kVmeFamily;
    return skip_shortcut(MENU_GetItem(family.menu, piggy_to_menu(get_piggy().flags)).text);
}

} // namespace tracova
