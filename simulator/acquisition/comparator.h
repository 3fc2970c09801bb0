#pragma once

#include "records/model_record.h"
#include "simulator/acquisition/setup.h"
#include "simulator/bus/signals.h"

namespace tracova::sim {

/// An event made ready for testing samples. The planes do not say where a field ends, so ranges
/// and negations are found with the model's fields and byte maps.
struct Comparator {
    /// A field that has a range or is negated.
    struct Term {
        Signal range; ///< Has no bits for a plain pattern.
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        Sample value{};
        Sample care{};
        bool negated = false;
    };

    Sample value{};
    Sample care{};
    std::vector<Term> terms;
};

Comparator make_comparator(const ModelRecord& model, const Event& event);

bool matches(const Comparator& comparator, const Sample& sample);

/// Whether the sample equals `value` wherever `care` is set.
bool matches(const Sample& value, const Sample& care, const Sample& sample);

} // namespace tracova::sim
