/*
 * Lays out the monitor window's rule list, scroll bar and explanation pane, and draws the cells of
 * the list. resize_viol_list is the way in: it picks the view, and for a grid it stores a RuleGrid
 * in the window's data, fills the list and selects a rule again. Drawing, hit testing and
 * scrolling read that stored grid back, so they agree with the last layout. In the automatic-clear
 * view the data is empty, and the functions that need a grid then do nothing.
 */
#include "monitors/violations/rule_view.h"

#include "monitors/violations/rules.h"
#include "monitors/violations/status.h"
#include "monitors/violations/window.h"
#include "platform/toolkit/items.h"
#include "platform/toolkit/lists.h"
#include "shell/frame/status_bar.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr Colour kKeptGreen = 0x8000BF00;
constexpr Colour kViolatedRed = 0x80FF0000;

constexpr int kLedPanelWidth = 22;
constexpr int kLabelGap = 4;
constexpr int kFewestVisibleRows = 3;

/// What the frame and margins of the explanation pane take from its height.
constexpr int kPaneFrame = 12;

// List cells count from 1 and rules from 0. With 10 rows, rule 23 stands in column 3, row 4.
Cell cell_of(const RuleGrid& grid, int rule)
{
    return {rule / grid.rows + 1, rule % grid.rows + 1};
}

std::optional<int> rule_in(Window& window, Cell cell)
{
    const ViolationList* list = violations_of(&window);
    const std::optional<RuleGrid> grid = rule_grid_of(window);
    if (!list || !grid)
        return std::nullopt;
    // The reverse of cell_of: column 3, row 4 of 10 rows gives 10 * 2 + 4 - 1 = 23. With only 23
    // rules that cell is past the end, so it holds no rule.
    const int rule = grid->rows * (cell.column - 1) + cell.row - 1;
    return rule >= 0 && rule < std::ssize(list->rules) ? std::optional(rule) : std::nullopt;
}

/// The panels of a column join into one raised strip. Gives the panel's right edge.
int draw_led_panel(Canvas& canvas, Rect cell, RuleState state, bool first, bool last)
{
    const Rect panel = Rect::sized(cell.left, cell.top, kLedPanelWidth, cell.height());
    // Only the first panel of a column keeps a black top edge and only the last a bottom one, so
    // those between run into each other.
    const Rect face{panel.left + 1, panel.top + (first ? 1 : 0), panel.right - 1,
                    panel.bottom - (last ? 1 : 0)};
    canvas.fill(panel, kBlack);
    canvas.fill(face, kShadowGrey);
    // Each fill covers less than the one before. What stays visible is white at the left and
    // shadow grey at the right, which makes the strip look raised.
    canvas.fill({face.left, face.top, face.right - 1, face.bottom - (last ? 1 : 0)}, kWhite);
    canvas.fill({face.left + 1, face.top + (first ? 1 : 0), face.right - 1, face.bottom - (last ? 1 : 0)},
                kFaceGrey);
    // A masked rule has its lamp unlit, whatever its colour.
    draw_led(canvas, panel, state == RuleState::Violated ? LedColour::Red : LedColour::Green,
             state != RuleState::Masked);
    return panel.right;
}

/// Gives the box's right edge.
int draw_box(Canvas& canvas, Rect cell, RuleState state)
{
    const Rect box = Rect::sized(cell.left, cell.top, cell.height(), cell.height()).inset(2, 2);
    // A masked rule's box stays empty, with only a grey frame.
    if (state != RuleState::Masked)
        canvas.fill(box, state == RuleState::Violated ? kViolatedRed : kKeptGreen);
    canvas.colour = state == RuleState::Masked ? kFillerGrey : kBlack;
    canvas.frame(box);
    if (state == RuleState::Violated) {
        const Rect cross = box.inset(box.width() / 7, box.width() / 7);
        canvas.line({cross.left, cross.top}, {cross.right, cross.bottom});
        canvas.line({cross.left, cross.bottom}, {cross.right, cross.top});
    }
    return box.right;
}

