/*
 * Moves the cursor and the markers of a waveform, draws their lines and reads out their times and
 * the row values. The positions live in the grid state's marker set, which the drawing code
 * shares. Lines are drawn by XOR, so a change follows a fixed order: toggle the old line off,
 * store the new position, toggle the new line on, then refresh the readout. The view must not
 * change between the two toggles, or the old line stays on screen.
 */
#include "display/wave/markers.h"

#include "display/wave/wave_layout.h"
#include "display/wave/wave_strips.h"
#include "display/wave/wave_text.h"
#include "display/wave/wave_view.h"
#include "platform/toolkit/items.h"
#include "platform/toolkit/menus.h"
#include "shell/documents.h"
#include "shell/frame/toolbar.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr MenuId kMarkerMenu{2077};
// Compared with the item number of a menu call; number 3 has no command here.
enum MarkerItem { SetY = 1, SetZ, ClearY = 4, ClearZ };

Colour line_colour(char letter)
{
    constexpr Colour kGreen = 0x8000A800;
    constexpr Colour kMagenta = 0x80A800A8;
    constexpr Colour kCyan = 0x8000A8A8;
    return letter == 'X' ? kGreen : letter == 'Y' ? kMagenta : kCyan;
}

// For Y and Z only. The cursor is a plain sample that is always set, and its letter would wrongly
// reach Z.
std::optional<Marker>& marker_of(MarkerSet& markers, char letter)
{
    return letter == 'Y' ? markers.y : markers.z;
}

void show_row_values(const Grid& grid)
{
    const WindowHub& hub = grid.hub;
    const std::vector<std::string> names = get_waveheader_arraystrpool(hub);
    const SampleNo x = grid.state.markers.x;
    // Rows count from 1 while the names count from 0, hence the lower limit of 1 and the row - 1
    // below.
    const Rect visible = grid.state.left.visible;
    for (int row = std::max(visible.top, 1); row <= std::min(visible.bottom, static_cast<int>(names.size()));
         ++row) {
        std::string text = names[static_cast<std::size_t>(row) - 1] + '\n';
        // The decoder takes an index into the loaded samples, so a cursor outside them leaves the
        // name without a value.
        if (loaded_samples(*hub.data).contains(x)) {
            const IndexCode code = indexlist_find(hub.data->wave_rows, Side::Right, row);
            text += wave_row_decoder(hub, code)(static_cast<int>(x - hub.data->first));
        }
        LST_SetText(grid.body(Side::Left), {1, row}, text);
    }
}

void clear_marker(const Grid& grid, char letter)
{
    // The line has to go while the marker still has its sample; after the reset there is no
    // position left to erase it at.
    toggle_marker_line(grid, letter);
    marker_of(grid.state.markers, letter).reset();
    readout_marker(grid);
}

} // namespace

std::optional<char> nearest_marker(const MarkerSet& markers, SampleNo sample)
{
    if (!markers.y && !markers.z)
        return std::nullopt;
    if (!markers.y || !markers.z)
        return markers.y ? 'Y' : 'Z';
    const bool y_is_lower = markers.y->sample <= markers.z->sample;
    // With Y at 100 and Z at 201 the midpoint is 150: sample 150 gives Y and 151 gives Z. Two
    // markers on the same sample can still be told apart, as that sample and those before it give
    // Y and later ones Z.
    const bool lower_is_nearer = sample <= (markers.y->sample + markers.z->sample) / 2;
    return y_is_lower == lower_is_nearer ? 'Y' : 'Z';
}

std::vector<ReadoutItem> time_differences(const WindowHub& hub)
{
    const MarkerSet& markers = hub.grid->markers;
    const std::optional<TimeValue> x = sample_abstime(hub, markers.x);
    if (!x)
        return {};
    std::vector<ReadoutItem> items{{ReadoutId::XToTrigger, TimeToStr(*x)}};
    // A marker keeps the time it had when it was set, so only the cursor's time is looked up anew.
    if (markers.y)
        items.push_back({ReadoutId::XToY, TimeToStr(sub_time(*x, markers.y->time))});
    if (markers.z)
        items.push_back({ReadoutId::XToZ, TimeToStr(sub_time(*x, markers.z->time))});
    if (markers.y && markers.z)
        items.push_back({ReadoutId::ZToY, TimeToStr(sub_time(markers.z->time, markers.y->time))});
    return items;
}

