// Fits a model, as its file describes it, to the connected hardware.

#include "records/hw_dependent.h"
#include "records/model_file.h"
#include "records/tracer_config.h"

#include <algorithm>

namespace tracova {
namespace {

/// A trigger input that carries `field` in place of `signal` when the board that drives it is fitted.
struct SharedInput {
    // Compared with the model name as the file gives it, so the renaming has to run before a
    // display name replaces it.
    std::string_view model;
    std::string_view field;
    std::string_view signal;
};

// The pairs run both ways, so it does not matter which of the two names the file gives the wave
// signal.
constexpr std::array kSharedInputs{
    SharedInput{"VME", "Vqzm*", "QMVtrg*"},     SharedInput{"VME", "WQNtrg*", "QMP2trg*"},
    SharedInput{"VME", "QMVtrg*", "Vqzm*"},     SharedInput{"VME", "QMP2trg*", "WQNtrg*"},
    SharedInput{"QVSB", "LQMVtrg*", "ExtIn0*"}, SharedInput{"QVSB", "ExtIn0*", "LQMVtrg*"},
};

// Changes only the name of the first match; its byte position and bit stay the same. Without a
// match nothing happens.
void rename_wave_signal(ModelRecord& model, std::string_view from, std::string_view to)
{
    for (WaveGroup& group : model.wave_groups) {
        if (const auto name = std::ranges::find(group.names, from); name != group.names.end()) {
            *name = to;
            return;
        }
    }
}

/// Whether the hardware offers each waveform row, by row number.
std::vector<bool> offered_wave_rows(const ModelRecord& model, const IndexList& setup_columns,
                                    SamplingModeFlags mode)
{
    // The index must equal the row number, so rows that are not offered get an entry too. Named
    // bits count first, then the fields with a nonzero `kind`: with 13 named bits, the first bus
    // row is number 13. Unnamed bits take no number.
    std::vector<bool> offered;
    for (const WaveGroup& group : model.wave_groups) {
        for (const std::string& name : group.names) {
            if (!name.empty())
                offered.push_back(check_hw_dependent(name, setup_columns, mode, SignalUse::Display));
        }
    }
    for (const FieldDef& field : model.fields) {
        if (field.kind != 0)
            offered.push_back(check_hw_dependent(field, setup_columns, mode, SignalUse::Display));
    }
    return offered;
}

std::vector<bool> offered_fields(const ModelRecord& model, const IndexList& setup_columns,
                                 SamplingModeFlags mode, SignalUse use)
{
    std::vector<bool> offered;
    offered.reserve(model.fields.size());
    for (const FieldDef& field : model.fields)
        offered.push_back(check_hw_dependent(field, setup_columns, mode, use));
    return offered;
}

void prune(IndexList& list, const std::vector<bool>& offered)
{
    // Only codes known to be refused are erased. Codes that are not field codes, and numbers past
    // the end of `offered`, stay in the list.
    std::erase_if(list, [&](const IndexNode& node) {
        return is_field_code(node.code) && node.code < offered.size() && !offered[node.code];
    });
}

void prune_default_lists(ModelRecord& model, std::size_t set)
{
    // Set 0 is judged in mode 0 and set 1 in timing mode.
    const SamplingModeFlags mode = set == 0 ? 0 : kSamplingTiming;
    IndexList& setup_columns = model.setup_columns[set];
    // The setup columns go first: the checks below receive the pruned list through the reference.
    // `offered_fields` has finished with the full list before `prune` changes it.
    prune(setup_columns, offered_fields(model, setup_columns, mode, SignalUse::Pattern));

    const std::vector<bool> shown = offered_fields(model, setup_columns, mode, SignalUse::Display);
    prune(model.state_columns[set], shown);
    prune(model.timing_columns[set], shown);
    prune(model.wave_rows[set], offered_wave_rows(model, setup_columns, mode));
}

} // namespace

void update_wave_names(ModelRecord& model)
{
    for (const FieldDef& field : model.fields) {
        // For a wave signal "QMVtrg*" in the "VME" model, an offered field "Vqzm*" gives the
        // signal its own name. The check uses no setup columns and mode 0, so the names do not
        // depend on a setup. Models outside the table stay unchanged.
        for (const SharedInput& input : kSharedInputs) {
            if (input.model == model.name && input.field == field.name &&
                field.flags & kFieldHardwareDependent && check_hw_dependent(field, {}, 0, SignalUse::Display))
                rename_wave_signal(model, input.signal, field.name);
        }
    }
}

Result<ModelRecord> load_model(std::string_view file_name)
{
    Result<ModelRecord> model = read_model_file(file_name);
    if (model) {
        // Renaming comes before pruning, because the wave rows are checked by their signal names.
        update_wave_names(*model);
        // Both sets are handled even when the model has one; pruning an empty list does nothing.
        for (std::size_t set = 0; set < model->setup_columns.size(); ++set)
            prune_default_lists(*model, set);
    }
    return model;
}

} // namespace tracova
