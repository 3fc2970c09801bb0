/*
 * Pairs a state list with its search pattern window by walking the open windows and comparing
 * model name and program selection. The lookup may start from either window, and the pair it
 * returns then answers which patterns apply.
 */
#include "display/search/search_pair.h"

#include "records/trace_info.h"
#include "shell/documents.h"

namespace tracova {

namespace {

// With several matches the first in window order wins.
Window* find_partner(const TraceInfo& trace, WindowKind kind)
{
    for (Window* window : WND_List()) {
        if (kind_of(window) != kind)
            continue;
        const TraceInfo& other = *hub_of(window)->trace;
        if (other.model->name == trace.model->name &&
            other.setup->program_select == trace.setup->program_select)
            return window;
    }
    return nullptr;
}

} // namespace

EventRecord SearchPair::pattern(PatternKind kind) const
{
    // The kind's number is the index into the events, so Search must stay 0 and Extract 1.
    if (const WindowHub* patterns = hub_of(pattern_window))
        return patterns->trace->setup->events[static_cast<std::size_t>(kind)];
    if (!hub.search)
        return {};
    return kind == PatternKind::Search ? hub.search->search_pattern : hub.search->extract_pattern;
}

Result<SearchPair> find_search_pair(Window* window)
{
    WindowHub* hub = hub_of(window);
    if (!hub)
        return Msg::NoWindowData;
    if (hub->kind == WindowKind::List)
        return SearchPair{*window, *hub, find_partner(*hub->trace, WindowKind::SearchPattern)};
    if (hub->kind != WindowKind::SearchPattern)
        return Msg::WrongWindowKind;
    // A missing list is a failure, unlike a missing pattern window above, because the pair holds
    // references to the list and its hub.
    Window* list = find_partner(*hub->trace, WindowKind::List);
    if (!list)
        return Msg::NoWindow;
    return SearchPair{*list, *hub_of(list), window};
}

} // namespace tracova
