#include "display/search/search_commands.h"

#include "display/list/list_paging.h"
#include "display/list/list_rows.h"
#include "display/search/pattern_window.h"
#include "display/search/search_menu.h"
#include "display/search/search_pair.h"
#include "display/trace_view.h"
#include "records/display_data.h"
#include "records/trace_info.h"
#include "shell/dialogs/boxes.h"
#include "shell/documents.h"
#include "shell/messages.h"
#include "tracer/cut_off.h"

#include <algorithm>

namespace tracova {

namespace {

/// The fields of the PCI timing boards that show the Ext7 pin, whose bit the search mark takes.
constexpr std::array<IndexCode, 4> kExt7Fields{2, 32, 40, 41};

constexpr std::string_view kSearchWarning = "Search will overwrite sampled\nvalues of the Ext7 pin.\n";
constexpr std::string_view kExtractWarning = "Extract will overwrite sampled\nvalues of the Ext7 pin.\n";

/// A state list that a search command works on, with the pattern that it is to use.
struct ListSearch {
    Window& list;
    WindowHub& hub;
    EventRecord pattern;
    SampleNo origin; ///< Where the cursor was.

    SearchState& state() const
    {
        if (!hub.search)
            hub.search = std::make_unique<SearchState>();
        return *hub.search;
    }

    bool forward() const { return state().direction == SearchDirection::Forward; }

    /// The end of the trace that a search in this direction runs into.
    SampleNo trace_end(bool going_forward) const
    {
        const SampleRange samples = trace_samples(*hub.trace);
        return going_forward ? samples.last() : samples.first;
    }

    /// Loads around the first match beyond `position`, which is not expected before `sample`.
    Msg load_match(SampleNo position, SampleNo sample) const
    {
        if (position == trace_end(forward()))
            return Msg::NotFound;
        state().position = position;
        // The cursor goes to the first marked row from `sample` on, which must not be the one it is leaving.
        return list_scrolltrace(list, ListLoad::Search,
                                forward() ? std::max(sample, position + 1) : std::min(sample, position - 1));
    }

