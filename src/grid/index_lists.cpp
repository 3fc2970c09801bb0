/*
 * Looks up, edits and checks lists in which markers divide the columns into sides. A state list
 * runs: leading column, left columns, `kCodePaneEnd`, `kCodeRightPane`, right columns,
 * `kCodePaneEnd`, `kCodeEnd`; a waveform's list starts at `kCodeRightPane` and has no left side.
 * `side_start` finds a side, and positions counted from 1 become indexes through it. Inserting and
 * cutting leave the markers in place, because later lookups depend on them.
 */
#include "grid/index_lists.h"

#include <algorithm>
#include <iterator>

namespace tracova {
namespace {

/// A column of the first PCI model's lists that patterns cannot specify.
constexpr IndexCode kPciListOnlyField = 8;

constexpr std::uint16_t kDecodedAndSwitchable = kAttributeDecoded | kAttributeSwitchable;

/// Where the first column of a side is, or would be.
std::optional<std::size_t> side_start(const IndexList& list, Side side)
{
    if (side == Side::Left)
        return !list.empty() && list.front().code == kCodeSample ? std::optional<std::size_t>(0)
                                                                 : std::nullopt;
    // An absent marker gives a distance of 0, and one that is the last node gives 1. Both are
    // refused, so the index returned is that of an existing node.
    const auto marker = std::ranges::find(list, kCodeRightPane, &IndexNode::code);
    if (std::distance(marker, list.end()) < 2)
        return std::nullopt;
    return static_cast<std::size_t>(marker - list.begin()) + 1;
}

/// The list without its columns, which leaves its shape.
std::vector<IndexCode> markers_of(const IndexList& list)
{
    std::vector<IndexCode> markers;
    for (const IndexNode& node : list) {
        // The leading column counts as part of the shape, so a second one, or one among the rows
        // of a waveform, fails the shape checks.
        if (node.code == kCodeSample || !is_column_code(node.code))
            markers.push_back(node.code);
    }
    return markers;
}

bool has_adda_column(const ModelRecord& model, IndexCode code)
{
    const ByteMap* map = byte_map_of(model, code);
    return map && !map->positions.empty();
}

bool names_need_decoding(const FieldDef& field)
{
    return !field.values.empty() && (field.flags & (kFieldHex | kFieldBinary)) != 0;
}

std::uint16_t initial_attribute(const FieldDef& field)
{
    // The order of the tests matters: an undecoded field starts switchable but not decoded, even
    // if it also has names or is special.
    if (field.flags & kFieldUndecoded)
        return kAttributeSwitchable;
    if (names_need_decoding(field))
        return kDecodedAndSwitchable;
    return field.flags & kFieldSpecial ? kAttributeDecoded : 0;
}

std::uint16_t inserted_attribute(const FieldDef& field)
{
    // A special field that would start decoded without a switch becomes switchable when inserted;
    // the other results are kept.
    const std::uint16_t attribute = initial_attribute(field);
    return attribute == kAttributeDecoded ? kDecodedAndSwitchable : attribute;
}

void set_attributes(std::span<IndexNode> nodes, const ModelRecord& model,
                    std::uint16_t (*attribute_of)(const FieldDef&))
{
    for (IndexNode& node : nodes) {
        // Clearing both bits first removes an earlier setting and leaves other attribute bits
        // alone. A code that matches neither test below ends up without the two.
        node.attribute &= static_cast<std::uint16_t>(~kDecodedAndSwitchable);
        if (is_adda_code(node.code))
            node.attribute |= kDecodedAndSwitchable;
        else if (is_field_code(node.code) && node.code < model.fields.size())
            node.attribute |= attribute_of(model.fields[node.code]);
    }
}

} // namespace

std::span<const IndexNode> indexlist_side(const IndexList& list, Side side)
{
    const auto start = side_start(list, side);
    if (!start)
        return {};
    const auto rest = std::span(list).subspan(*start);
    // The side ends at the first marker. The span points into `list`, so it must not be used after
    // the list has changed.
    return {rest.begin(), std::ranges::find_if_not(rest, is_column_code, &IndexNode::code)};
}

std::optional<std::size_t> indexlist_scroll(const IndexList& list, Side side, int position)
{
    // A missing side has size 0, so every position fails here and `side_start` below is sure to
    // have a value.
    if (position < 1 || position > std::ssize(indexlist_side(list, side)))
        return std::nullopt;
    return *side_start(list, side) + static_cast<std::size_t>(position) - 1;
}

Msg indexlist_insert(IndexList& list, Side side, int position, std::span<const IndexNode> nodes)
{
    const auto start = side_start(list, side);
    if (!start)
        return Msg::NoMemory;

    // Copying the columns out first lets `nodes` be part of the list itself, whose elements the
    // insertion moves.
    IndexList columns;
    std::ranges::copy_if(nodes, std::back_inserter(columns), is_column_code, &IndexNode::code);
    // `before` is how many columns of the side stay in front. On a left side of 3, position 1
    // gives 1, just behind the leading column; position 3 gives 2; position 9 gives 3, the end.
    const std::ptrdiff_t before = std::clamp<std::ptrdiff_t>(position - 1, side == Side::Left ? 1 : 0,
                                                             std::ssize(indexlist_side(list, side)));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(*start) + before, columns.begin(), columns.end());
    return Msg::None;
}

