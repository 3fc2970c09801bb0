/*
 * Guards a run in two ways: it compares the PCI bus clock with the limits for the model, and it
 * offers to make a setup current that is not. check_pci_clock and offer_to_make_current show their
 * dialogs themselves and return true when the run may go on, so a caller need only stop on false.
 */
#include "setup/window/run_checks.h"

#include "setup/window/current_setup.h"
#include "shell/dialogs/boxes.h"
#include "shell/messages.h"

#include <algorithm>

namespace tracova {
namespace {

/// The limits leave some tolerance around the nominal frequencies that the user is told.
struct ClockRange {
    ModelId model;
    std::uint32_t lowest_hz;
    std::uint32_t highest_hz;
    std::string_view too_slow;
    std::string_view too_fast;
};

constexpr auto kClockRanges = std::to_array<ClockRange>({
    {ModelId::Pci, 18'500'000, 35'000'000, "Cannot run.\nThe PCI bus frequency is lower that 20MHz. ",
     "Cannot run.\nThe PCI bus frequency is higher that 33.3MHz. "},
    {ModelId::Pci752, 10'000'000, 67'500'000, "Cannot run.\nThe PCI bus frequency is lower that 10MHz. ",
     "Cannot run.\nThe PCI bus frequency is higher that 66.7MHz. "},
});

} // namespace

std::optional<std::string_view> pci_clock_complaint(ModelId model, std::uint32_t clock_hz)
{
    const auto range = std::ranges::find(kClockRanges, model, &ClockRange::model);
    // Both limits are inclusive, and a model without a range passes. For Pci, 18'500'000 Hz is
    // accepted, while 18'499'999 Hz gets the too_slow text.
    if (range == kClockRanges.end() || (clock_hz >= range->lowest_hz && clock_hz <= range->highest_hz))
        return std::nullopt;
    return clock_hz > range->highest_hz ? range->too_fast : range->too_slow;
}

bool check_pci_clock(const SetupRecord& setup, ModelId model)
{
    const std::optional<std::string_view> complaint = pci_clock_complaint(model, setup.clock_hz);
    if (complaint)
        dlog_singlebutton("Warning", *complaint, "OK", BoxIcon::Warning);
    return !complaint;
}

bool offer_to_make_current(Window& window)
{
    // The setup is stored only after OK, since && stops at Cancel; a failed store is shown and
    // gives false as well.
    return dlog_duobutton("Run",
                          "The tracer can only run with the CURRENT setup\nThis is NOT the CURRENT setup\n\n"
                          "Do you want to make this setup CURRENT ?",
                          "OK", "Cancel", BoxIcon::Warning) == Answer::First &&
           !show_failure(store_current_setup(window));
}

} // namespace tracova
