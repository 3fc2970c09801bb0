/*
 * Turns a setup into the bytes of a setup file and back. Both directions walk the same order:
 * identification, sample period, column lists, events, options, then the program and statistics
 * blocks. Events come before those blocks because the blocks refer to them by their place in the
 * list. Writing always produces version 1.5, while reading carries the version along and branches
 * where older files differ. A change to one direction needs its counterpart in the other.
 */
#include "tracedata/files/setup_format.h"

#include "records/seq_data_format.h"

#include <array>

namespace tracova {
namespace {

// Stands where the name of a further event would, which is how `load_events` finds the end of the
// list.
constexpr std::string_view kEndOfEvents = "!!end!!";

// Kept in ascending order, since the loaders compare versions with `>=`.
enum class SetupVersion { V13, V14, V15 };

std::optional<SetupVersion> setup_version(std::string_view text)
{
    if (text == "1.3")
        return SetupVersion::V13;
    if (text == "1.4")
        return SetupVersion::V14;
    return text == "1.5" ? std::optional(SetupVersion::V15) : std::nullopt;
}

// The order of the planes in the file. Saving and loading both loop over this array, so reordering
// it would misread existing files.
constexpr std::array kPlanes{&EventRecord::value, &EventRecord::care, &EventRecord::range,
                             &EventRecord::negate};

void save_columns(ByteWriter& out, const IndexList& own, const IndexList& defaults)
{
    // A setup without columns of its own is saved with the model's, so the file spells out a list
    // in either case. The end code is written behind the loop and thus appears once, even when the
    // list lacks it.
    for (const IndexNode& column : own.empty() ? defaults : own) {
        if (column.code == kCodeEnd)
            break;
        out.u8(column.code);
    }
    out.u8(kCodeEnd);
}

IndexList load_columns(ByteReader& in)
{
    IndexList columns;
    // The end code stays in the list as its last node. The check of `ok` stops the loop when the
    // bytes run out before an end code.
    do
        columns.push_back({in.u8()});
    while (in.ok() && columns.back().code != kCodeEnd);
    return columns;
}

void save_events(ByteWriter& out, const EventList& events, int samplewidth)
{
    for (const EventRecord& event : events) {
        out.c_string(event.name);
        out.le(event.flags);
        // Only the bytes that the model samples are stored: at a width of 12, the four planes take
        // 48 bytes. Loading needs the same width to stay in step.
        for (const auto plane : kPlanes)
            out.append(std::span(event.*plane).first(samplewidth));
    }
    out.c_string(kEndOfEvents);
}

EventList load_events(ByteReader& in, int samplewidth)
{
    EventList events;
    for (std::string name = in.c_string(); in.ok() && name != kEndOfEvents; name = in.c_string()) {
        // Ids are not stored but given anew by position, from 1 on. Events saved with the ids 7
        // and 3 come back as 1 and 2, which is why other blocks store positions and not ids.
        EventRecord event{static_cast<EventId>(events.size() + 1), name, in.le<std::uint16_t>()};
        for (const auto plane : kPlanes)
            in.read(std::span(event.*plane).first(samplewidth));
        events.push_back(std::move(event));
    }
    return events;
}

bool save_stat_block(ByteWriter& out, const StatSettings& stat, const EventList& events)
{
    for (const EventId id : stat.counted) {
        const int number = event_number(events, id);
        // A real id with the number 0 is not in the list. Saved as it is, it would come back as no
        // event, so the whole setup is refused.
        if (id != kNoEvent && number == 0)
            return false;
        out.u8(static_cast<std::uint8_t>(number));
    }
    out.u8(static_cast<std::uint8_t>(stat.function));
    out.le(stat.flags);
    out.u8(stat.speed);
    out.u8(stat.pci_mode);
    out.le(stat.sample_k);
    out.u8(stat.seconds);
    return true;
}

bool load_stat_block(ByteReader& in, StatSettings& stat, const EventList& events)
{
    for (EventId& id : stat.counted) {
        const std::uint8_t number = in.u8();
        // Numbers count from 1, so with three events 0 to 3 pass and 4 is refused.
        if (number > events.size())
            return false;
        id = event_id_at(events, number);
    }
    stat.function = static_cast<StatFunction>(in.u8());
    in.read_le(stat.flags);
    in.read_le(stat.speed);
    in.read_le(stat.pci_mode);
    in.read_le(stat.sample_k);
    return in.read_le(stat.seconds);
}

/// Early files hold the number of a choice in the clock word, later ones nanoseconds, the last picoseconds.
std::uint16_t clock_period_of(std::uint32_t clock_word)
{
    // Only the first four choices have a period; 4 to 7 give 0. The word 1 yields 33000 as a
    // choice, 33 yields 33000 as nanoseconds, and 33000 stays as it is.
    constexpr std::array<std::uint16_t, 8> kChoices{30'000, 33'000, 40'000, 50'000};
    const auto period = static_cast<std::uint16_t>(clock_word);
    return period < kChoices.size() ? kChoices[period] : clock_period_in_picoseconds(period);
}

bool load_lists(ByteReader& in, SetupRecord& setup, const ModelRecord& model)
{
    // Files of models with a single list set hold neither this byte nor the second list, and the
    // selection keeps its default.
    if (model.modelflag & kModelTwoListSets)
        in.read_le(setup.program_select);
    setup.columns = load_columns(in);
    if (model.modelflag & kModelTwoListSets)
        setup.columns_other = load_columns(in);

    const bool two_programs = (model.modelflag & kModelTwoPrograms) != 0;
    setup.events = load_events(in, model.samplewidth);
    if (two_programs)
        setup.events_other = load_events(in, model.samplewidth);
    // The selection serves as an index into the model's column sets, hence the upper limit. Each
    // program must have at least one event.
    return setup.program_select <= kClockProgram && !setup.events.empty() &&
           !(two_programs && setup.events_other.empty());
}

void load_options(ByteReader& in, SetupRecord& setup, SetupVersion version)
{
    in.read_le(setup.duration_filter);
    setup.duration_less = in.le<std::uint16_t>() != 0;
    // Version 1.3 has none of these fields, so they keep their defaults.
    if (version >= SetupVersion::V14) {
        in.read_le(setup.options);
        in.read_le(setup.latency);
        in.read_le(setup.clock_word);
        setup.clock_period = clock_period_of(setup.clock_word);
    }
}

void load_early_program_head(ByteReader& in, SeqData& seq)
{
    in.read_le(seq.last_line);
    seq.mode = in.le<std::int16_t>() == 0 ? SeqMode::SingleEvent : SeqMode::Program;
}

bool load_programs(ByteReader& in, SetupRecord& setup, bool two_programs, SetupVersion version)
{
    const ProgramHead head = version >= SetupVersion::V15 ? ProgramHead::InBlock : ProgramHead::AlreadyRead;
    // Early files hold the heads of both programs together, ahead of the event limit and the
    // blocks. Both must be read here, or the second head would be taken for the limit.
    if (head == ProgramHead::AlreadyRead) {
        load_early_program_head(in, setup.seq);
        if (two_programs)
            load_early_program_head(in, setup.seq_other);
    }
    setup.max_events = in.u8();
    // The limit is checked before any block is read, and `&&` stops at the first block that fails.
    return setup.max_events <= kSeqEventSlots && load_program_block(in, setup.seq, setup.events, head) &&
           (!two_programs || load_program_block(in, setup.seq_other, setup.events_other, head)) &&
           load_stat_block(in, setup.stat, setup.events) &&
           (!two_programs || load_stat_block(in, setup.stat_other, setup.events_other));
}

void save_lists(ByteWriter& out, const SetupRecord& setup, const ModelRecord& model)
{
    const bool two_sets = (model.modelflag & kModelTwoListSets) != 0;
    if (two_sets)
        out.u8(setup.program_select);
    save_columns(out, setup.columns, model.setup_columns[setup.program_select]);
    // The subtraction gives the other program: 0 leads to `kClockProgram`, and `kClockProgram` to
    // 0.
    if (two_sets)
        save_columns(out, setup.columns_other, model.setup_columns[kClockProgram - setup.program_select]);

    save_events(out, setup.events, model.samplewidth);
    if (model.modelflag & kModelTwoPrograms)
        save_events(out, setup.events_other, model.samplewidth);
}

} // namespace

Result<Bytes> encode_setup(const SetupRecord& setup, const ModelRecord& model)
{
    ByteWriter out;
    out.text(kSetupMagic);
    out.c_string("1.5");
    out.le<std::uint16_t>(model_number(model.id));
    out.c_string(setup.name);
    out.le(setup.sample_period.milliseconds);
    out.le(setup.sample_period.picoseconds);
    out.le(setup.sample_period.flags);
    save_lists(out, setup, model);
    out.le(setup.duration_filter);
    out.le<std::uint16_t>(setup.duration_less);
    out.le(setup.options);
    out.le(setup.latency);
    out.le(setup.clock_word);
    out.u8(setup.max_events);

    const bool two_programs = (model.modelflag & kModelTwoPrograms) != 0;
    // The second statistics block is written for every model. It comes last, so `load_programs`
    // can leave it unread when there is only one program.
    const bool complete = save_program_block(out, setup.seq, setup.events) &&
                          (!two_programs || save_program_block(out, setup.seq_other, setup.events_other)) &&
                          save_stat_block(out, setup.stat, setup.events) &&
                          save_stat_block(out, setup.stat_other, setup.events_other);
    if (!complete)
        return Msg::BadArgument;
    return std::move(out.bytes);
}

Result<StoredSetup> decode_setup(ByteView bytes, const ModelSource& models)
{
    ByteReader in(bytes);
    const bool is_setup = text_of(in.take(kSetupMagic.size())) == kSetupMagic;
    const auto version = setup_version(in.c_string());
    // An unknown version is reported only behind the right opening text. Anything else is no setup
    // file at all, and beyond the next check `version` holds a value.
    if (is_setup && in.ok() && !version)
        return Msg::SetupFileVersion;
    const auto id = to_model_id(in.le<std::uint16_t>());
    if (!is_setup || !in.ok())
        return Msg::NotSetupFile;

    StoredSetup stored{id ? models(*id) : nullptr, {}};
    if (!stored.model)
        return Msg::BadModel;
    SetupRecord& setup = stored.setup;
    setup.name = in.c_string();
    // Braces evaluate their items from left to right, so the three reads follow the order in the
    // file.
    setup.sample_period = {in.le<std::uint32_t>(), in.le<std::uint32_t>(), in.le<std::uint16_t>()};
    if (!load_lists(in, setup, *stored.model))
        return Msg::NotSetupFile;
    load_options(in, setup, *version);
    if (!load_programs(in, setup, (stored.model->modelflag & kModelTwoPrograms) != 0, *version))
        return Msg::NotSetupFile;
    return stored;
}

} // namespace tracova
