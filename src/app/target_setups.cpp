/*
 * Opens a setup window for each selected target and shows the bus fields, with the clock, of a PCI
 * one.
 */
#include "app/target_setups.h"

#include "app/pci_bus_fields.h"
#include "link/targets.h"
#include "records/trace_info.h"
#include "records/tracer_config.h"
#include "setup/window/setup_window.h"
#include "shell/documents.h"

#include <fmt/core.h>
#include <ranges>

namespace tracova {
namespace {

/// The frequencies that a tracer can measure, and what it says of others.
struct ClockRange {
    std::uint32_t lowest;
    std::uint32_t highest;
    std::string_view below;
    std::string_view above;
};

constexpr ClockRange kPciBoardClock{8'000'000, 68'000'000, "< 10MHz", ">67MHz"};
constexpr ClockRange kPciTracerClock{18'000'000, 35'000'000, "< 20MHz", ">33MHz"};

std::string clock_text(std::uint32_t hertz)
{
    // Frequencies outside the range get a fixed text: 33,333,333 Hz gives 33.3MHz with either
    // range, while 5,000,000 Hz gives the text for too low.
    const ClockRange& range = is_pci_board() ? kPciBoardClock : kPciTracerClock;
    if (hertz < range.lowest || hertz > range.highest)
        return std::string(hertz < range.lowest ? range.below : range.above);
    return fmt::format("{:.1f}MHz", hertz / 1e6);
}

void show_pci_bus(ModelId model)
{
    // Old fields go first, so at most one target's are shown, and a target without a setup window
    // or a PCI bus leaves none.
    remove_pci_bus_fields();
    const WindowHub* window = model_info(model).current_setup;
    if (is_pci_model(model) && window)
        show_pci_bus_fields(*window->trace, clock_text(window->trace->setup->clock_hz));
}

} // namespace

Msg seltargetsetups_create()
{
    // Goes backwards, so that the first selected target is handled last and remains the current
    // one, with its fields shown.
    for (const ModelId model : get_selmodelidx() | std::views::reverse) {
        if (model == kNoTarget)
            continue;
        Msg result = set_current_target(model);
        if (result == Msg::None)
            result = setupdlog_create(kCurrentSource, kRunSetupSlot, model, true);
        if (result != Msg::None)
            return result;
        show_pci_bus(model);
    }
    icons_arrange();
    return Msg::None;
}

} // namespace tracova
