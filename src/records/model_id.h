#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tracova {

/// An analyzer model. The number indexes the model catalogue and is stored in files and packets.
enum class ModelId : std::uint8_t {
    Dummy = 0,
    Vme = 1,
    Vsb = 2,
    Scsi = 3,
    VsbP2 = 4,
    ScsiP2 = 5,
    UserDefined = 6,
    FbusPh = 7,
    WqnVmeNo = 8,
    WqnVme = 9,
    WqnScsi = 10,
    WqnFbus = 11,
    SwqnVme = 12,
    SwqnFbus = 13,
    Vxi = 14,
    FbusDm = 15,
    WqnVsb = 16,
    N310Vme = 17,
    QVme = 18,
    QVsb = 19,
    QScsi = 20,
    QVxi = 21,
    Pci = 22,
    WqnPci = 23,
    Pci620A = 24,
    Pci752 = 25,
    Pci620B = 26,
};

inline constexpr std::size_t kModelCount = 27;

/// The number of a model in files, packets and the catalogue.
constexpr std::uint8_t model_number(ModelId id)
{
    return static_cast<std::uint8_t>(id);
}

/// The model with this number, if there is one.
constexpr std::optional<ModelId> to_model_id(std::size_t number)
{
    return number < kModelCount ? std::optional(static_cast<ModelId>(number)) : std::nullopt;
}

/// The VMEbus state analyzers (1, 18).
constexpr bool is_vme_state_model(ModelId id)
{
    return id == ModelId::Vme || id == ModelId::QVme;
}

/// The VSB state analyzers (2, 19).
constexpr bool is_vsb_state_model(ModelId id)
{
    return id == ModelId::Vsb || id == ModelId::QVsb;
}

/// The VMEbus timing boards (8, 9, 17), which use address bit 0 for another signal.
constexpr bool is_vme_timing_model(ModelId id)
{
    return id == ModelId::WqnVmeNo || id == ModelId::WqnVme || id == ModelId::N310Vme;
}

/// The analyzers on the Q option board (18 to 21).
constexpr bool is_q_model(ModelId id)
{
    return id >= ModelId::QVme && id <= ModelId::QVxi;
}

/// Every PCI model (22 to 26).
constexpr bool is_pci_model(ModelId id)
{
    return id >= ModelId::Pci && id <= ModelId::Pci620B;
}

/// The PCI state analyzers (22, 25), which have a TRANSFER and a CLOCK program.
constexpr bool is_pci_state_model(ModelId id)
{
    return id == ModelId::Pci || id == ModelId::Pci752;
}

/// The PCI timing boards (23, 24, 26).
constexpr bool is_pci_timing_model(ModelId id)
{
    return is_pci_model(id) && !is_pci_state_model(id);
}

/// The boards that can only sample in timing mode (8, 9, 10, 16, 17, 23, 24, 26).
constexpr bool is_timing_only_model(ModelId id)
{
    return is_vme_timing_model(id) || is_pci_timing_model(id) || id == ModelId::WqnScsi ||
           id == ModelId::WqnVsb;
}

} // namespace tracova
