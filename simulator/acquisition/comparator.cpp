/*
 * Turns an event into a comparator and tests samples against it. Columns with a range or a
 * negation are moved out of a working copy into terms of their own, and what remains becomes one
 * value and care mask over the whole sample. A sample matches when the mask and all the terms
 * hold.
 */
#include "simulator/acquisition/comparator.h"

#include <algorithm>

namespace tracova::sim {

namespace {

using Bits = std::vector<int>;

constexpr int kSampleBits = kMaxLanes * 8;

// Where events say that they are about a 64-bit address or 64-bit data.
constexpr int kVmeNot64Bit = 102;
constexpr int kVmeDataPhase = 100;
constexpr int kPciMuxed = 111;
constexpr int kPci64Bit = 65;
constexpr int kPciAddressPhase = 106;

// A bit the event does not care about meets neither level, so asking for low is not the same as
// not asking for high.
bool requires_level(const Event& event, int bit, bool level)
{
    return sample_bit(event.care, bit) && sample_bit(event.value, bit) == level;
}

/// The bits of the 64-bit column, if the event has one in place of address and data.
Bits wide_column(const ModelRecord& model, const Event& event)
{
    const Bits in_sample_order = bits_of({7, 6, 5, 4, 3, 2, 1, 0});
    // The event must ask for this bit low and must fix the data phase bit, at either level. Low
    // means an address, for which the plain VME model has its own column.
    if (is_vme_state_model(model.id) && requires_level(event, kVmeNot64Bit, false) &&
        sample_bit(event.care, kVmeDataPhase)) {
        const bool address = !sample_bit(event.value, kVmeDataPhase);
        return address && model.id == ModelId::Vme ? in_sample_order : bits_of(model.adda.positions);
    }
    if (is_pci_state_model(model.id) && requires_level(event, kPciMuxed, true) &&
        requires_level(event, kPci64Bit, true)) {
        const bool data = requires_level(event, kPciAddressPhase, false);
        return data && model.id == ModelId::Pci752 ? in_sample_order : bits_of(model.adda.positions);
    }
    return {};
}

/// The columns in which a user can have typed a range or a negation, the likelier first.
std::vector<Bits> columns_of(const ModelRecord& model, const Event& event)
{
    // The order matters where columns overlap: the first one with a special bit takes its bits
    // away, and later ones find them cleared. A field with both flags is listed twice for the same
    // reason without giving two terms.
    std::vector<Bits> columns{wide_column(model, event), bits_of(model.address.positions),
                              bits_of(model.data.positions), bits_of(model.adda.positions)};
    for (const std::uint32_t wanted : {kFieldNegatable, kFieldInSetup})
        for (const FieldDef& field : model.fields)
            if (field.flags & wanted)
                columns.push_back(field.bits);
    for (Bits& bits : columns)
        std::erase_if(bits, [](int bit) { return bit >= kSampleBits; });
    return columns;
}

/// Moves a column out of `rest` into a term of its own.
Comparator::Term take_term(Event& rest, const Bits& bits)
{
    const Signal column(bits);
    Comparator::Term term{.negated = column.get(rest.negate) != 0};
    // In a range the value and care planes hold the bounds: value 0x10 and care 0x1F mean 0x10 to
    // 0x1F, not a masked comparison.
    if (column.get(rest.range) != 0) {
        term.range = column;
        term.low = column.get(rest.value);
        term.high = column.get(rest.care);
    } else {
        column.set(term.value, column.get(rest.value));
        column.set(term.care, column.get(rest.care));
    }
    // Clearing the column in all four planes keeps the remaining mask from testing it again, and
    // keeps a range's upper bound from being read as care bits.
    for (Sample* plane : {&rest.value, &rest.care, &rest.range, &rest.negate})
        column.set(*plane, 0);
    return term;
}

bool holds(const Comparator::Term& term, const Sample& sample)
{
    if (!term.range)
        return matches(term.value, term.care, sample) != term.negated;
    // Both bounds belong to the range: with 10 to 20, the value 20 holds, and fails if the term is
    // negated.
    const std::uint64_t value = term.range.get(sample);
    return (term.low <= value && value <= term.high) != term.negated;
}

} // namespace

Comparator make_comparator(const ModelRecord& model, const Event& event)
{
    // Care bit 0 is cleared below unless it lies in a range, where it is part of the upper bound.
    Event rest = event;
    // VMEbus has no address line 0.
    if (is_vme_state_model(model.id) && !sample_bit(rest.range, 0))
        set_sample_bit(rest.care, 0, false);
    Comparator comparator;
    for (const Bits& bits : columns_of(model, event)) {
        // Looks at `rest` and not at `event`, so bits already moved into a term no longer count.
        const auto special = [&](int bit) {
            return sample_bit(rest.range, bit) || sample_bit(rest.negate, bit);
        };
        if (std::ranges::any_of(bits, special))
            comparator.terms.push_back(take_term(rest, bits));
    }
    comparator.value = rest.value;
    comparator.care = rest.care;
    return comparator;
}

bool matches(const Comparator& comparator, const Sample& sample)
{
    return matches(comparator.value, comparator.care, sample) &&
           std::ranges::all_of(comparator.terms, [&](const auto& term) { return holds(term, sample); });
}

// Differences count where the care bit is set: value 0x50 with care 0xF0 matches 0x5A, since 0x0A
// & 0xF0 is 0. With no care bits set, any sample matches.
bool matches(const Sample& value, const Sample& care, const Sample& sample)
{
    unsigned difference = 0;
    for (std::size_t i = 0; i < kMaxLanes; ++i)
        difference |= (sample[i] ^ value[i]) & care[i];
    return difference == 0;
}

} // namespace tracova::sim
