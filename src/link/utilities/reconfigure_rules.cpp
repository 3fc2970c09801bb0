/*
 * Lists the models present and decides whether a choice of models may become targets together. The
 * decision takes the first chosen model that has rules, and then the first of its rules with a
 * partner present in the tracer. That one rule settles the answer; without such a model or rule
 * the change is allowed.
 */
#include "link/utilities/reconfigure_rules.h"

#include <algorithm>

namespace tracova {
namespace {

using Models = std::vector<ModelId>;

/// Choosing `model` on a tracer that carries one of the `partners` needs one of the `required`.
struct Rule {
    ModelId model;
    Models partners;
    Models required;
    Models conflicting;
};

const std::vector<Rule>& rules()
{
    using enum ModelId;
    // Of a model's rules the first that applies decides.
    static const std::vector<Rule> table{
        {WqnVsb, {Vsb}, {Vsb}, {Scsi, Vxi}},
        {WqnScsi, {Scsi}, {Scsi}, {Vsb, Vxi}},
        {QVsb, {Vsb}, {Vsb}, {Scsi, Vxi}},
        {QScsi, {Scsi}, {Scsi}, {Vsb, Vxi}},
        {QVxi, {Vxi}, {Vxi}, {Vsb, Scsi}},
        {Vsb, {QVsb}, {QVsb}, {QScsi, QVxi}},
        {Vsb, {WqnVsb}, {WqnVsb, WqnVmeNo, WqnVme}, {WqnScsi}},
        {Scsi, {QScsi}, {QScsi}, {QVsb, QVxi}},
        {Scsi, {WqnScsi}, {WqnScsi, WqnVmeNo, WqnVme}, {WqnVsb}},
        {Vxi, {QVxi}, {QVxi}, {QVsb, QScsi}},
        {Vxi, {WqnVmeNo, WqnVme}, {WqnVmeNo, WqnVme}, {WqnVsb, WqnScsi}},
    };
    return table;
}

bool contains(const Models& models, ModelId model)
{
    return std::ranges::count(models, model) > 0;
}

bool satisfies(const Rule& rule, std::span<const ModelId> chosen)
{
    // The order of `chosen` counts: its first model that is required or conflicting decides. Under
    // the rule for `QVsb`, choosing `QVsb` and `Vsb` passes, while `QVsb` and `Scsi` fails. Models
    // already configured are asked only when the choice names neither sort.
    for (const ModelId model : chosen) {
        if (contains(rule.required, model))
            return true;
        if (contains(rule.conflicting, model))
            return false;
    }
    return std::ranges::any_of(rule.required, &ModelInfo::configured, model_info);
}

} // namespace

std::vector<ModelId> present_models()
{
    Models models;
    for (const BusKind kind : kAllBusKinds)
        for (const ModelInfo& entry : get_all_models_info())
            if (entry.present && entry.bus_kind == kind)
                models.push_back(entry.id);
    return models;
}

bool reconfiguration_allowed(std::span<const ModelId> chosen)
{
    const auto deciding = std::ranges::find_if(
        chosen, [](ModelId model) { return std::ranges::count(rules(), model, &Rule::model) > 0; });
    if (deciding == chosen.end())
        return true;
    // Table order matters here: with both `QVsb` and `WqnVsb` present, `Vsb` is judged by its
    // `QVsb` row alone.
    for (const Rule& rule : rules())
        if (rule.model == *deciding && std::ranges::any_of(rule.partners, &ModelInfo::present, model_info))
            return satisfies(rule, chosen);
    return true;
}

bool reconfiguration_needs_jumpers(std::span<const ModelId> chosen)
{
    using enum ModelId;
    // Only the first chosen model is looked at, and an empty choice needs no jumpers.
    return !chosen.empty() && !contains({WqnVmeNo, WqnVme, WqnScsi, WqnVsb}, chosen.front());
}

} // namespace tracova