void toggle_marker_line(const Grid& grid, char letter)
{
    const std::optional<SampleNo> sample = marker_sample(grid.state.markers, letter);
    // A line off screen is neither drawn nor erased, which keeps pairs of calls balanced as long
    // as the view stays the same.
    if (!sample || !samples_on_screen(grid.state.markers).contains(*sample))
        return;
    const WaveLayout layout = wave_layout_rects(grid);
    const int x = pixel_of_sample(grid, layout, *sample);
    Canvas canvas(grid.window);
    canvas.colour = line_colour(letter);
    // Drawing the same line again at the same pixel restores what was under it.
    canvas.mode = PenMode::Xor;
    canvas.line({x, layout.frame.top + 1}, {x, layout.frame.bottom - 1});
}

void adjust_marker(const Grid& grid, char letter, SampleNo sample)
{
    MarkerSet& markers = grid.state.markers;
    toggle_marker_line(grid, letter);
    if (letter == 'X') {
        markers.x = sample;
        // Keeps the cursor's place within the width in step with its sample, since wave_draw
        // derives the next view from both.
        markers.cursor_position = cursor_position_of(sample - markers.first_on_screen,
                                                     wave_layout_rects(grid).width, grid.state.wave_scale);
    } else {
        // A trace without times stores a zero time; time_differences then returns early because
        // the cursor has no time either.
        marker_of(markers, letter) = Marker{sample, sample_abstime(grid.hub, sample).value_or(TimeValue{})};
    }
    toggle_marker_line(grid, letter);
    // The letter moves to the end, so the tags run from the least to the most recently moved: XYZ
    // becomes XZY when Y moves.
    std::erase(markers.tags, letter);
    markers.tags += letter;
    readout_marker(grid);
}

void readout_marker(const Grid& grid)
{
    GridState& state = grid.state;
    state.readout = time_differences(grid.hub);
    draw_timediffs(grid);
    wave_draw_ruler(grid);
    // The bar counts in the shifted units that set_trace_bar_range gave it.
    SCRLBR_SetValue(grid.window, kSampleBar,
                    static_cast<int>(state.markers.x >> trace_bar_shift(*grid.hub.trace)));
    // During a drag the rows keep their earlier values; a readout after the drag has ended brings
    // them up to date.
    if (!state.markers.dragging)
        show_row_values(grid);
}

void markermenu_itemproc(const MenuCall& call)
{
    // Stays empty for other kinds of window, which disables the items on opening and makes the
    // commands do nothing.
    const auto grid = kind_of(call.window) == WindowKind::Waveform ? grid_of(*call.window) : std::nullopt;
    if (call.opening()) {
        MENU_SetItemEnable(kMarkerMenu, SetY, grid.has_value());
        MENU_SetItemEnable(kMarkerMenu, SetZ, grid.has_value());
        MENU_SetItemEnable(kMarkerMenu, ClearY, grid && grid->state.markers.y);
        MENU_SetItemEnable(kMarkerMenu, ClearZ, grid && grid->state.markers.z);
    } else if (grid && (call.item == SetY || call.item == SetZ)) {
        adjust_marker(*grid, call.item == SetY ? 'Y' : 'Z', grid->state.markers.x);
    } else if (grid && (call.item == ClearY || call.item == ClearZ)) {
        clear_marker(*grid, call.item == ClearY ? 'Y' : 'Z');
    }
}

void marker_toolbar_adjust(Window* front)
{
    // Without a hub the buttons stay as they are.
    if (!hub_of(front))
        return;
    for (const ToolCell button : {ToolCell::MarkerY, ToolCell::MarkerZ})
        TOOLBAR_SetAttrib(button, kind_of(front) == WindowKind::Waveform ? kToolEnabled : kToolHidden);
}

} // namespace tracova
