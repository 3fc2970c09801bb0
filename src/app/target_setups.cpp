#include "app/target_setups.h"

#include "link/targets.h"
#include "records/trace_info.h"
#include "records/tracer_config.h"
#include "setup/window/setup_window.h"
#include "shell/documents.h"
#include "shell/frame/status_bar.h"

#include <fmt/core.h>
#include <ranges>

namespace tracova {
namespace {

constexpr int kClockField = 13;
constexpr int kClockFieldWidth = 7;
constexpr int kBusWidthFieldWidth = 2;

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
    const ClockRange& range = is_pci_board() ? kPciBoardClock : kPciTracerClock;
    if (hertz < range.lowest || hertz > range.highest)
        return std::string(hertz < range.lowest ? range.below : range.above);
    return fmt::format("{:.1f}MHz", hertz / 1e6);
}

void show_pci_bus(ModelId model)
{
    remove_status_line(kMainStatusLine, kClockField);
    remove_status_line(kMainStatusLine, kBusWidthField);
    const WindowHub* window = model_info(model).current_setup;
    if (!is_pci_model(model) || !window)
        return;
    const SetupRecord& setup = *window->trace->setup;
    init_status_line(kMainStatusLine, kClockField, kClockFieldWidth);
    show_status(kMainStatusLine, kClockField, clock_text(setup.clock_hz));
    if (is_pci_state_model(model)) {
        init_status_line(kMainStatusLine, kBusWidthField, kBusWidthFieldWidth);
        show_status(kMainStatusLine, kBusWidthField, (setup.options & kOptionBus64) != 0 ? "64" : "32");
    }
}

} // namespace

Msg seltargetsetups_create()
{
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
