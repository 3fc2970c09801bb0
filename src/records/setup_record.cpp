/*
 * Builds a model's starting setup and changes the parts of a setup that must move together.
 * `default_setup` starts from the member defaults, settles clock, sampling and speed by model,
 * then fills one event list and program, or two. The clock period is held twice, as a member and
 * in the low half of `clock_word`, and the PCI paths here copy the member into the word.
 */
#include "records/setup_record.h"

#include "records/model_record.h"

#include <fmt/format.h>

#include <utility>

namespace tracova {
namespace {

constexpr std::uint16_t kShortestClockPeriod = 1000;

// Display names may hold blanks and plus signs, which no program could refer to.
std::string event_name_stem(std::string name)
{
    std::erase_if(name, [](char c) { return c == ' ' || c == '+'; });
    return name.substr(0, kMaxEventName - 1);
}

// Relies on the default program, which triggers on slot 0, and puts the first event there. With 10
// named events the list has 11; the first 8 named ones fill `counted` and the last two stay out.
void fill_program(EventList& events, SeqData& seq, StatSettings& stat, const ModelRecord& model,
                  std::uint8_t named_events)
{
    const std::string stem = event_name_stem(model.name);
    events = eventlist_create(named_events + 1);
    events[0].name = kAnyThing;
    seq.slots[0] = events[0].id;
    for (std::size_t i = 0; i < named_events; ++i) {
        EventRecord& event = events[i + 1];
        event.name = fmt::format("{}{}", stem, i);
        if (i < stat.counted.size())
            stat.counted[i] = event.id;
    }
}

void put_period_into_clock_word(SetupRecord& setup)
{
    // A word of 0x10000 with period 30000 (0x7530) becomes 0x17530.
    setup.clock_word = (setup.clock_word & 0xFFFF0000) | setup.clock_period;
}

} // namespace

SetupRecord default_setup(const ModelRecord& model, std::uint8_t named_events)
{
    SetupRecord setup;
    setup.name = "none";
    setup.max_events = named_events;
    setup.clock_period = default_clock_period(model.id);
    if (is_pci_model(model.id))
        put_period_into_clock_word(setup);
    if (is_pci_timing_model(model.id))
        setup.seq.sampling = kSamplingTiming | kSamplingTimingBoard;
    if (is_q_model(model.id))
        setup.seq.speed = setup.stat.speed = 1;

    fill_program(setup.events, setup.seq, setup.stat, model, named_events);
    if (model.modelflag & kModelTwoPrograms)
        fill_program(setup.events_other, setup.seq_other, setup.stat_other, model, named_events);
    setup.columns = model.setup_columns[kTransferProgram];
    if (model.modelflag & kModelTwoListSets)
        setup.columns_other = model.setup_columns[kClockProgram];
    return setup;
}

void take_pci_clock(SetupRecord& setup, const SetupRecord& source, ModelId model)
{
    setup.clock_period = source.clock_period;
    setup.options = source.options;
    setup.clock_word = source.clock_word;
    setup.clock_hz = source.clock_hz;
    if (is_pci_timing_model(model))
        setup.seq.sampling = source.seq.sampling;
    // Comes after both copies, so that the low half follows the period even where the source's
    // word held another.
    put_period_into_clock_word(setup);
}

// Clock, options and duration filter belong to both programs and stay put. A second call undoes
// the first.
void swap_programs(SetupRecord& setup)
{
    std::swap(setup.columns, setup.columns_other);
    std::swap(setup.events, setup.events_other);
    std::swap(setup.stat, setup.stat_other);
    std::swap(setup.seq, setup.seq_other);
    setup.program_select = setup.program_select == kTransferProgram ? kClockProgram : kTransferProgram;
}

std::uint16_t default_clock_period(ModelId model)
{
    switch (model) {
    case ModelId::Pci: return 30000;
    case ModelId::WqnPci: return 5000;
    case ModelId::Pci752: return 15000;
    case ModelId::Pci620A:
    case ModelId::Pci620B: return 2500;
    default: return 20000;
    }
}

std::uint16_t usable_clock_period(const SetupRecord& setup, ModelId model)
{
    // 999 gives the model's default and 1000 is kept; the setup itself is not changed.
    return setup.clock_period < kShortestClockPeriod ? default_clock_period(model) : setup.clock_period;
}

} // namespace tracova
