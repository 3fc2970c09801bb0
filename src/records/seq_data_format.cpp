/*
 * Writes a sequencer program as a byte block and reads it back, field by field in one fixed order
 * that the save and load helpers must share. Event slots travel as positions in the event list,
 * counted from 1 with 0 for empty, and loading looks the ids up anew. Table lengths travel as last
 * indices, with -1 for an empty table. Loading fills a copy, which replaces the caller's program
 * once `is_sound` accepts it.
 */
#include "records/seq_data_format.h"

#include <algorithm>

namespace tracova {

namespace {

constexpr std::uint8_t kSpeedMask = 0x07;

void save_branch(ByteWriter& out, const SeqBranch& branch)
{
    out.u8(branch.next);
    for (const std::uint16_t word : branch.truth)
        out.le(word);
    out.le(branch.expr);
    out.u8(branch.action);
}

SeqBranch load_branch(ByteReader& in)
{
    SeqBranch branch;
    branch.next = in.u8();
    for (std::uint16_t& word : branch.truth)
        in.read_le(word);
    in.read_le(branch.expr);
    branch.action = in.u8();
    return branch;
}

void save_state(ByteWriter& out, const SeqState& state)
{
    out.u8(state.flags);
    save_branch(out, state.store);
    out.u8(state.kind);
    out.u8(state.first_branch);
    out.u8(state.last_branch);
}

SeqState load_state(ByteReader& in)
{
    // The reads happen in the written order because a braced initializer list is evaluated from
    // left to right.
    return {.flags = in.u8(),
            .store = load_branch(in),
            .kind = in.u8(),
            .first_branch = in.u8(),
            .last_branch = in.u8()};
}

bool load_settings(ByteReader& in, SeqData& seq, std::span<const EventRecord> events)
{
    for (EventId& slot : seq.slots) {
        // With 5 events, position 5 is the last one and 6 fails.
        const std::size_t position = in.u8();
        if (position > events.size())
            return false;
        slot = position == 0 ? kNoEvent : events[position - 1].id;
    }
    seq.speed = in.u8() & kSpeedMask;
    seq.trigger_pos = static_cast<TriggerPosition>(in.u8());
    seq.sampling = in.u8();
    return true;
}

bool load_tables(ByteReader& in, SeqData& seq)
{
    seq.last_branch = seq_last_index(in.u8());
    if (seq.last_branch >= kSeqBranches)
        return false;
    for (int index = 0; index <= seq.last_branch; ++index)
        seq.branches[index] = load_branch(in);

    seq.last_pool = in.le<std::int16_t>();
    // Checked before the span is formed, since its length is `last_pool` + 1: -1 gives an empty
    // span, 511 the full pool.
    if (seq.last_pool < -1 || seq.last_pool >= kSeqPoolBytes)
        return false;
    in.read(std::span(seq.pool).first(seq.last_pool + 1));

    for (std::int32_t& count : seq.counts)
        in.read_le(count);
    for (std::int32_t& delay : seq.delays)
        in.read_le(delay);
    for (DelayUnit& unit : seq.delay_units)
        unit = static_cast<DelayUnit>(in.u8());
    seq.halt_state = in.u8();

    const int last_stored = seq_last_index(in.u8());
    if (last_stored > kSeqStates)
        return false;
    // A last index of 16 stands for 17 stored states: 0 to 15 go into the table, and the
    // seventeenth is read past so that the reader ends up behind the block.
    seq.last_state = std::min(last_stored, kSeqStates - 1);
    for (int slot = 0; slot <= seq.last_state; ++slot)
        seq.states[slot] = load_state(in);
    // Some files follow a full state table with a spare state that nothing leads to.
    if (last_stored == kSeqStates)
        load_state(in);
    return in.ok();
}

} // namespace

bool save_program_block(ByteWriter& out, const SeqData& seq, std::span<const EventRecord> events)
{
    out.le(static_cast<std::int16_t>(seq.mode));
    out.le(seq.last_line);
    for (const EventId slot : seq.slots) {
        const auto event = std::ranges::find(events, slot, &EventRecord::id);
        // By now the mode, the last line and any earlier slots are in `out`, so after a failure
        // its contents are not a usable block.
        if (slot != 0 && event == events.end())
            return false;
        out.u8(slot == 0 ? 0 : static_cast<std::uint8_t>(event - events.begin() + 1));
    }
    out.u8(seq.speed);
    out.u8(static_cast<std::uint8_t>(seq.trigger_pos));
    out.u8(seq.sampling);
    // As a signed byte -1 is 0xFF, which `seq_last_index` turns back into -1.
    out.le(static_cast<std::int8_t>(seq.last_branch));
    for (int index = 0; index <= seq.last_branch; ++index)
        save_branch(out, seq.branches[index]);
    out.le(static_cast<std::int16_t>(seq.last_pool));
    out.append(std::span(seq.pool).first(seq.last_pool + 1));
    for (const std::int32_t count : seq.counts)
        out.le(count);
    for (const std::int32_t delay : seq.delays)
        out.le(delay);
    for (const DelayUnit unit : seq.delay_units)
        out.u8(static_cast<std::uint8_t>(unit));
    out.u8(seq.halt_state);
    out.le(static_cast<std::int8_t>(seq.last_state));
    for (int slot = 0; slot <= seq.last_state; ++slot)
        save_state(out, seq.states[slot]);
    return true;
}

bool load_program_block(ByteReader& in, SeqData& seq, std::span<const EventRecord> events, ProgramHead head)
{
    // Starting from a copy also keeps the mode and last line that the caller has set when `head`
    // is `AlreadyRead`.
    SeqData loaded = seq;
    if (head == ProgramHead::InBlock) {
        loaded.mode = in.le<std::int16_t>() == 0 ? SeqMode::SingleEvent : SeqMode::Program;
        in.read_le(loaded.last_line);
    }
    if (!load_settings(in, loaded, events) || !load_tables(in, loaded) || !is_sound(loaded))
        return false;
    seq = loaded;
    return true;
}

} // namespace tracova