    /// Takes the list back to the rows around the cursor. The search has ended by then, so what the tracer
    /// cut off is told as samples that did not come (`show_load_failure`).
    Msg reload() const
    {
        state().running = false;
        const Msg result = list_scrolltrace(list, ListLoad::Jump, origin);
        // Rows that still carry the marks of a search that is off would pass for matches.
        if (result != Msg::None && !state().search_on && WND_IsOpen(list)) {
            if (const auto grid = grid_of(list))
                forget_search_marks(*grid);
        }
        return result;
    }
};

Result<ListSearch> begin_search(Window* window, PatternKind kind, bool toggles)
{
    const Result<SearchPair> pair = find_search_pair(window);
    if (!pair)
        return pair.error();
    if (!pair->pattern_window && !pair->hub.search)
        return Msg::WrongWindowKind;
    if (window != &pair->list) {
        WND_Select(pair->list);
        WND_Invalidate(pair->list);
    }
    const EventRecord pattern = pair->pattern(kind);
    const bool switches_off =
        toggles && (kind == PatternKind::Search ? pair->search_on() : pair->extract_on());
    if (pattern_is_empty(pattern) && !switches_off)
        return Msg::EmptyPattern;
    return ListSearch{pair->list, pair->hub, pattern, find_abssampno(pair->hub, get_marker(pair->hub))};
}

bool may_overwrite_ext7(const WindowHub& hub, std::string_view warning)
{
    const auto shows_ext7 = [](const IndexNode& column) {
        return std::ranges::count(kExt7Fields, column.code) > 0;
    };
    if (!is_pci_timing_model(hub.trace->model->id) ||
        std::ranges::none_of(hub.data->list_columns, shows_ext7))
        return true;
    return dlog_duobutton("Warning", warning, "Start", "Cancel", BoxIcon::Warning) == Answer::First;
}

/// Shows a failure of the list's loads, of which a cut-off search must not pass for a miss.
bool show_search_failure(const WindowHub& hub, Msg result, TracerWork work = TracerWork::Search)
{
    return show_failure(cut_off_message(work, result, hub.trace->name == kTracerSource));
}

/// Shows a failure, and tells whether it left the search without a match to stand on.
bool show_miss(const WindowHub& hub, Msg result)
{
    show_search_failure(hub, result);
    return result == Msg::NotFound || result == Msg::Cancelled;
}

/// Offers to search on from the other end of the trace; nothing when the user declines.
std::optional<Msg> ask_search_wraparound(const ListSearch& search)
{
    if (!std::exchange(search.state().wrap_allowed, false))
        return Msg::NotFound;
    const bool forward = search.forward();
    const std::string_view question = forward ? "Pattern not found.\nContinue search from start of buffer? "
                                              : "Pattern not found.\nContinue search from end of buffer? ";
    if (dlog_duobutton("Search", question, "Yes", "No", BoxIcon::Warning) != Answer::First)
        return std::nullopt;
    const SampleNo start = search.trace_end(!forward);
    return search.load_match(forward ? start - 1 : start + 1, start);
}

/// Goes on from the cursor while the loaded rows carry the marks of the pattern.
Msg go_to_marked_row(const ListSearch& search)
{
    const GridState& grid = *search.hub.grid;
    if (const auto row = find_nextmatch(search.hub, get_marker(search.hub) + (search.forward() ? 1 : -1))) {
        if (check_scrolloverflow(search.hub, !search.state().extract_on, *row))
            return search.load_match(search.origin, find_abssampno(search.hub, *row));
        set_marker(search.list, *row);
        return Msg::None;
    }
    if (grid.sample_rows.empty())
        return Msg::NotFound;
    const SampleNo edge = (search.forward() ? grid.sample_rows.back() : grid.sample_rows.front()).sample;
    return edge == search.trace_end(search.forward()) ? Msg::NotFound
                                                      : search.load_match(search.origin, edge);
}

void go_to_match(Window* window, SearchDirection direction)
{
    const Result<ListSearch> search = begin_search(window, PatternKind::Search, false);
    if (!search)
        return show_msg(search.error());
    const bool changed =
        !search->hub.search || !pattern_equals(search->pattern, search->state().search_pattern);
    if (changed && !may_overwrite_ext7(search->hub, kSearchWarning))
        return;

    SearchState& state = search->state();
    const bool rows_are_marked = state.search_on && !changed;
    state.search_pattern = search->pattern;
    state.search_on = state.running = state.wrap_allowed = true;
    state.direction = direction;
    std::optional<Msg> result =
        rows_are_marked ? go_to_marked_row(*search) : search->load_match(search->origin, search->origin);
    if (result == Msg::NotFound)
        result = ask_search_wraparound(*search);
    state.running = false;
    state.direction = SearchDirection::Forward;

    if (!result || show_miss(search->hub, *result)) {
        state.search_on = false;
        show_load_failure(search->list, search->reload());
    } else if (result != Msg::None) {
        // The list still has the rows it had, and the next step must not trust marks of another pattern.
        state.search_on = rows_are_marked;
    }
}

} // namespace

void editsearch_fnc(const MenuCall&)
{
    Window* front = WND_Front();
    if (kind_of(front) == WindowKind::SearchPattern)
        return;
    const Result<SearchPair> pair = front ? find_search_pair(front) : Msg::NoWindow;
    if (!pair)
        return show_msg(pair.error(), MessageKind::Box);
    if (!pair->pattern_window) {
        show_failure(srcdlog_create(pair->hub));
        return;
    }
    WND_Select(*pair->pattern_window);
    if (WND_GetState(*pair->pattern_window) == WindowState::Iconic)
        restore_window(*pair->pattern_window);
}

void search_fnc(const MenuCall& call)
{
    const Result<ListSearch> search = begin_search(call.window, PatternKind::Search, true);
    if (!search)
        return show_msg(search.error());
    if (!search->state().search_on && !may_overwrite_ext7(search->hub, kSearchWarning))
        return;
    SearchState& state = search->state();
    state.search_pattern = search->pattern;
    state.search_on = state.running = state.wrap_allowed = !state.search_on;
    const Msg result = state.search_on ? search->load_match(search->origin, search->origin) : Msg::None;
    if (!state.search_on || show_miss(search->hub, result))
        show_load_failure(search->list, search->reload());
    else if (result != Msg::None)
        state.search_on = false;
    state.running = false;
}

void nextmatch_fnc(const MenuCall& call)
{
    go_to_match(call.window, SearchDirection::Forward);
}

void prevmatch_fnc(const MenuCall& call)
{
    go_to_match(call.window, SearchDirection::Backward);
}

void extract_fnc(const MenuCall& call)
{
    const Result<ListSearch> search = begin_search(call.window, PatternKind::Extract, true);
    if (!search) {
        show_msg(search.error());
    } else if (SearchState& state = search->state(); state.extract_on) {
        state.extract_pattern = search->pattern;
        state.extract_on = false;
        const Msg result = search->reload();
        // After a failure the list still has the rows it had, here as below.
        state.extract_on = result != Msg::None;
        show_load_failure(search->list, result);
    } else if (may_overwrite_ext7(search->hub, kExtractWarning)) {
        state.extract_pattern = search->pattern;
        state.extract_on = true;
        state.position = search->origin;
        const Msg result = list_scrolltrace(search->list, ListLoad::Search, search->origin);
        state.extract_on = result == Msg::None;
        show_search_failure(search->hub, result, TracerWork::Extract);
    }
    search_toolbar_adjust(WND_Front());
}

} // namespace tracova
