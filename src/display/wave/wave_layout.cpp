/*
 * Works out where the parts of a waveform window go and stores the result in the toolkit's items,
 * from which wave_layout_rects later derives the drawing rectangles. The name list has to be
 * filled first, since its column width sets the split between names and waves and its row count
 * decides on the vertical bar. wavedlog_layout then settles the bars, places the items and
 * invalidates the window. The grid state records which bars are shown, and its marker set holds
 * the first sample on screen, from which pixel positions are measured. Rectangles include their
 * right and bottom edges, hence the offsets by one.
 */
#include "display/wave/wave_layout.h"

#include "display/wave/wave_text.h"
#include "display/wave/wave_view.h"
#include "grid/panes.h"
#include "grid/visibility.h"
#include "platform/toolkit/items.h"
#include "platform/toolkit/windows.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr int kNameItem = kWavePanes.left_body;
constexpr int kAreaInset = 2;
constexpr int kMinimumRows = 2;
constexpr int kMinimumNameCharacters = 8;

/// The room for the ruler's ticks and tags, and a little air above its labels.
constexpr int kRulerRoom = 18;

int ruler_height()
{
    return kRulerRoom + FONT_GetFontInfo().height;
}

/// The boxes of the readout, with their frames and a margin.
int readout_height()
{
    constexpr int kBoxRoom = 12;
    return kBoxRoom + FONT_GetFontInfo().height;
}

/// The most characters that the value of a row takes.
std::size_t value_characters(const WindowHub& hub, IndexCode code)
{
    // A byte row takes two hexadecimal digits a lane. A hexadecimal bus rounds up to whole digits,
    // so 10 bits need (10 + 3) / 4 = 3 characters; other buses are given one character a bit.
    const BusRow* bus = bus_of_row(*hub.data, code);
    if (!bus)
        return 2 * lanes_of(*hub.data, code).size();
    auto characters =
        static_cast<std::size_t>(bus->flags & kFieldHex ? (bus->bit_count + 3) / 4 : bus->bit_count);
    for (const ValueName& name : bus->value_names)
        characters = std::max(characters, name.name.size());
    return characters;
}

void wavelist_width(const Grid& grid, const std::vector<std::string>& names)
{
    // Name and value share the one column, so the longest of either decides, with a floor for
    // short names.
    std::size_t characters = kMinimumNameCharacters;
    for (const std::string& name : names)
        characters = std::max(characters, name.size());
    for (const IndexNode row : indexlist_side(grid.hub.data->wave_rows, Side::Right))
        characters = std::max(characters, value_characters(grid.hub, row.code));
    List& list = grid.body(Side::Left);
    LST_SetColumnWidth(list, 1,
                       LST_TextWidth(list, std::string(characters, 'A')) + 2 * LST_GetStyle(list).margin);
}

/// Gives the names and the waves what the bars leave of the room below the strips.
void wavedlog_set_listborders(const Grid& grid)
{
    Rect room = WND_ClientRect(grid.window);
    room.top = readout_height() + ruler_height();
    room.bottom -= grid.state.right.bar != 0 ? kScrollBarThickness : 0;
    room.right -= grid.state.vertical_bar != 0 ? kScrollBarThickness : 0;
    // The split follows the column width, so wavelist_width must have run before the items are
    // placed.
    const int split = get_totcellwidth(grid.window, kNameItem);
    const Rect waves{split, room.top, room.right, room.bottom};
    DLG_SetRect(grid.window, kNameItem, {0, room.top, split - 1, room.bottom});
    DLG_SetRect(grid.window, kWaveItem, waves);
    DLG_SetRect(grid.window, kSampleBar,
                Rect::sized(split, room.bottom + 1, waves.width(), kScrollBarThickness));
    DLG_SetRect(grid.window, kRowBar,
                Rect::sized(room.right + 1, room.top, kScrollBarThickness, waves.height()));
}

/// The lowest first row that brings the spare one into view.
int last_top_row(const Grid& grid)
{
    // With 10 rows, the spare included, and room for 4, this gives 7, which shows rows 7 to 10.
    // When everything fits, the result stays at row 1.
    return std::max(LST_Rows(grid.body(Side::Left)) + 1 - rows_that_fit(grid.window, kNameItem), 1);
}

