/*
 * Applies one key to a table cell and writes the outcome into the event. `edit_cell` finds the
 * status and the column, `load` splits the shown text into pattern, caret and negation, and
 * `take_key` hands the key to a handler. Handlers that change the pattern end in `commit`, which
 * writes the event; caret moves end in `redisplay`, which just rebuilds the text. No state
 * outlives the call, so the caller must pass the returned text back with the next key.
 */
#include "setup/events/cell_editor.h"

#include "platform/system/text.h"
#include "setup/events/adda_pattern.h"
#include "setup/events/bus64_status.h"
#include "setup/events/column_pattern.h"
#include "setup/events/field_pattern.h"
#include "setup/events/overtype.h"
#include "setup/events/pattern_syntax.h"

namespace tracova {
namespace {

// The editor's state during one key.
struct Cell {
    EventRecord& event;
    const CellPlace& place;
    // May differ from the column of `place.code`, because the status can put a wide column or
    // another field in its place.
    PatternColumn column;
    std::optional<Bus64Status> status; ///< When the key arrived; none where events have no status.
    Overtype edit{};
    // The "!" is kept here and not in `edit.text`, so caret positions count pattern characters
    // alone.
    bool negated = false;
};

// Whatever lies outside ' ' to '~' counts, so codes from 0x7F up end the editing too.
bool is_control(char key)
{
    return static_cast<unsigned char>(key) < ' ' || static_cast<unsigned char>(key) > '~';
}

CellEdit refuse(Msg message = Msg::None)
{
    return {.key = CellKey::Refused, .message = message};
}

// A control key still ends the editing, so the user can get out of a cell that takes no text.
CellEdit not_editable(char key, Msg message = Msg::None)
{
    return is_control(key) ? CellEdit{.key = CellKey::Ended} : refuse(message);
}

bool is_range(const Cell& cell)
{
    return cell.edit.text.find('-') != std::string::npos;
}

// Compares the bounds as text, which gives the numeric order for digits of equal count and letter
// case. "2000-1FFF" is reversed; equal bounds are not.
bool is_reversed_range(const Cell& cell)
{
    const std::string_view text = cell.edit.text;
    const std::size_t separator = text.find('-');
    return separator != std::string_view::npos && text.substr(0, separator) > text.substr(separator + 1);
}

// The other fields are only ever shown by value name.
bool shows_digits(const Cell& cell)
{
    return !cell.column.field || (cell.column.field->flags & (kFieldHex | kFieldBinary));
}

// A range may be negated whatever its digits are; the negation rule applies to single patterns.
bool is_negatable(const Cell& cell)
{
    return is_range(cell) || passes_negation_rule(cell.edit.text, cell.column);
}

// Empty when the cell cannot be typed into: the status leaves it blank, or the model lacks the
// field that would hold its pattern.
std::optional<PatternColumn> editable_column(const CellPlace& place, Bus64Status status)
{
    const ModelRecord& model = *place.model;
    if (is_adda_code(place.code)) {
        const auto code = column_at_status(place.code, status);
        return code ? std::optional(pattern_column(model, *code)) : std::nullopt;
    }
    PatternColumn column = pattern_column(model, place.code);
    if (column.field && is_pci_state_model(model.id) && !place.clock_program) {
        if (is_blank_pci_field(*column.field, status))
            return std::nullopt;
        if (column.field->name == "BE#" && status != Bus64Status::Data64)
            column.field = find_field(model, "be30");
        else
            column.field = shown_pci_field(model, *column.field, status);
    }
    return column.field ? std::optional(column) : std::nullopt;
}

// A text without the mark means that this is the first key. The pattern then comes from the event
// with its groups expanded, since the shown text may leave their bits out, and the caret starts at
// 0.
void load(Cell& cell, std::string text)
{
    std::size_t caret = text.find(kCaretMark);
    if (caret == std::string::npos) {
        text = get_pattern(cell.event, cell.column, true);
        caret = 0;
    } else {
        text.erase(caret, 1);
    }
    // The mark's position counted the "!", so it moves back by one. With the mark before the 2 in
    // "!124" the caret is 2, and it becomes 1 in "124".
    cell.negated = is_negated(text);
    cell.edit = {std::string(without_negation(text)), cell.negated && caret > 0 ? caret - 1 : caret};
}

// A negation that the pattern no longer allows is dropped.
CellEdit redisplay(Cell& cell)
{
    CellEdit result{.key = CellKey::Taken};
    if (cell.negated && !is_negatable(cell)) {
        cell.negated = false;
        result.message = Msg::NegationNotAllowed;
    }
    // The mark goes in before the "!" is added, because the caret counts from the first pattern
    // character. `load` undoes this in reverse.
    result.text =
        with_negation(std::string(cell.edit.text).insert(cell.edit.caret, 1, kCaretMark), cell.negated);
    return result;
}

// `redisplay` must run first: it may drop the negation, and `cell.negated` is written with the
// pattern. For a reversed range the event keeps its last valid pattern and `changed` stays false.
CellEdit commit(Cell& cell)
{
    CellEdit result = redisplay(cell);
    // A range may be the wrong way round while it is typed, but must never reach a file or the tracer so.
    if (is_reversed_range(cell))
        return result;
    result.changed = true;
    set_pattern(cell.event, cell.column, with_negation(cell.edit.text, cell.negated));
    // Puts back the status found when the key arrived, in case the new pattern touched its bits.
    // In a VMEbus `Data64` cycle this also carries the new data bit 0 over to LWORD*.
    if (!cell.column.field && cell.status)
        put_bus64_status(cell.event, cell.place.model->id, *cell.status);
    // The value name carries no caret mark, so the next key loads the pattern afresh.
    if (!shows_digits(cell))
        result.text = get_mnem(cell.event, *cell.column.field);
    return result;
}

CellEdit toggle_negation(Cell& cell)
{
    const PatternColumn& column = cell.column;
    const bool allowed = column.field
                             ? (column.field->flags & kFieldNegatable) != 0
                             : (column.model->modelflag & kModelNegatableAdda) && column.code != kCodeData64;
    if (!allowed || cell.place.in_search_window)
        return refuse(Msg::NegationNotAllowed);
    if (cell.edit.text.find('(') != std::string::npos)
        return refuse(Msg::NegationWithExpansion);
    // The rule is tested when a negation is added; taking one away needs no such test.
    if (!cell.negated && !is_negatable(cell))
        return refuse(Msg::PatternNotNegatable);
    cell.negated = !cell.negated;
    return commit(cell);
}

// Groups do not combine with ranges or negation, and they do not nest.
CellEdit expand(Cell& cell)
{
    if (!is_hex_column(cell.column) || (cell.column.field && !(cell.column.field->flags & kFieldExpandable)))
        return refuse(Msg::ExpansionNotAllowed);
    if (is_range(cell) || cell.negated || caret_in_group(cell.edit))
        return refuse();
    expand_digit(cell.edit);
    return commit(cell);
}

CellEdit toggle_range(Cell& cell)
{
    const PatternColumn& column = cell.column;
    if (cell.place.in_search_window || column.field || !(column.model->modelflag & kModelRanges) ||
        column.code == kCodeData64 || (column.code == kCodeAddress64 && column.model->id == ModelId::Pci))
        return refuse(Msg::BadCharacter);

    Overtype& edit = cell.edit;
    // The caret is remembered as a digit index, since character positions shift when the text is
    // replaced. At caret 2 in "1234" the prefix "123" has three digits, which gives index 2.
    // Closing a range keeps its first bound.
    const std::size_t digit = parse_pattern(edit.text.substr(0, edit.caret + 1)).digits.size() - 1;
    edit.text = is_range(cell) ? edit.text.substr(0, edit.text.find('-'))
                               : open_range_from(get_pattern(cell.event, column, false));
    place_caret(edit, digit);
    return commit(cell);
}

CellEdit type_character(Cell& cell, char key)
{
    // A field shown by value name has no digits to overtype, so every character is refused there.
    const bool fits = is_hex_column(cell.column)
                          ? fits_hex_pattern(cell.edit, key)
                          : shows_digits(cell) && (key == '0' || key == '1' || is_dont_care(key));
    if (!fits)
        return refuse(Msg::BadCharacter);
    overwrite(cell.edit, key);
    return commit(cell);
}

// Keeps the user in the cell while the range is reversed, because the event does not yet hold what
// the cell shows.
CellEdit leave(const Cell& cell)
{
    return is_reversed_range(cell) ? refuse(Msg::RangeReversed) : CellEdit{.key = CellKey::Ended};
}

// A caret that can go no further leaves the cell. A field shown by value name has no caret
// positions, so a move leaves it at once.
CellEdit move_or_leave(Cell& cell, CaretMove move)
{
    return shows_digits(cell) && move_caret(cell.edit, move) ? redisplay(cell) : leave(cell);
}

CellEdit take_key(Cell& cell, char key)
{
    // The first key only reveals a leading group, whose bits the cell did not show.
    if (cell.edit.text[cell.edit.caret] == '(' && key != '!') {
        // The key itself is swallowed and the event stays unchanged; the returned text has the
        // caret inside the group, where the next key takes effect. "!" passes through to get its
        // own message about groups.
        ++cell.edit.caret;
        CellEdit result = redisplay(cell);
        result.key = CellKey::Refused;
        return result;
    }
    switch (key) {
    case '!': return toggle_negation(cell);
    case '(': return expand(cell);
    case '-':
    case 'R':
    case 'r': return toggle_range(cell);
    case kCellLeft: return move_or_leave(cell, CaretMove::Left);
    case kCellRight: return move_or_leave(cell, CaretMove::Right);
    case kCellHome: return move_or_leave(cell, CaretMove::Home);
    case kCellEnd: return move_or_leave(cell, CaretMove::End);
    case kCellEnter:
    case kCellUp:
    case kCellDown: return leave(cell);
    default: return is_control(key) ? CellEdit{.key = CellKey::Ended} : type_character(cell, key);
    }
}

} // namespace

// Lets every letter through, whatever the column accepts; an unsuitable one is refused later by
// `take_key`.
bool starts_cell_edit(char character)
{
    const char upper = to_upper(character);
    return (upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9') || upper == '!' || upper == '-' ||
           upper == '(';
}

CellEdit edit_cell(EventRecord& event, const CellPlace& place, std::string_view text, char key)
{
    const ModelId model = place.model->id;
    const bool pci_status = is_pci_state_model(model) && !place.clock_program;
    std::optional<Bus64Status> status;
    // Must be read before the key is applied, as both `commit` and the comparison at the end rely
    // on the old status.
    if (pci_status || is_vme_state_model(model))
        status = get_bus64_status(event, model);

    if (place.fixed_event)
        return not_editable(key, Msg::AnyThingIsFixed);
    const auto column = editable_column(place, status.value_or(Bus64Status::Any));
    if (!column)
        return not_editable(key);
    Cell cell{event, place, *column, status};
    load(cell, std::string(text));
    if (cell.edit.caret >= cell.edit.text.size())
        return not_editable(key);

    CellEdit result = take_key(cell, key);
    // A digit typed into an empty PCI event can specify a transfer byte, which turns `Any` into
    // `Plain`. The coding is then completed, and `row_changed` tells the caller that other cells
    // of the row may look different.
    if (result.changed && pci_status && get_pci64_status(event) != status) {
        normalize_pci64_status(event, model);
        result.row_changed = true;
    }
    return result;
}

} // namespace tracova
