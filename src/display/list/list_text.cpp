/*
 * Produces the texts of a state list: one title and one cell per loaded sample for each column.
 * column_decode picks the decoder by the column's code, and the text decoders here finish in
 * justified, which pads all cells of a column alike and reports its width. The two arraystrpool
 * functions give the same texts for the whole index list instead of one pane. Everything is read
 * from the hub's loaded data, so samples must be loaded first.
 */
#include "display/list/list_text.h"

#include "display/value_text.h"
#include "grid/index_lists.h"
#include "records/display_options.h"
#include "records/trace_info.h"
#include "tracedata/decode/decode.h"

#include <algorithm>

#include <fmt/core.h>

namespace tracova {
namespace {

constexpr int kLineNumberWidth = 10;

ColumnText justified(std::vector<std::string> cells, Justify side, int least_width = 0)
{
    int width = least_width;
    // The extra character is the gap between columns; str_justify leaves it out of the padding.
    for (const std::string& cell : cells)
        width = std::max(width, static_cast<int>(cell.size()) + 1);
    for (std::string& cell : cells)
        cell = str_justify(cell, width, side);
    return {width, std::move(cells)};
}

/// Whether each sample was taken in step with a bus cycle; value names mean nothing in the others.
std::vector<bool> synchronous_samples(const WindowHub& hub)
{
    const ModelRecord& model = *hub.trace->model;
    // For a PCI state model every sample starts as synchronous, and the "sync" values below can
    // only add to that.
    std::vector<bool> synchronous(static_cast<std::size_t>(hub.data->count), is_pci_state_model(model.id));
    const ListColumn* sync = find_column(*hub.data, "sync");
    // A "sync" that is the model's first field counts as absent.
    if (sync && find_field_index(model, "sync").value_or(0) > 0) {
        for (std::size_t i = 0; i < synchronous.size(); ++i)
            synchronous[i] = synchronous[i] || static_cast<std::uint16_t>(sync->values[i]) != 0;
    }
    return synchronous;
}

} // namespace

std::string str_justify(std::string_view text, int width, Justify side)
{
    // Width 6 pads "abc" to five characters; longer text is not cut. The lower bound matters
    // because fmt rejects a negative width.
    const int characters = std::max(width - 1, 0);
    return side == Justify::Right ? fmt::format("{:>{}}", text, characters)
                                  : fmt::format("{:<{}}", text, characters);
}

ColumnText static_decode(const WindowHub& hub)
{
    const char* reference = hub.trace->trigger == kNoTrigger ? "HALT:" : "TRIG:";
    std::vector<std::string> cells;
    for (const std::int32_t line : hub.data->line_numbers)
        cells.push_back(line == 0 ? reference : fmt::format("{}:", line));
    return justified(std::move(cells), Justify::Right, kLineNumberWidth);
}

ColumnText time_decode(const WindowHub& hub, IndexCode code)
{
    std::vector<std::string> cells;
    for (const TimeValue time : code == kCodeTimeRel ? hub.data->relative_times : hub.data->absolute_times)
        cells.push_back(TimeToStr(time));
    return justified(std::move(cells), Justify::Right);
}

ColumnText field_decode(const WindowHub& hub, IndexNode column)
{
    const FieldDef* field = field_at(*hub.trace->model, column.code);
    const ListColumn* values = field ? find_column(*hub.data, field->name) : nullptr;
    // An unknown field or one that was not loaded gives a column without cells, so its rows stay
    // blank.
    if (!values)
        return {};
    // The bits hold time tags in such a trace, so each cell shows one dot per bit instead of a
    // value.
    if ((field->flags & kFieldTimeTagBits) && hub.trace->mantissa) {
        const std::string dots(static_cast<std::size_t>(values->bit_count), '.');
        return justified(std::vector(values->values.size(), dots), Justify::Left);
    }

    // Names need both the column's own attribute and the window's decoding option.
    const bool symbolic = (column.attribute & kAttributeDecoded) && hub.options && hub.options->decoding;
    if (field->flags & kFieldSpecial) {
        // A special decoder may decline, and the field is then treated like an ordinary one.
        if (auto special = special_decode(hub, *field, symbolic))
            return std::move(*special);
    }

    // A field flagged neither hexadecimal nor binary shows names whatever the options or the
    // sample's timing; a value without a name still falls back to digits.
    const bool always_named = (field->flags & (kFieldHex | kFieldBinary)) == 0;
    const std::vector<bool> synchronous = synchronous_samples(hub);
    std::vector<std::string> cells;
    for (const std::uint32_t value : values->values) {
        // The number of cells made so far is the index of the current sample.
        const bool named = always_named || (symbolic && synchronous[cells.size()]);
        const ValueName* name = named ? find_display_name(field->values, value) : nullptr;
        cells.push_back(name ? name->name : value_digits(value, values->bit_count, field->flags));
    }
    return justified(std::move(cells), Justify::Left);
}

ColumnText column_decode(const WindowHub& hub, IndexNode column)
{
    if (column.code == kCodeSample)
        return static_decode(hub);
    if (column.code == kCodeTimeRel || column.code == kCodeTimeAbs)
        return time_decode(hub, column.code);
    if (is_adda_code(column.code))
        return adda_decode(hub, column.code, column.attribute).value_or(ColumnText{});
    return field_decode(hub, column);
}

Result<std::string> list_column_title(const ModelRecord& model, IndexCode code)
{
    switch (code) {
    case kCodeSample: return "  Sample";
    case kCodeTimeRel: return "  TimeRel";
    case kCodeTimeAbs: return "  TimeAbs";
    default: break;
    }
    if (const std::string* name = column_name(model, code))
        return *name;
    return Msg::BadField;
}

Result<std::vector<std::string>> get_listheader_arraystrpool(const WindowHub& hub)
{
    std::vector<std::string> titles;
    for (const IndexNode& node : hub.data->list_columns) {
        // get_listdata_arraystrpool leaves out the same codes and also keeps an empty entry for
        // the pane end, so titles and columns match index by index.
        if (node.code > kCodePaneEnd)
            continue;
        const Result<std::string> title =
            node.code == kCodePaneEnd ? "" : list_column_title(*hub.trace->model, node.code);
        // The first missing title ends the whole call, whereas listheader_decode goes on with a
        // blank one.
        if (!title)
            return title.error();
        titles.push_back(*title);
    }
    return titles;
}

std::vector<ColumnText> get_listdata_arraystrpool(const WindowHub& hub)
{
    std::vector<ColumnText> columns;
    columns.reserve(static_cast<std::size_t>(qtyindex_get(hub.data->list_columns)));
    for (const IndexNode& node : hub.data->list_columns) {
        if (node.code <= kCodePaneEnd)
            columns.push_back(node.code == kCodePaneEnd ? ColumnText{} : column_decode(hub, node));
    }
    return columns;
}

} // namespace tracova
