#include "shell/frame/status_bar.h"

#include "platform/toolkit/desktop.h"
#include "shell/frame/toolbar.h"
#include "shell/settings/options.h"

#include <algorithm>
#include <array>

namespace tracova {
namespace {

using namespace std::chrono_literals;

constexpr Milliseconds kBlinkInterval = 300ms;
constexpr Milliseconds kDoubleClickMargin = 10ms;
constexpr int kMessageWidth = 60;
constexpr int kLedIndent = 5;

std::array<std::vector<StatusField>, kConsoleStatusLine> status_lines;
bool blink_dark = false;
UiTimer blink_timer;
UiTimer click_timer;

std::vector<StatusField>& fields_of(int line)
{
    return status_lines[static_cast<std::size_t>(line - 1)];
}

StatusField* field_of(int line, int id)
{
    auto& fields = fields_of(line);
    const auto found = std::ranges::find(fields, id, &StatusField::field_id);
    return found == fields.end() ? nullptr : &*found;
}

Bitmap led_picture(LedColour colour, bool lit, bool shaded)
{
    if (colour == LedColour::None)
        return {};
    const char* strip = shaded ? (lit ? "LEDON" : "LEDOFF") : (lit ? "plain-led-on" : "plain-led-off");
    return BM_LoadCell(strip, static_cast<int>(colour) - 1);
}

/// The field is looked up anew and copied, as it may have gone since, or go during the call.
void call_field(int line, int id, StatusFieldProc StatusField::*procedure)
{
    if (const StatusField* field = field_of(line, id); field && field->*procedure)
        (field->*procedure)(StatusField(*field));
}

void field_clicked(int line, int id, bool double_click)
{
    click_timer.stop();
    const StatusField* field = field_of(line, id);
    if (double_click || !field || !field->on_double_click) {
        call_field(line, id, double_click ? &StatusField::on_double_click : &StatusField::on_click);
        return;
    }
    // The click counts only if it does not turn out to be half of a double click.
    click_timer.start(double_click_time() + kDoubleClickMargin, [line, id] {
        click_timer.stop();
        if (!WND_FrontDialog())
            call_field(line, id, &StatusField::on_click);
    });
}

void show_line(int line)
{
    std::vector<StatusCell> cells;
    for (const StatusField& field : fields_of(line)) {
        const bool lit =
            field.led_mode == LedMode::Lit || (field.led_mode == LedMode::Blinking && !blink_dark);
        const bool has_led = field.led_side != LedSide::None;
        cells.push_back({.id = field.field_id,
                         .text = field.text,
                         .width = field.width,
                         .stretches = line == kMainStatusLine && field.field_id == kMessageField,
                         .enabled = field.enabled,
                         .has_led = has_led,
                         .led_at_right = field.led_side == LedSide::Right,
                         .led = has_led ? led_picture(field.led_colour, lit, GetUiOptions().status_line_leds)
                                        : Bitmap()});
    }
    DESK_SetStatusLine(line, cells, field_clicked);
}

void blink()
{
    blink_dark = !blink_dark;
    for (int line = kMainStatusLine; line <= kConsoleStatusLine; ++line) {
        if (std::ranges::count(fields_of(line), LedMode::Blinking, &StatusField::led_mode) > 0)
            show_line(line);
    }
}

} // namespace

void statusbar_create()
{
    init_status_line(kMainStatusLine, kLinkField, 0, LedSide::Left);
    init_status_line(kMainStatusLine, kMessageField, kMessageWidth);
    blink_timer.start(kBlinkInterval, blink);
}

void init_status_line(int line, int id, int width, LedSide led_side, StatusFieldProc on_click,
                      StatusFieldProc on_double_click)
{
    if (field_of(line, id))
        return;
    fields_of(line).push_back({.field_id = id,
                               .width = width,
                               .max_text = width * 4 / 3,
                               .led_side = led_side,
                               .on_click = on_click,
                               .on_double_click = on_double_click});
    show_line(line);
}

void show_status(int line, int id, std::string_view text, bool enabled, LedColour colour, LedMode mode)
{
    StatusField* field = field_of(line, id);
    if (!field)
        return;
    text = text.substr(0, static_cast<std::size_t>(field->max_text));
    if (field->text == text && field->enabled == enabled && field->led_colour == colour &&
        field->led_mode == mode)
        return;
    field->text = std::string(text);
    field->enabled = enabled;
    field->led_colour = colour;
    field->led_mode = mode;
    show_line(line);
}

void remove_status_line(int line, int id)
{
    if (std::erase_if(fields_of(line),
                      [&](auto& field) { return id == kWholeLine || field.field_id == id; }) > 0)
        show_line(line);
}

const StatusField* find_status_field(int line, int id)
{
    return field_of(line, id);
}

void statusbar_adjustmess(std::string_view text)
{
    std::string message(text.substr(0, text.size() - text.ends_with('\n')));
    std::ranges::replace(message, '\n', ' ');
    show_status(kMainStatusLine, kMessageField, message);
}

void refresh_status_line()
{
    for (int line = kMainStatusLine; line <= kConsoleStatusLine; ++line)
        show_line(line);
}

void update_status_line()
{
    const InputCapture keep_documents_still(nullptr);
    EVNT_FlushAll();
}

void draw_led(Canvas& canvas, Rect row, LedColour colour, bool lit)
{
    const Bitmap led = led_picture(colour, lit, true);
    canvas.draw(led, {row.left + kLedIndent, row.top + (row.height() - led.size.height + 1) / 2});
}

void cleanup_status_and_toolbar()
{
    blink_timer.stop();
    click_timer.stop();
    toolbar_select(nullptr);
    for (int line = kMainStatusLine; line <= kConsoleStatusLine; ++line)
        remove_status_line(line, kWholeLine);
}

} // namespace tracova
