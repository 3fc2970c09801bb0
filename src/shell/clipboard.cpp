#include "shell/clipboard.h"

namespace tracova {
namespace {

struct Clipboard {
    std::vector<ClipEntry> entries;
    std::vector<EventClipEntry> events;
    ModelId owner{};
    ClipType type = ClipType::None;
};

Clipboard clipboard;

bool holds_events(ClipType type)
{
    return type == ClipType::SetupEvents || type == ClipType::SearchEvents;
}

bool fits(ModelId owner, ClipType type)
{
    const ClipType held = clipboard.type;
    return owner == clipboard.owner &&
           (held == ClipType::None || held == type || (holds_events(held) && holds_events(type)));
}

template <typename Entries>
bool access(Entries& slot, Entries& entries, ClipOperation operation, ModelId owner, ClipType type)
{
    switch (operation) {
    case ClipOperation::Get:
        if (!fits(owner, type) || !entries.empty())
            return false;
        entries = slot;
        return true;
    case ClipOperation::Put:
        // Owner and type speak for both slots, so what the other one holds would pass for the new owner's.
        if (!fits(owner, type))
            clipboard = {};
        slot = entries;
        clipboard.owner = owner;
        clipboard.type = type;
        return true;
    case ClipOperation::Clear: slot.clear(); return true;
    case ClipOperation::Has: return fits(owner, type) && !slot.empty();
    }
    return false;
}

} // namespace

bool clipbook_access(std::vector<ClipEntry>& entries, ClipOperation operation, ModelId owner, ClipType type)
{
    return access(clipboard.entries, entries, operation, owner, type);
}

bool clipbook_access(std::vector<EventClipEntry>& entries, ClipOperation operation, ModelId owner,
                     ClipType type)
{
    return access(clipboard.events, entries, operation, owner, type);
}

void clipbook_init()
{
    clipboard = {};
}

void clipbook_uninit()
{
    clipbook_init();
}

} // namespace tracova
