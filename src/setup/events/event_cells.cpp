/*
 * Produces the titles and cell texts of an event table and resets single columns of an event.
 * Address and data cells go through `column_at_status`, and fields of PCI state analyzers through
 * `pci_field_cell`, which may blank a cell or show another field. Building a text can write to the
 * event: `field_cell` removes a negation that is no longer allowed, and reading a VMEbus status
 * can update a data bit.
 */
#include "setup/events/event_cells.h"

#include "setup/events/adda_pattern.h"
#include "setup/events/bus64_status.h"
#include "setup/events/column_pattern.h"
#include "setup/events/field_pattern.h"
#include "setup/events/pattern_syntax.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr char kHasPatternMark = '\xBB';
constexpr std::string_view kBlankCell = " ";
constexpr std::size_t kByteEnablesOf32Bits = 4;

std::string name_cell(const ModelRecord& model, const EventRecord& event)
{
    std::string cell = event.name;
    // Pads short names so that the colons line up; a name longer than `kMaxEventName` is kept
    // whole.
    cell.resize(std::max(cell.size(), kMaxEventName), ' ');
    return cell + ':' + (check_event_for_data(event, model.samplewidth) ? kHasPatternMark : ' ');
}

std::string field_cell(EventRecord& event, const PatternColumn& column)
{
    const FieldDef& field = *column.field;
    // The negation is removed from the event itself, so that what the cell shows and what the
    // event holds agree.
    if (const std::string bits = get_binary(event, field);
        is_negated(bits) && !check_if_negatable(event, column))
        set_binary(event, field, without_negation(bits));
    return (field.flags & kFieldValueNames) ? get_mnem(event, field) : get_pattern(event, column, false);
}

// Outside `Data64` the last four enables are shown. "!XXXX0011" is cut to "0011", which loses the
// "!", so it is put back to give "!0011".
std::string byte_enables_cell(const EventRecord& event, const FieldDef& field, Bus64Status status)
{
    std::string text = get_binary(event, field);
    if (status == Bus64Status::Data64 || field.bits.size() <= kByteEnablesOf32Bits)
        return text;
    return with_negation(text.substr(text.size() - kByteEnablesOf32Bits), is_negated(text));
}

// Blank fields must be sorted out first, since the later steps assume that the field has a meaning
// at this status. `column` is a copy, so the exchanged field does not reach the caller.
Result<std::string> pci_field_cell(EventRecord& event, PatternColumn column)
{
    const Bus64Status status = get_pci64_status(event);
    if (is_blank_pci_field(*column.field, status))
        return std::string(kBlankCell);
    if (column.field->name == "BE#")
        return byte_enables_cell(event, *column.field, status);
    column.field = shown_pci_field(*column.model, *column.field, status);
    if (!column.field)
        return Msg::BadField;
    return field_cell(event, column);
}

// A column that the status hides is left alone, because its bits may belong to the wide column
// beside it. `Data32` is the exception: its hidden address column is cleared as well.
void reset_byte_column(const ModelRecord& model, EventRecord& event, IndexCode code)
{
    const Bus64Status status = get_bus64_status(event, model.id);
    const auto shown = column_at_status(code, status);
    if (!shown && status != Bus64Status::Data32)
        return;
    clear_adda(event, model, code);
    // A wide pattern takes up both columns, so the other one is cleared too. The status was read
    // before the clearing and is written again, in case its bits were among those cleared.
    if (shown && *shown != code) {
        clear_adda(event, model, code == kCodeAddress ? kCodeData : kCodeAddress);
        put_bus64_status(event, model.id, status);
    }
}

} // namespace

Result<std::string> column_title(const ModelRecord& model, IndexCode code)
{
    if (code == kCodeSample)
        return std::string("Event");
    if (const std::string* name = column_name(model, code))
        return *name;
    return Msg::BadField;
}

Result<std::string> event_cell_text(const ModelRecord& model, EventRecord& event, IndexCode code)
{
    if (code == kCodeSample)
        return name_cell(model, event);
    if (is_adda_code(code)) {
        const auto shown = column_at_status(code, get_bus64_status(event, model.id));
        return shown ? adda_to_string(event, model, *shown, false) : std::string(kBlankCell);
    }
    const PatternColumn column = pattern_column(model, code);
    if (!column.field)
        return Msg::BadField;
    if (is_pci_state_model(model.id))
        return pci_field_cell(event, column);
    return field_cell(event, column);
}

// Codes from `kCodePaneEnd` up and the event name are passed over without an error; a field number
// that the model lacks gives `Msg::BadField`.
Msg eventsfield_reset(const ModelRecord& model, EventRecord& event, IndexCode code)
{
    if (code == kCodeSample || code >= kCodePaneEnd)
        return Msg::None;
    if (is_adda_code(code)) {
        reset_byte_column(model, event, code);
        return Msg::None;
    }
    const FieldDef* field = field_at(model, code);
    if (!field)
        return Msg::BadField;
    // A name in lower case marks a field whose bits the program manages itself.
    if (!field->name.empty() && field->name[0] >= 'a' && field->name[0] <= 'z')
        return Msg::None;
    // Must precede `clear_field`, since clearing "Size" can change the status that is read. On
    // models other than the PCI state analyzers the value has no effect, as
    // `update_event_from_size` returns at once.
    const Bus64Status before = get_pci64_status(event);
    clear_field(event, *field);
    if (field->name == "Size")
        update_event_from_size(model, event, before, get_pci64_status(event), true);
    return Msg::None;
}

} // namespace tracova
