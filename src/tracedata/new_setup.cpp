#include "tracedata/new_setup.h"

#include "link/connection.h"
#include "records/trace_info.h"
#include "records/tracer_config.h"
#include "shell/documents.h"

namespace tracova {
namespace {

// The first tracer has only half the comparators that its models describe.
constexpr std::uint8_t kModelEvents = 8;
constexpr std::uint8_t kZqfEvents = 4;

// The setup whose clock settings a new PCI setup takes, or null when no setup window has the model.
const SetupRecord* clock_source(const WindowHub& hub, ModelId model)
{
    for (Window* window : WND_List()) {
        const WindowHub* other = hub_of(window);
        if (kind_of(window) != WindowKind::Setup || other->trace->model->id != model)
            continue;
        const std::optional<SetupRecord>& own = hub.trace->setup;
        if (own && own->clock_period != 0)
            return &*own;
        if (other != &hub)
            return &*other->trace->setup;
    }
    return nullptr;
}

} // namespace

Msg new_setup(WindowHub& hub, ModelId model)
{
    std::shared_ptr<ModelRecord> record = connect_model(model);
    if (!record)
        return Msg::BadModel;
    SetupRecord setup =
        default_setup(*record, isZQF() && record->seqevents == kModelEvents ? kZqfEvents : record->seqevents);
    if (const SetupRecord* source = is_pci_model(model) ? clock_source(hub, model) : nullptr)
        take_pci_clock(setup, *source, model);
    hub.trace->model = std::move(record);
    hub.trace->setup = std::move(setup);
    return Msg::None;
}

} // namespace tracova
