/*
 * Holds the one catalogue of models that the whole program shares, built on first use and handed
 * out by reference. Callers change its entries in place, so what one of them records about a model
 * is seen by the others. Lookup by id is plain indexing, while the current target is found by its
 * flag.
 */
#include "records/model_catalogue.h"

#include <algorithm>

namespace tracova {

namespace {

// Rows must stand in the order of the `ModelId` values, because `model_info` uses the id as an
// index. Members not listed in a row take their defaults: no model loaded, all flags false.
ModelCatalogue empty_catalogue()
{
    using enum BusKind;
    return {{
        {ModelId::Dummy, "dummy", "?", Main},
        {ModelId::Vme, "vme", "VME", Main},
        {ModelId::Vsb, "vsb", "VSB", P2},
        {ModelId::Scsi, "scsi", "SCSI", P2},
        {ModelId::VsbP2, "vsb", "VSB P2", P2},
        {ModelId::ScsiP2, "scsi", "SCSI P2", Main},
        {ModelId::UserDefined, "udef", "user defined", P2},
        {ModelId::FbusPh, "fbusph", "futurebus+ ph", Main},
        {ModelId::WqnVmeNo, "wqnvmeno", "WQN_VME", Timing},
        {ModelId::WqnVme, "wqnvme", "WQN_VME", Timing},
        {ModelId::WqnScsi, "wqnscsi", "WQN_SCSI", Timing},
        {ModelId::WqnFbus, "wqnfbus", "futurebus+", Timing},
        {ModelId::SwqnVme, "vme", "SWQN_VME", SlaveTiming},
        {ModelId::SwqnFbus, "swqnfbus", "futurebus+", SlaveTiming},
        {ModelId::Vxi, "vxi", "VXI", P2},
        {ModelId::FbusDm, "fbusdm", "futurebus+ dm", Main},
        {ModelId::WqnVsb, "wqnvsb", "WQN_VSB", Timing},
        {ModelId::N310Vme, "wqnqzm", "N310_VME", Timing},
        {ModelId::QVme, "qvme", "QVME", QmexMain},
        {ModelId::QVsb, "qvsb", "QVSB", QmexP2},
        {ModelId::QScsi, "qscsi", "QSCSI", QmexP2},
        {ModelId::QVxi, "qvxi", "QVXI", QmexP2},
        {ModelId::Pci, "pci", "PCI", Main},
        {ModelId::WqnPci, "wqnpci", "WQN_PCI", Timing},
        {ModelId::Pci620A, "pci620A", "N620_PCI", Timing},
        {ModelId::Pci752, "pci752", "PCI", Main},
        {ModelId::Pci620B, "pci620B", "N620_PCI", Timing},
    }};
}

} // namespace

ModelCatalogue& get_all_models_info()
{
    static ModelCatalogue catalogue = empty_catalogue();
    return catalogue;
}

ModelInfo& model_info(ModelId id)
{
    // `at` throws `std::out_of_range` for an id beyond the table.
    return get_all_models_info().at(static_cast<std::size_t>(id));
}

ModelInfo* current_target_info()
{
    auto& catalogue = get_all_models_info();
    const auto entry = std::ranges::find_if(catalogue, &ModelInfo::current);
    return entry == catalogue.end() ? nullptr : &*entry;
}

void reset_model_catalogue()
{
    // Assigns into the same array, so references to entries stay valid while their contents start
    // afresh. The catalogue gives up its share of each loaded model; one that is also held
    // elsewhere lives on.
    get_all_models_info() = empty_catalogue();
}

} // namespace tracova