void viol_list_drawcell(CellPaint& paint)
{
    Canvas& canvas = paint.canvas;
    // The ground is painted before anything else, so cells without a rule and hidden rules come
    // out blank.
    canvas.fill(paint.rect, kWhite);
    const std::optional<int> rule = rule_in(paint.window, paint.cell);
    if (!rule)
        return;
    // No null check is needed, as rule_in gives a rule only when the window has a list.
    const ViolationList& list = *violations_of(&paint.window);
    const RuleState state = state_of(list.status, list.rules[*rule]);
    if (state == RuleState::Hidden)
        return;

    // The strip ends at the bottom of a column, or at the last rule when that column is not full.
    const bool last =
        paint.cell.row == rule_grid_of(paint.window)->rows || *rule + 1 == std::ssize(list.rules);
    const int lamp_right = list.status.showLeds
                               ? draw_led_panel(canvas, paint.rect, state, paint.cell.row == 1, last)
                               : draw_box(canvas, paint.rect, state);
    const bool selected = *rule == list.selectedRow;
    if (selected)
        canvas.fill({lamp_right + 2, paint.rect.top + 1, paint.rect.right - 1, paint.rect.bottom - 1},
                    kBlack);
    // Selection goes before masking: a selected masked rule is white on black, not grey.
    canvas.colour = selected ? kWhite : state == RuleState::Masked ? kGrey : kBlack;
    canvas.text({lamp_right + kLabelGap, paint.rect.top + 2 + FONT_GetFontInfo().ascent}, paint.text);
}

// A rule's cell depends on the number of rows, so the list is emptied and each label set anew on
// every layout.
void fill_list(Window& window, const ViolationList& rules, const RuleGrid& grid)
{
    List& list = LST_Get(window, RuleListItem);
    LST_SetStyle(list, {.frame = 0, .draw = viol_list_drawcell});
    LST_Resize(list, 0, 0);
    LST_Resize(list, grid.columns, grid.rows);
    for (int column = 1; column <= grid.columns; ++column)
        LST_SetColumnWidth(list, column, grid.cell_width);
    for (int row = 1; row <= grid.rows; ++row)
        LST_SetRowHeight(list, row, grid.cell_height);
    for (int rule = 0; rule < std::ssize(rules.rules); ++rule)
        LST_SetText(list, cell_of(grid, rule), rules.rules[rule].label);
}

void lay_out_grid(Window& window, const ViolationList& list)
{
    const FontInfo info = FONT_GetFontInfo();
    const CharacterSize font{info.char_width, info.height};
    const int count = static_cast<int>(list.rules.size());
    const auto pane_height = [&](int width) {
        return list.status.showExplanation ? explanation_height(width, font) + kPaneFrame : 0;
    };

    // A width of 0 still gives one column, and only the cell size is used from this first grid.
    // The window may then be no narrower than one column and a scroll bar.
    const RuleGrid cells = lay_out_rules(count, 0, 0, font);
    const int narrowest = cells.cell_width + kRuleScrollBarWidth;
    const int width = std::max(WND_ClientRect(window).width(), narrowest);
    WND_SetMinimumSize(window, {narrowest, kFewestVisibleRows * cells.cell_height + pane_height(width)});

    const int height = WND_ClientRect(window).height() - pane_height(width);
    const RuleGrid grid = lay_out_rules(count, width, height, font);
    const int bar_width = grid.visible_rows < grid.rows ? kRuleScrollBarWidth : 0;
    // The grid has to be stored before select_rule below, which does nothing without one.
    WND_Data(window) = grid;
    DLG_SetRect(window, RuleListItem, Rect::sized(0, 0, width - bar_width, height));
    DLG_SetRect(window, RuleScrollBarItem, Rect::sized(width - bar_width, 0, bar_width, height));
    DLG_SetRect(window, ExplanationItem, Rect::sized(0, height, width, pane_height(width)));
    DLG_SetVisible(window, RuleScrollBarItem, bar_width > 0);
    // The bar's value is the topmost visible row, counted from 0. With 14 rows of which 10 are
    // visible it goes up to 4.
    SCRLBR_SetRange(window, RuleScrollBarItem, {0, grid.rows - grid.visible_rows, grid.visible_rows});
    fill_list(window, list, grid);
    // There must be at least one rule, since std::clamp needs its lower bound to be no higher than
    // its upper one. Clamping keeps the selection valid if the list has become shorter.
    select_rule(window, std::clamp(list.selectedRow, 0, count - 1));
}

} // namespace

