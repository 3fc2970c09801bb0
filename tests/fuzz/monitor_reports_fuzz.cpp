// Six bytes choose the measurement and the board; the rest is a run of reports, each behind its length.

#include "monitors/statistics/bars.h"
#include "monitors/statistics/engine.h"
#include "monitors/statistics/graph_layout.h"
#include "monitors/violations/layout.h"
#include "monitors/violations/rules.h"
#include "monitors/violations/status.h"
#include "records/tracer_config.h"
#include "support/fresh_link.h"

#include <cstdlib>

namespace tracova {
namespace {

// Unlike assert, this still checks in a build that defines NDEBUG.
void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Feeds one report to the engine and then checks what would be shown: some text for the samples, a
// bounded history for each bar, and coordinates that stay near the plot.
void take_counters(StatEngine& engine, const SetupRecord& setup, ModelId model, ByteView report)
{
    const Measurement measurement = measurement_of(setup, model);
    take_stat_packet(engine, measurement, report);
    require(!samples_text(engine, measurement).empty());

    const GraphLayout layout{.plot = {0, 0, 99, 99}, .top_value = 100};
    for (const StatBar& bar : all_bars(setup, model)) {
        const StatDisplayElement& element = engine.elements.at(bar.element);
        require(element.history.size() <= kHistoryLength);
        // A value may lie far above the top value of 100, yet its coordinate must stay within 200
        // of zero, which needs a limit in y_of_value.
        for (const std::int64_t value : {element.current, element.average, element.maximum, element.minimum})
            require(std::abs(y_of_value(layout, value)) < 200);
    }
}

void take_violations(ViolationList& list, ByteView report)
{
    ByteReader in(report);
    // A report too short for the status has nothing to check.
    if (!in.read(list.status.status))
        return;
    in.read(list.status.mask);
    const RuleGrid grid = lay_out_rules(static_cast<int>(list.rules.size()), in.u8() * 4, in.u8(), {8, 16});
    // The + 1 lets End itself be chosen, so the result runs from 0 to End.
    const auto move = static_cast<RuleMove>(in.u8() % (static_cast<int>(RuleMove::End) + 1));
    // With no violated rule the move starts from rule 0. No result is fine, but a rule that is
    // returned must be a violated one.
    if (const auto rule = move_selection(list, grid, first_violated_rule(list).value_or(0), move))
        require(state_of(list.status, list.rules[*rule]) == RuleState::Violated &&
                has_violations(list.status));
}

} // namespace
} // namespace tracova

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tracova::FreshLink link;
    using namespace tracova;
    ByteReader in({data, size});
    SetupRecord setup;
    setup.stat.function = StatFunction{in.u8()};
    const ModelId model = to_model_id(in.u8()).value_or(ModelId::Vme);
    const std::uint8_t board = in.u8();
    // The remainder picks the product and the quotient, at most 31, the one option bit: 43 gives
    // product 3 and flag 1 << 5.
    tracer_config() = {.main_product = static_cast<MainProduct>(board % 8), .option_flags = 1U << board / 8};
    // Repeats the byte in the three low bytes, so 0x42 becomes 0x424242.
    setup.stat.flags = in.u8() * 0x010101U;
    setup.stat.pci_mode = in.u8();
    setup.clock_period = static_cast<std::uint16_t>(in.u8() << 8);

    StatEngine engine;
    ViolationList list{.rules = fitted_rules(), .status = {.enabled = true, .blackCockpit = true}};
    while (in.ok() && !in.at_end()) {
        const ByteView report = in.take(in.u8());
        take_counters(engine, setup, model, report);
        // Reads the same bytes a second time, now as a violation status.
        take_violations(list, report);
    }
    return 0;
}
