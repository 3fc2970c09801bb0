/*
 * Checks the sequencer program: how it is reset, its stored bytes, and the test that it is sound
 * enough to print. saved and loaded pass a program through the block format against the same
 * kEvents, since its slots refer to events of a list. A round trip must give back an equal
 * program, and truncated bytes must be refused.
 */
#include "records/seq_data_format.h"

#include <functional>

#include <gtest/gtest.h>

namespace tracova {
namespace {

constexpr std::size_t kStateBytes = 40;

const EventList kEvents = eventlist_create(3);

Bytes saved(const SeqData& seq)
{
    ByteWriter out;
    EXPECT_TRUE(save_program_block(out, seq, kEvents));
    return out.bytes;
}

std::optional<SeqData> loaded(const Bytes& bytes)
{
    ByteReader in(bytes);
    SeqData seq = default_seq_data();
    // Bytes left over count as failure too, so a block that is too long does not pass.
    return load_program_block(in, seq, kEvents) && in.at_end() ? std::optional(seq) : std::nullopt;
}

TEST(SeqData, StartingOverKeepsTheSettingsButNotMixedSampling)
{
    SeqData seq{.speed = 3, .trigger_pos = TriggerPosition::End, .sampling = kSamplingTiming};
    MakeDefaultSeq(seq, false);
    EXPECT_EQ(seq.speed, 3);
    EXPECT_EQ(seq.trigger_pos, TriggerPosition::End);
    EXPECT_EQ(seq.states[kSeqFirstState].flags, kStateTiming);
    EXPECT_EQ(seq.halt_state, kSeqNone);

    // Mixed sampling is not carried over: sampling drops to 0, timing included. init_seq_data goes
    // further and resets the speed and trigger position as well.
    seq.sampling |= kSamplingMixed;
    MakeDefaultSeq(seq, false);
    EXPECT_EQ(seq.sampling, 0);
    init_seq_data(seq);
    EXPECT_EQ(seq, default_seq_data());
}

TEST(SeqData, StoredFormOfTheDefaultProgram)
{
    SeqData seq = default_seq_data();
    seq.slots[0] = kEvents[1].id;
    const Bytes bytes = saved(seq);
    // The sum is 245 bytes, of which the last 120 are three states of 40.
    ASSERT_EQ(bytes.size(), 16 + 2 * 36 + 2 + 2 + 31 + 2 + 3 * kStateBytes);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 19),
              (Bytes{0, 0, 3, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0xAA, 0xAA}));
    EXPECT_EQ(Bytes(bytes.begin() + 85, bytes.begin() + 92), (Bytes{0xFF, 0xFF, 0x11, 1, 0, 0x8F, 0x0F}));
    EXPECT_EQ(loaded(bytes), seq);

    for (std::size_t length = 0; length < bytes.size(); ++length)
        ASSERT_FALSE(loaded(Bytes(bytes.begin(), bytes.begin() + length))) << length;

    // No event in kEvents has the id 99, so the reference cannot be stored.
    seq.slots[1] = 99;
    ByteWriter out;
    EXPECT_FALSE(save_program_block(out, seq, kEvents));
}

TEST(SeqData, SeventeenthStateIsReadAndDropped)
{
    SeqData seq = default_seq_data();
    seq.last_state = kSeqStates - 1;
    Bytes bytes = saved(seq);
    // The byte before the states holds the index of the last one. It is written before resize,
    // which may move the bytes and leave this pointer dangling.
    std::uint8_t* const last_state = &bytes[bytes.size() - kSeqStates * kStateBytes - 1];
    *last_state = kSeqStates;
    bytes.resize(bytes.size() + kStateBytes);
    EXPECT_EQ(loaded(bytes), seq);
}

TEST(SeqData, OnlyWhatPrintingReachesMustBeSound)
{
    // Nests the states: each of the four branches of state n contains state n + 1. No state
    // contains itself, yet state 1 reaches state 15 by 4^14 = 268,435,456 paths, too many to
    // print.
    const auto share_every_state = [](SeqData& seq) {
        for (int slot = 1; slot < 15; ++slot) {
            seq.states[slot] = seq.states[1];
            seq.states[slot].first_branch = 4 * slot;
            seq.states[slot].last_branch = 4 * slot + 3;
            for (std::uint8_t index = 4 * slot; index < 4 * slot + 4; ++index)
                seq.branches[index] = {std::uint8_t(index + 1), {}, 0, std::uint8_t(slot + 1)};
        }
    };
    // A plain action contains its target state, while kActionGoto only names it, so a Goto to the
    // state itself is sound. State 3 is not reached from the default program, so its bad
    // first_branch does not matter.
    const std::tuple<const char*, std::function<void(SeqData&)>, bool> cases[] = {
        {"too many branches", [](SeqData& s) { s.last_branch = kSeqBranches; }, false},
        {"too many pool bytes", [](SeqData& s) { s.last_pool = kSeqPoolBytes; }, false},
        {"negative count", [](SeqData& s) { s.last_state = -2; }, false},
        {"first branch outside", [](SeqData& s) { s.states[1].first_branch = kSeqBranches; }, false},
        {"chain misses its end", [](SeqData& s) { s.branches[0].next = kSeqNone; }, false},
        {"chain loops", [](SeqData& s) { s.branches[0].next = 0; }, false},
        {"state contains itself", [](SeqData& s) { s.branches[0].action = 1; }, false},
        {"billions of lines", share_every_state, false},
        {"condition without text", [](SeqData& s) { s.branches[0].expr = kSeqNoExpression; }, false},
        {"qualifier without end", [](SeqData& s) { s.states[1].store.expr = 2; }, false},
        {"unknown position", [](SeqData& s) { s.trigger_pos = TriggerPosition{5}; }, false},
        {"unknown unit",
         [](SeqData& s) { s.states[1].kind = kStateKindDelay, s.delay_units[0] = DelayUnit{3}; }, false},
        {"Goto itself", [](SeqData& s) { s.branches[0].action = kActionGoto | 1; }, true},
        {"unused rubbish", [](SeqData& s) { s.states[3] = {.kind = kStateKindIf, .first_branch = 200}; },
         true},
    };
    for (const auto& [name, damage, sound] : cases) {
        SeqData seq = default_seq_data();
        damage(seq);
        EXPECT_EQ(is_sound(seq), sound) << name;
    }
}

} // namespace
} // namespace tracova
