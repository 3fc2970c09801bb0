/*
 * Works out which search commands a window can use and shows the answer in the Search menu and on
 * the toolbar. Both take the pattern commands from offer_for, so they agree for the same window.
 * Keys go through run_search_item, which refreshes the menu and then lets its enable marks decide.
 */
#include "display/search/search_menu.h"

#include "display/search/search_pair.h"
#include "platform/toolkit/menus.h"
#include "shell/documents.h"
#include "shell/frame/toolbar.h"

namespace tracova {

namespace {

/// What the search commands can do for a window.
struct SearchOffer {
    bool next_match = false;
    bool previous_match = false;
    bool extract = false;
    bool search_on = false;
    bool extract_on = false;
};

// A window without a search pair gets the default offer, in which everything is off.
SearchOffer offer_for(Window* window)
{
    const Result<SearchPair> pair = find_search_pair(window);
    if (!pair)
        return {};
    const bool has_pattern = !pattern_is_empty(pair->pattern(PatternKind::Search));
    // Extract stays on offer while it is on, even if its pattern has been emptied, so that it can
    // be switched off again. Stepping back is not offered during an extract.
    return {.next_match = has_pattern,
            .previous_match = has_pattern && !pair->extract_on(),
            .extract = pair->extract_on() || !pattern_is_empty(pair->pattern(PatternKind::Extract)),
            .search_on = pair->search_on(),
            .extract_on = pair->extract_on()};
}

void set_item(SearchItem item, bool enabled, bool checked = false)
{
    MENU_SetItemEnable(kSearchMenu, static_cast<int>(item), enabled);
    MENU_SetItemCheck(kSearchMenu, static_cast<int>(item), checked);
}

void set_button(ToolCell cell, bool shown, bool enabled = true)
{
    if (shown)
        toolbar_enable(cell, enabled);
    else
        toolbar_hide(cell);
}

} // namespace

void searchmenu_adjuststate()
{
    Window* front = WND_Front();
    const SearchOffer offer = offer_for(front);
    set_item(SearchItem::EditPattern, kind_of(front) == WindowKind::List);
    set_item(SearchItem::Extract, offer.extract, offer.extract_on);
    // As with Extract, a running mark of matches can be switched off after the pattern was
    // emptied.
    set_item(SearchItem::Search, offer.next_match || offer.search_on, offer.search_on);
    set_item(SearchItem::PreviousMatch, offer.previous_match);
    set_item(SearchItem::NextMatch, offer.next_match);
    // The edge items depend on the window kind alone, since their pattern is made from the
    // selected rows when they run.
    for (const SearchItem item : {SearchItem::PreviousEdge, SearchItem::NextEdge, SearchItem::EdgeOption})
        set_item(item, kind_of(front) == WindowKind::Waveform);
}

void searchmenu_itemproc(const MenuCall& call)
{
    if (call.opening())
        searchmenu_adjuststate();
}

void run_search_item(SearchItem item)
{
    // The marks may date from another window or an earlier pattern, so they are set anew before
    // the item is read.
    searchmenu_adjuststate();
    const MenuItem entry = MENU_GetItem(kSearchMenu, static_cast<int>(item));
    if (entry.enabled)
        call_menu_proc(entry.procedure, static_cast<int>(item));
}

void search_toolbar_adjust(Window* window)
{
    const WindowKind kind = kind_of(window);
    const bool searches_samples = kind == WindowKind::List || kind == WindowKind::SearchPattern;
    const SearchOffer offer = offer_for(window);
    set_button(ToolCell::EditPattern, kind == WindowKind::List);
    set_button(ToolCell::NextMatch, searches_samples, offer.next_match);
    set_button(ToolCell::PreviousMatch, searches_samples, offer.previous_match);
    // Extract is handled apart from set_button because its button also shows whether it is on.
    if (searches_samples)
        toolbar_enable(ToolCell::Extract, offer.extract, offer.extract_on);
    else
        toolbar_hide(ToolCell::Extract);
    set_button(ToolCell::NextEdge, !searches_samples);
    set_button(ToolCell::PreviousEdge, !searches_samples);
}

} // namespace tracova
