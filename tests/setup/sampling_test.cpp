/*
 * Checks two conversions of sampling settings into text: the duration filter, rounded to what a
 * timing board can do, and the name of the sampling mode. Both run a table of cases against a
 * fresh setup record.
 */
#include "setup/sampling/duration_filter.h"
#include "setup/sampling/sampling_text.h"

#include <gtest/gtest.h>

namespace tracova {
namespace {

TEST(DurationFilter, RoundsToTheBoardsSteps)
{
    // At period 20000 the VME board has steps of 5, so 7 becomes 5 and 8 becomes 10. Its largest
    // filter is 635, or 127 steps, and 10235, or 2047 steps, when extended. Typing 2 rounds to 0,
    // and since nothing is shorter than that, the comparison turns into "> 0".
    const struct {
        ModelId model;
        std::uint16_t period, extended;
        unsigned typed;
        const char* filter;
    } cases[] = {
        {ModelId::WqnVme, 20000, 0, 7, "< 5"},
        {ModelId::WqnVme, 20000, 0, 8, "< 10"},
        {ModelId::WqnVme, 20000, 0, 999, "< 635"},
        {ModelId::WqnVme, 20000, 0, 2, "> 0"},
        {ModelId::WqnVme, 20000, kDurationExtended, 65540, "< 10235"},
        {ModelId::WqnPci, 30000, 0, 100, "< 90"},
        {ModelId::WqnPci, 30000, kDurationExtended, 99999, "< 32760"},
        {ModelId::WqnPci, 0, 0, 100, "< 100"},
        {ModelId::WqnPci, 999, 0, 100, "< 100"},
    };
    for (const auto& c : cases) {
        // The extended flag shares a field with the duration and must be there beforehand, because
        // it decides the upper limit. Setting the duration has to preserve it.
        SetupRecord setup{.duration_filter = c.extended, .duration_less = true, .clock_period = c.period};
        set_duration_filter(setup, c.model, c.typed);
        EXPECT_EQ(get_durfilterstring(setup), c.filter);
        EXPECT_EQ(setup.duration_filter & kDurationExtended, c.extended);
    }
}

TEST(SamplingText, NamesTheModeInTheModelsTerms)
{
    const struct {
        ModelId model;
        SamplingModeFlags sampling;
        std::uint8_t speed;
        const char* text;
    } cases[] = {
        {ModelId::Vme, 0x00, 0, "STATE mode"},
        {ModelId::Vme, 0x01, 0, "50 MHz Timing mode"},
        {ModelId::Vme, 0x01, 1, "(unknown) TIMING mode"},
        {ModelId::Vme, 0x21, 0, "MIXED mode"},
        {ModelId::Pci, 0x00, 0, "TRANSFER mode"},
        {ModelId::Pci752, 0x03, 0, "TRANSFER DETAILS mode"},
        {ModelId::Pci, 0x81, 0, "CLOCK mode"},
        {ModelId::Pci620A, 0x41, 0, "400MHz TIMING mode"},
    };
    for (const auto& c : cases) {
        SetupRecord setup{.clock_period = 999};
        setup.seq.sampling = c.sampling;
        setup.seq.speed = c.speed;
        // The first rate belongs to state mode, so speed 0 selects "50 MHz" and speed 1 runs past
        // the list, which gives "(unknown)".
        EXPECT_EQ(get_sampmodestring(setup, {.id = c.model, .rates = {{"State"}, {"50 MHz"}}}), c.text);
    }
}

} // namespace
} // namespace tracova
