/*
 * Routes a column of an event to the dialog that fits it: the event's name, a byte pattern, or a
 * field's bits or value names. An address or data edit also settles the event's 64-bit status, and
 * update_event_from_size then gets the status from before and after the edit. Each successful path
 * but the name edit ends by normalizing the PCI status.
 */
#include "setup/editors/field_dialog.h"

#include "records/trace_info.h"
#include "setup/editors/event_name_dialog.h"
#include "setup/editors/pattern_dialogs.h"
#include "setup/editors/value_name_dialog.h"
#include "setup/events/bus64_status.h"
#include "shell/messages.h"

namespace tracova {
namespace {

bool edit_field(const WindowHub& hub, EventRecord& event, PatternColumn column)
{
    if (column.field && is_pci_state_model(column.model->id)) {
        if (is_blank_pci_field(*column.field, get_pci64_status(event)))
            return false;
        if (column.field->flags & kFieldPatternDialog)
            return pattern_edit(hub, event, column);
    }
    return mnem_edit(hub, event, column);
}

// The width in which the user leaves an address or data column is the kind of cycle the event looks for.
bool edit_byte_column(const WindowHub& hub, EventRecord& event, IndexCode code)
{
    const ModelRecord& model = *hub.trace->model;
    const Bus64Status before = get_bus64_status(event, model.id);
    // The column opens in the form that belongs to the event's present status; when there is none,
    // nothing can be edited.
    const auto shown = column_at_status(code, before);
    if (!shown)
        return false;
    PatternColumn column = pattern_column(model, *shown);
    if (!pattern_edit(hub, event, column))
        return false;
    if (code == kCodeAdda)
        return true;

    // The code passed in is the plain form, so a column left as kCodeAddress64 differs from
    // kCodeAddress and gives Address64.
    Bus64Status after = is_pci_state_model(model.id) ? Bus64Status::Plain : Bus64Status::Any;
    if (column.code != code)
        after = code == kCodeAddress ? Bus64Status::Address64 : Bus64Status::Data64;
    put_bus64_status(event, model.id, after);
    update_event_from_size(model, event, before, after, false);
    return true;
}

} // namespace

bool edit_event_column(const WindowHub& hub, EventRecord& event, IndexCode code)
{
    const ModelRecord& model = *hub.trace->model;
    if (code == kCodeSample && hub.kind == WindowKind::Setup)
        return evname_edit(hub.trace->setup->events, event, "Event Name");
    if (!is_field_code(code) && !is_adda_code(code)) {
        show_msg(Msg::NoFieldDialog);
        return false;
    }
    if (!(is_adda_code(code) ? edit_byte_column(hub, event, code)
                             : edit_field(hub, event, pattern_column(model, code))))
        return false;
    normalize_pci64_status(event, model.id);
    return true;
}

} // namespace tracova
