/*
 * Makes, copies, empties and releases records whose type is known only as a kind number. The
 * switch in `constructor_of` turns a kind into a function that makes the record, and also serves
 * as the test for whether a kind exists. Each record is wrapped together with a deleter for its
 * real type, so the holder can destroy it later without being told the kind. Copying has a shorter
 * switch of its own, and a null holder stands for every refusal.
 */
#include "records/factory.h"

namespace tracova {
namespace {

Struc no_record()
{
    // A `unique_ptr` with a function pointer as deleter cannot be default-constructed, so both
    // parts are given. The null deleter is not called while the pointer is null.
    return {nullptr, nullptr};
}

template <typename Record>
Struc own(std::unique_ptr<Record> record)
{
    // The lambda captures nothing and so converts to a plain function pointer. It is the one place
    // that remembers `Record` once the pointer has become `void*`.
    return {record.release(),
            [](void* owned) { std::default_delete<Record>()(static_cast<Record*>(owned)); }};
}

template <typename Record>
Struc make()
{
    return own(create_struc<Record>());
}

template <typename Record>
Struc copy(const void* record)
{
    return own(std::make_unique<Record>(*static_cast<const Record*>(record)));
}

using Constructor = Struc (*)();

/// Null when there is no such kind.
Constructor constructor_of(StrucKind kind)
{
    switch (kind) {
    case StrucKind::EventList: return [] { return own(std::make_unique<EventList>(eventlist_create(1))); };
    // The 1 is a size, not a code: the list gets one default node, whose code is `kCodeEnd`.
    case StrucKind::IndexList: return [] { return own(std::make_unique<IndexList>(1)); };
    case StrucKind::UndoRecord: return make<UndoRecord>;
    case StrucKind::WaveGroup: return make<WaveGroup>;
    case StrucKind::ValueName: return make<ValueName>;
    case StrucKind::FieldDef: return make<FieldDef>;
    case StrucKind::WaveSignal: return make<WaveSignal>;
    case StrucKind::BusRow: return make<BusRow>;
    case StrucKind::ListColumn: return make<ListColumn>;
    case StrucKind::DisplayData: return make<DisplayData>;
    case StrucKind::SampleBuffer: return make<SampleBuffer>;
    case StrucKind::WindowHub: return make<WindowHub>;
    case StrucKind::TraceInfo: return make<TraceInfo>;
    case StrucKind::SetupRecord: return make<SetupRecord>;
    case StrucKind::ModelRecord: return make<ModelRecord>;
    case StrucKind::ClipEntry: return make<ClipEntry>;
    case StrucKind::EventClipEntry: return make<EventClipEntry>;
    case StrucKind::MarkerSet: return make<MarkerSet>;
    case StrucKind::ViolationList: return make<ViolationList>;
    case StrucKind::EventPosition: return make<EventPosition>;
    case StrucKind::SearchState: return make<SearchState>;
    case StrucKind::StatWindow: return make<StatWindow>;
    case StrucKind::DisplayOptions: return make<DisplayOptions>;
    case StrucKind::GridState: return make<GridState>;
    case StrucKind::ViolationStatus: return make<ViolationStatus>;
    case StrucKind::StatusField: return make<StatusField>;
    case StrucKind::ReadoutItem: return make<ReadoutItem>;
    case StrucKind::ConsoleRecord: return make<ConsoleRecord>;
    }
    // Reached by numbers in the gaps of the enumeration, such as 21 or 29, and by those outside
    // it.
    return nullptr;
}

Struc copy_list_columns(const DisplayData& data)
{
    // Members other than the columns take their defaults in the copy. Without columns the result
    // is null, just as for a kind that cannot be copied.
    return data.list_columns.empty()
               ? no_record()
               : own(std::make_unique<DisplayData>(DisplayData{.list_columns = data.list_columns}));
}

} // namespace

Struc create_struc(StrucKind kind)
{
    const Constructor construct = constructor_of(kind);
    return construct ? construct() : no_record();
}

Msg free_struc(Struc& holder, StrucKind kind)
{
    // The kind is only tested for existence; the holder's own deleter does the release. An unknown
    // kind leaves the holder as it was.
    if (!constructor_of(kind))
        return Msg::BadRecordKind;
    holder.reset();
    return Msg::None;
}

Struc copy_struc(const void* record, StrucKind kind)
{
    if (!record)
        return no_record();
    // `kind` must name the record's real type, since the casts below rely on it.
    switch (kind) {
    case StrucKind::EventList: return copy<EventList>(record);
    case StrucKind::IndexList: return copy<IndexList>(record);
    case StrucKind::SetupRecord: return copy<SetupRecord>(record);
    case StrucKind::SearchState: return copy<SearchState>(record);
    case StrucKind::DisplayData: return copy_list_columns(*static_cast<const DisplayData*>(record));
    default: return no_record();
    }
}

Msg reset_struc(void* record, StrucKind kind)
{
    // The kind is judged before the pointer, so a null record of the right kind counts as success.
    if (kind != StrucKind::DisplayData)
        return Msg::BadRecordKind;
    if (record)
        reset_display_data(*static_cast<DisplayData*>(record));
    return Msg::None;
}

} // namespace tracova