void resize_viol_list(Window& window)
{
    const ViolationList* list = violations_of(&window);
    if (!list)
        return;
    const bool has_grid = view_of(list->status) != MonitorView::AutomaticClear;
    DLG_SetVisible(window, AutomaticClearItem, !has_grid);
    DLG_SetVisible(window, RuleListItem, has_grid);
    DLG_SetVisible(window, ExplanationItem, has_grid && list->status.showExplanation);
    if (has_grid) {
        lay_out_grid(window, *list);
        // Reads selectedRow after the layout, which may have clamped it.
        if (!list->status.enabled)
            update_explain_item(window, list->selectedRow);
    } else {
        // With the data empty, rule_grid_of gives nothing, and that is how vqzm_drawproc knows it
        // has to paint the ground.
        WND_Data(window).reset();
        DLG_SetVisible(window, RuleScrollBarItem, false);
        DLG_SetRect(window, AutomaticClearItem, WND_ClientRect(window).inset(kPaneFrame, 0));
    }
    WND_Invalidate(window);
}

void vqzm_drawproc(Window& window)
{
    if (!rule_grid_of(window))
        Canvas(window).fill(WND_ClientRect(window), kFaceGrey);
}

void Vqzm_Draw(Window& window)
{
    LST_Invalidate(LST_Get(window, RuleListItem));
}

std::optional<RuleGrid> rule_grid_of(Window& window)
{
    // The pointer form of any_cast gives null for empty data instead of throwing.
    const auto* grid = std::any_cast<RuleGrid>(&WND_Data(window));
    return grid ? std::optional(*grid) : std::nullopt;
}

std::optional<int> rule_at(Window& window, Point where)
{
    const std::optional<Cell> cell = LST_FindCell(LST_Get(window, RuleListItem), where);
    return cell ? rule_in(window, *cell) : std::nullopt;
}

void select_rule(Window& window, int rule)
{
    const std::optional<RuleGrid> grid = rule_grid_of(window);
    if (!grid)
        return;
    violations_of(&window)->selectedRow = rule;
    const int row = rule % grid->rows;
    // Scrolls no further than needed. With 5 visible rows and the rule in row 12, the top must lie
    // between 8 and 12: a top of 3 becomes 8, while 10 stays.
    const int top = std::clamp(SCRLBR_GetValue(window, RuleScrollBarItem), row - grid->visible_rows + 1, row);
    SCRLBR_SetValue(window, RuleScrollBarItem, top);
    follow_scroll_bar(window);
}

void follow_scroll_bar(Window& window)
{
    // The bar counts rows from 0 and the list from 1.
    LST_ScrollTo(LST_Get(window, RuleListItem), {1, SCRLBR_GetValue(window, RuleScrollBarItem) + 1});
    Vqzm_Draw(window);
}

void update_explain_item(Window& window, int rule)
{
    ViolationList* list = violations_of(&window);
    if (!list || !rule_grid_of(window) || rule < 0 || rule >= std::ssize(list->rules))
        return;
    // Remembered so that vqzmmaskselect_fnc can fill the pane again after it was blanked.
    list->explainedRow = rule;
    DLG_SetText(window, ExplanationItem, explanation_of(list->rules[rule]));
}

void blank_explanation(Window& window)
{
    DLG_SetText(window, ExplanationItem, "");
}

} // namespace tracova
