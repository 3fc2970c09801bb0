/*
 * Puts the bus clock into the main status line, and for PCI state models also the bus width, read
 * from an option bit of the setup.
 */
#include "app/pci_bus_fields.h"

#include "shell/frame/status_bar.h"

namespace tracova {
namespace {

constexpr int kClockField = 13;
constexpr int kClockFieldWidth = 7;
constexpr int kBusWidthFieldWidth = 2;

} // namespace

void show_pci_bus_fields(const TraceInfo& trace, std::string_view clock)
{
    init_status_line(kMainStatusLine, kClockField, kClockFieldWidth);
    show_status(kMainStatusLine, kClockField, clock);
    if (is_pci_state_model(trace.model->id)) {
        init_status_line(kMainStatusLine, kBusWidthField, kBusWidthFieldWidth);
        show_status(kMainStatusLine, kBusWidthField, trace.setup->options & kOptionBus64 ? "64" : "32");
    }
}

void remove_pci_bus_fields()
{
    // Removes both fields whatever the model was, since there is no trace here to tell whether the
    // width was added.
    remove_status_line(kMainStatusLine, kClockField);
    remove_status_line(kMainStatusLine, kBusWidthField);
}

} // namespace tracova
