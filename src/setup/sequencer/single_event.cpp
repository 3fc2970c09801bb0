/*
 * Keeps a single trigger event as the id in the sequencer's first slot and puts that trigger into
 * words. `set_trigger_event` writes the slot and `describe_single_event` reads it back, so a new
 * choice must be set before it is described.
 */
#include "setup/sequencer/single_event.h"

#include "records/model_catalogue.h"
#include "setup/sampling/sampling_text.h"

#include <fmt/core.h>

namespace tracova {

namespace {

constexpr int kPicosecondsPerMicrosecond = 1'000'000;

void trigger_on(SeqData& seq, const EventList& events, int index)
{
    // In a list of 5 events, index 5 falls back to 0.
    if (index >= std::ssize(events))
        index = 0;
    // The whole slot list is replaced, so nothing of an earlier program stays behind the trigger.
    seq.slots = {event_id_at(events, index + 1)};
    seq.last_line = static_cast<std::int16_t>(index);
}

} // namespace

void set_trigger_event(SetupRecord& setup, const ModelRecord& model, int index)
{
    trigger_on(setup.seq, setup.events, index);
    if ((model.modelflag & kModelTwoPrograms) && setup.seq_other.mode == SeqMode::SingleEvent)
        trigger_on(setup.seq_other, setup.events_other, index);
}

Result<std::string> describe_single_event(const SetupRecord& setup, const ModelRecord& model)
{
    const EventRecord* event = event_by_id(setup.events, setup.seq.slots[0]);
    const std::string position = get_trigposstring(setup);
    if (!event || position.empty())
        return Msg::MissingText;

    const std::string trigger = fmt::format("If ({}) then\n  Trigger at {} of trace", event->name, position);
    if (!lacks_sequencer(model))
        return fmt::format("Sampling in {}\nStore (ALL)\n{}", get_sampmodestring(setup, model), trigger);

    std::string text;
    // A period of 10,000 ps gives 1,000,000 / 10,000 = 100 MHz. The division drops fractions, so
    // 7,500 ps reads as 133.
    if (is_pci_timing_model(model.id))
        text = fmt::format("Sampling in {}MHz timing mode\n",
                           kPicosecondsPerMicrosecond / usable_clock_period(setup, model.id));
    // Without a duration filter there is no time to state, and the plain condition is used.
    if (model.modelflag & kModelNoDurationFilter)
        return text + trigger;
    return text + fmt::format("Trigger at {} of trace\n   when ({}) is valid for {} ns", position,
                              event->name, get_durfilterstring(setup));
}

bool lacks_sequencer(const ModelRecord& model)
{
    return model_info(model.id).bus_kind == BusKind::Timing;
}

} // namespace tracova