void wavedlog_set_scrlbars(const Grid& grid)
{
    GridState& state = grid.state;
    const TraceInfo& trace = *grid.hub.trace;
    // Both bars start as absent and the passes can add a bar but not remove one, so the layout
    // cannot swing back and forth. A row bar added in the first pass narrows the waves, which the
    // second pass measures before it decides on the sample bar again.
    state.right.bar = state.vertical_bar = 0;
    // Each bar takes room that may make the other one necessary.
    for (int pass = 0; pass < 2; ++pass) {
        wavedlog_set_listborders(grid);
        if (samples_in_view(wave_layout_rects(grid).width, state.wave_scale) < trace_samples(trace).size())
            state.right.bar = kSampleBar;
        // The spare row is left out of the count: five names with room for five rows get no bar.
        if (LST_Rows(grid.body(Side::Left)) - 1 > rows_that_fit(grid.window, kNameItem))
            state.vertical_bar = kRowBar;
    }
    // A pass places the items before it decides on the bars, so a bar added last still needs its
    // room.
    wavedlog_set_listborders(grid);

    DLG_SetVisible(grid.window, kSampleBar, state.right.bar != 0);
    set_trace_bar_range(grid.window, kSampleBar, trace, wave_page_samples(grid));
    DLG_SetVisible(grid.window, kRowBar, state.vertical_bar != 0);
    const int last = state.vertical_bar != 0 ? last_top_row(grid) : 1;
    // Keeps the top row unless it now lies past the last one allowed, as after rows were removed
    // or the window grew. The bar's value is set from the state after this scroll.
    scroll_rows(grid, std::min(LST_VisibleCells(grid.body(Side::Left)).top, last));
    SCRLBR_SetRange(grid.window, kRowBar, {1, last, rows_that_fit(grid.window, kNameItem)});
    SCRLBR_SetValue(grid.window, kRowBar, state.left.visible.top);
}

} // namespace

// Reads the placed waveform item back, so it must follow the placing of the items to be current.
// The ruler takes what lies between the readout and that item, and the width stays at least 1
// however narrow the window is.
WaveLayout wave_layout_rects(const Grid& grid)
{
    const int right = WND_ClientRect(grid.window).right;
    const Rect frame = DLG_GetRect(grid.window, kWaveItem);
    const Rect area = frame.inset(kAreaInset, kAreaInset);
    return {.readout = {0, 0, right, readout_height() - 1},
            .ruler = {0, readout_height(), right, frame.top - 1},
            .frame = frame,
            .area = area,
            .width = std::max(area.right - area.left - kAreaInset, 1),
            .row_height = LST_RowHeight(grid.body(Side::Left), 1)};
}

SampleRange samples_on_screen(const MarkerSet& markers)
{
    return {markers.first_on_screen, markers.screen_end};
}

std::optional<SampleNo> marker_sample(const MarkerSet& markers, char letter)
{
    if (letter == 'X')
        return markers.x;
    // Letters other than X and Y are answered with the Z marker.
    const std::optional<Marker>& marker = letter == 'Y' ? markers.y : markers.z;
    return marker ? std::optional(marker->sample) : std::nullopt;
}

int pixel_of_sample(const Grid& grid, const WaveLayout& layout, SampleNo sample)
{
    return layout.area.left +
           samples_to_pixels(sample - grid.state.markers.first_on_screen, grid.state.wave_scale);
}

int wave_page_samples(const Grid& grid)
{
    // A page is three quarters of the view, so a quarter of the old samples stays in sight: 40
    // samples in view give 30. The lower limit of 1 keeps a page moving when a single sample fits.
    return std::max(samples_in_view(wave_layout_rects(grid).width, grid.state.wave_scale) * 3 / 4, 1);
}

void wavedlog_layout(const Grid& grid)
{
    const int rows_height = kMinimumRows * LST_RowHeight(grid.body(Side::Left), 1) + 2 * kAreaInset;
    WND_SetMinimumSize(grid.window, {2 * get_totcellwidth(grid.window, kNameItem) + kScrollBarThickness,
                                     readout_height() + ruler_height() + rows_height + kScrollBarThickness});
    wavedlog_set_scrlbars(grid);
    WND_Invalidate(grid.window);
}

void wavelist_fill(const Grid& grid)
{
    const std::vector<std::string> names = get_waveheader_arraystrpool(grid.hub);
    // One empty row follows the names, so row numbers run from 1 to the number of names plus 1.
    const int spare = static_cast<int>(names.size()) + 1;
    List& list = grid.body(Side::Left);
    LST_Resize(list, 1, spare);
    // Each row shows its value below its name.
    const int two_lines = 2 * FONT_GetFontInfo().height;
    for (int row = 1; row <= spare; ++row) {
        LST_SetRowHeight(list, row, two_lines);
        LST_SetText(list, {1, row}, row < spare ? names[static_cast<std::size_t>(row) - 1] : "");
    }
    wavelist_width(grid, names);
    // The list may have become shorter, and neither end of the selection may point past the spare
    // row.
    for (GridPosition* position : {&grid.state.cursor, &grid.state.anchor})
        position->row = std::min(position->row, spare);
}

void wavedlog_set_grayrect(const Grid& grid)
{
    // Without the sample bar there is no gap, because the row bar is as high as the waves. With
    // it, the space below the names is filled, and the corner below the row bar when both are
    // shown.
    if (grid.state.right.bar == 0)
        return;
    const Rect bar = DLG_GetRect(grid.window, kSampleBar);
    draw_gray_filler(grid.window, {0, bar.top, bar.left - 1, bar.bottom});
    if (grid.state.vertical_bar != 0)
        draw_gray_filler(grid.window, {bar.right + 1, bar.top, bar.right + kScrollBarThickness, bar.bottom});
}

} // namespace tracova
