#pragma once

// The bytes of a setup file; docs/formats/setup-file.md describes them.

#include "records/bytes.h"
#include "records/model_record.h"
#include "records/result.h"
#include "records/setup_record.h"

#include <functional>
#include <memory>

namespace tracova {

inline constexpr std::string_view kSetupMagic = "Tracova SETUP V";

/// Gives the description of a model, or null.
using ModelSource = std::function<std::shared_ptr<ModelRecord>(ModelId)>;

struct StoredSetup {
    std::shared_ptr<ModelRecord> model;
    SetupRecord setup;
};

/// Older files give the PCI clock period in nanoseconds, and no real one is below 1000 picoseconds.
constexpr std::uint16_t clock_period_in_picoseconds(std::uint16_t stored)
{
    return stored < 1000 ? static_cast<std::uint16_t>(stored * 1000) : stored;
}

/// A setup in the current version; `BadArgument` when it refers to an event that is not in its list.
Result<Bytes> encode_setup(const SetupRecord& setup, const ModelRecord& model);

/// The setup in a file of version 1.3 to 1.5.
Result<StoredSetup> decode_setup(ByteView bytes, const ModelSource& models);

} // namespace tracova
