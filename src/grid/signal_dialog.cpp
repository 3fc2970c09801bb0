/*
 * Works out which signals a window can be given, lets the user pick some in a modal dialog and
 * returns their codes. An `Offer` gathers pairs of name and code in a fixed order: address and
 * data, times, waveform bits, model fields. `offered_signals` then sorts them by name, and
 * `signaldlog_createmodal` shows the names alone. A selected row is turned back into a code by its
 * index, so the shown names and the signals must stay in the same order.
 */
#include "grid/signal_dialog.h"

#include "platform/system/text.h"
#include "records/hw_dependent.h"
#include "records/trace_info.h"
#include "shell/dialogs/controls.h"
#include "shell/dialogs/dialog.h"

#include <algorithm>

namespace tracova {

namespace {

constexpr DialogId kInsertSignalDialog{2007};
enum Item { SignalList = 1, Ok = 3 };

constexpr std::string_view kAddaTitle = "Address   Data";

/// Collects what one window is offered.
struct Offer {
    // The model and the setup are held by reference, so an `Offer` must not outlive the call that
    // builds it.
    WindowKind kind;
    const ModelRecord& model;
    const SetupRecord& setup;
    std::vector<OfferedSignal> signals;
    /// Waveform rows are numbered through, whether they are offered or not.
    int next_wave_row = 0;

    bool in_first_set() const { return setup.program_select == kTransferProgram; }

    void add(std::string_view name, int code)
    {
        signals.push_back({std::string(name), static_cast<IndexCode>(code)});
    }

    // Takes either the name of a waveform bit or a whole `FieldDef`. Windows that show a trace ask
    // whether the signal can be displayed, the others whether it can be part of a pattern.
    bool supported(const auto& name_or_field) const
    {
        return check_hw_dependent(name_or_field, setup.columns, setup.seq.sampling,
                                  shows_trace(kind) ? SignalUse::Display : SignalUse::Pattern);
    }

    bool offers_adda() const
    {
        if (kind != WindowKind::Setup)
            return in_first_set();
        // Both flags together withdraw address and data from the second set. A model with only one
        // of them still offers them there, because the masked value then differs from the full
        // mask.
        constexpr std::uint16_t kNoneInSecondSet = kModelTwoListSets | kModelNoClockAdda;
        return !(model.modelflag & kModelNoSetupAdda) &&
               (in_first_set() || (model.modelflag & kNoneInSecondSet) != kNoneInSecondSet);
    }

    void add_adda()
    {
        const bool has_address = !model.address.positions.empty();
        const bool has_data = !model.data.positions.empty();
        // A list prefers the combined column unless the model is a VME timing one; other windows
        // take it only if the model has neither part on its own. Where the combined column is
        // preferred but has no positions, the separate ones below are offered instead.
        const bool prefers_combined =
            kind == WindowKind::List ? !is_vme_timing_model(model.id) : !has_address && !has_data;
        const bool fixed_titles = shows_trace(kind);
        if (prefers_combined && !model.adda.positions.empty())
            return add(fixed_titles ? kAddaTitle : model.adda.name, kCodeAdda);
        if (has_address)
            add(fixed_titles ? "Address" : model.address.name, kCodeAddress);
        if (has_data)
            add(fixed_titles ? "Data" : model.data.name, kCodeData);
    }

    void add_wave_bits()
    {
        for (const WaveGroup& group : model.wave_groups) {
            for (const std::string& name : group.names) {
                // An unnamed bit takes no row number, but a named bit that is unsupported does.
                // With the names "A", "" and "B" and no support for "A", row 0 is passed over and
                // "B" is offered with code 1.
                if (name.empty())
                    continue;
                if (supported(name))
                    add(name, next_wave_row);
                ++next_wave_row;
            }
        }
    }

    void add_fields()
    {
        const std::uint32_t wanted = kind == WindowKind::Waveform ? kFieldWaveRow
                                     : kind == WindowKind::Setup  ? kFieldInSetup
                                                                  : kFieldInList;
        // A mask of 0 excludes nothing, so the set matters only for models that have two of them.
        const std::uint32_t excluded = !(model.modelflag & kModelTwoListSets) ? 0
                                       : in_first_set()                       ? kFieldNotInSet0
                                                                              : kFieldNotInSet1;
        for (int index = 0; index < std::ssize(model.fields); ++index) {
            const FieldDef& field = model.fields[index];
            if (!(field.flags & wanted))
                continue;
            // Waveform rows go on from where the bits ended: after 10 named bits the first
            // waveform field is row 10. The number is used up before the checks below, so a field
            // that is not offered still keeps its row. In other windows the code is the field's
            // index in the model.
            const int code = kind == WindowKind::Waveform ? next_wave_row++ : index;
            if (!(field.flags & excluded) && code < kCodeSample && supported(field))
                add(field.name, code);
        }
    }
};

} // namespace

std::vector<OfferedSignal> offered_signals(WindowKind kind, const ModelRecord& model,
                                           const SetupRecord& setup)
{
    if (!shows_trace(kind) && kind != WindowKind::Setup && kind != WindowKind::SearchPattern)
        return {};
    Offer offer{kind, model, setup};
    if (offer.offers_adda())
        offer.add_adda();
    if (kind == WindowKind::List && !model.reltime.empty()) {
        offer.add("TimeRel", kCodeTimeRel);
        offer.add("TimeAbs", kCodeTimeAbs);
    }
    // The bits must be added before the fields, since `add_fields` continues their row count.
    if (kind == WindowKind::Waveform)
        offer.add_wave_bits();
    offer.add_fields();
    // Names are compared in lower case, and those that come out equal keep the order in which they
    // were added.
    std::ranges::stable_sort(offer.signals, {},
                             [](const OfferedSignal& signal) { return to_lower(signal.name); });
    return offer.signals;
}

IndexList signaldlog_createmodal(const WindowHub& hub)
{
    if (!hub.trace || !hub.trace->model || !hub.trace->setup)
        return {};
    const std::vector<OfferedSignal> signals =
        offered_signals(hub.kind, *hub.trace->model, *hub.trace->setup);
    if (signals.empty())
        return {};
    std::vector<std::string> names;
    names.reserve(signals.size());
    for (const OfferedSignal& signal : signals)
        names.push_back(signal.name);

    Dialog dialog(kInsertSignalDialog);
    DLG_SetEntries(dialog, SignalList, names);
    if (dialog.run() != Ok)
        return {};
    IndexList chosen;
    // The rows index `signals` directly, which works because `names` was filled from it one for
    // one.
    for (const int row : get_selected_list(dialog, SignalList))
        chosen.push_back({signals[row].code});
    return chosen;
}

int signalsdlog_filterproc(Window& dialog, Event& event)
{
    // The focus moves to the list before the standard filter gets the key, so the arrows reach it
    // from any control.
    if (event.is_key_down(Key::Up) || event.is_key_down(Key::Down))
        DLG_SetFocus(dialog, SignalList);
    return DLG_StdFilter(dialog, event);
}

bool signalsdlog_closeproc(Window&)
{
    return true;
}

} // namespace tracova
