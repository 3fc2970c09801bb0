#include "grid/signal_dialog.h"

#include <gtest/gtest.h>

namespace tracova {
namespace {

TEST(OfferedSignals, DependOnTheWindowTheProgramAndTheHardware)
{
    constexpr std::uint32_t kEverywhere = kFieldInSetup | kFieldInList | kFieldWaveRow;
    ModelRecord model{.id = ModelId::Pci, .modelflag = kModelTwoListSets | kModelNoClockAdda};
    model.address = {{0}, "Addr"};
    model.data = {{1}, "Dat"};
    model.adda = {{0, 1}, "AD"};
    model.reltime = {2, 3};
    model.wave_groups = {{.names = {"bit0", "", "Start#", "Bit3"}}};
    model.fields = {{.name = "listed", .flags = kFieldInList},
                    {.name = "_Trg2#", .flags = kEverywhere | kFieldHardwareDependent},
                    {.name = "ack", .flags = kEverywhere | kFieldNotInSet1},
                    {.name = "Clk", .flags = kEverywhere | kFieldNotInSet0}};

    const std::tuple<WindowKind, std::uint8_t, const char*> cases[] = {
        {WindowKind::Setup, kTransferProgram, "ack=2 Addr=241 Dat=242 "},
        {WindowKind::Setup, kClockProgram, "Clk=3 "},
        {WindowKind::SearchPattern, kTransferProgram, "ack=2 Addr=241 Dat=242 listed=0 "},
        {WindowKind::List, kTransferProgram, "ack=2 Address   Data=245 listed=0 TimeAbs=244 TimeRel=243 "},
        {WindowKind::List, kClockProgram, "Clk=3 listed=0 TimeAbs=244 TimeRel=243 "},
        {WindowKind::Waveform, kTransferProgram, "ack=4 Address=241 bit0=0 Bit3=2 Data=242 "},
        {WindowKind::Waveform, kClockProgram, "bit0=0 Bit3=2 Clk=5 "},
        {WindowKind::Statistics, kTransferProgram, ""},
    };
    for (const auto& [kind, program, expected] : cases) {
        std::string offered;
        for (const OfferedSignal& signal : offered_signals(kind, model, {.program_select = program}))
            offered += signal.name + '=' + std::to_string(signal.code) + ' ';
        EXPECT_EQ(offered, expected);
    }
}

} // namespace
} // namespace tracova