std::optional<IndexNode> indexlist_cut(IndexList& list, Side side, int position)
{
    const auto index = indexlist_scroll(list, side, position);
    if (!index || list[*index].code == kCodeSample)
        return std::nullopt;
    const IndexNode node = list[*index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(*index));
    return node;
}

IndexCode indexlist_find(const IndexList& list, Side side, int position)
{
    if (const auto index = indexlist_scroll(list, side, position))
        return list[*index].code;
    // On a side with 3 columns, position 4 is the spare cell and 5 is outside. A missing side has
    // no spare cell, hence the first test.
    const bool spare = side_start(list, side) && position == std::ssize(indexlist_side(list, side)) + 1;
    return spare ? kCodePaneEnd : kCodeEnd;
}

std::uint16_t indexlist_findflag(const IndexList& list, Side side, int position)
{
    const auto index = indexlist_scroll(list, side, position);
    return index ? list[*index].attribute : 0;
}

int qtyindex_get(const IndexList& list)
{
    // Codes below `kCodeRightPane` are the columns and `kCodePaneEnd`, which stands for the spare
    // cell. With 3 columns on the left and 4 on the right this gives 9.
    return static_cast<int>(
        std::ranges::count_if(list, [](const IndexNode& node) { return node.code < kCodeRightPane; }));
}

IndexList indexlist_copy2setup(const IndexList& list, const ModelRecord& model)
{
    IndexList columns;
    for (const auto& [code, attribute] : list) {
        if (code == kCodeTimeRel || code == kCodeTimeAbs)
            continue;
        if (code == kPciListOnlyField && model.id == ModelId::Pci)
            continue;
        // One column becomes two here if the model has data positions. Nodes are rebuilt from
        // their code alone, which drops the attribute; the markers pass through, so the sides stay
        // divided.
        if (code == kCodeAdda && !model.data.positions.empty())
            columns.insert(columns.end(), {{kCodeAddress}, {kCodeData}});
        else
            columns.push_back({code});
    }
    return columns;
}

int get_qtywave(const ModelRecord& model)
{
    std::ptrdiff_t count = 0;
    // Empty names are gaps in a group and do not count as signals.
    for (const WaveGroup& group : model.wave_groups)
        count += std::ssize(group.names) - std::ranges::count(group.names, std::string());
    return static_cast<int>(count);
}

bool is_usable_column_list(const IndexList& list, const ModelRecord& model)
{
    const std::vector<IndexCode> shape{kCodeSample, kCodePaneEnd, kCodeRightPane, kCodePaneEnd, kCodeEnd};
    // Besides the leading column, only the four markers may stand outside the two sides.
    const std::size_t inside =
        indexlist_side(list, Side::Left).size() + indexlist_side(list, Side::Right).size();
    // The shape has 5 nodes, and the leading one is also in `inside`, hence the 1 taken off. With
    // 2 more columns on the left and 3 on the right, 6 + 5 - 1 equals the list's 10. A column
    // between `kCodePaneEnd` and `kCodeRightPane` would leave the sum short.
    if (markers_of(list) != shape || inside + shape.size() - 1 != list.size())
        return false;
    return std::ranges::all_of(list, [&](const IndexNode& node) {
        if (is_adda_code(node.code))
            return has_adda_column(model, node.code);
        if (is_field_code(node.code))
            return node.code < model.fields.size();
        return node.code <= kCodeTimeAbs || !is_column_code(node.code);
    });
}

bool is_usable_row_list(const IndexList& list, const ModelRecord& model)
{
    const std::vector<IndexCode> shape{kCodeRightPane, kCodePaneEnd, kCodeEnd};
    const auto rows = indexlist_side(list, Side::Right);
    // This shape has no leading column, so no node is counted twice and nothing is taken off.
    if (markers_of(list) != shape || rows.size() + shape.size() != list.size())
        return false;

    // Row codes number the signals first and then the fields whose kind is not 0. With 20 named
    // signals and 4 such fields, codes up to 23 pass.
    const auto row_count =
        get_qtywave(model) +
        std::ranges::count_if(model.fields, [](const FieldDef& field) { return field.kind != 0; });
    return std::ranges::all_of(rows, [&](const IndexNode& row) {
        return is_field_code(row.code) ? row.code < row_count : has_adda_column(model, row.code);
    });
}

void set_initial_attributes(std::span<IndexNode> nodes, const ModelRecord& model)
{
    set_attributes(nodes, model, initial_attribute);
}

void set_inserted_attributes(std::span<IndexNode> nodes, const ModelRecord& model)
{
    set_attributes(nodes, model, inserted_attribute);
}

} // namespace tracova
