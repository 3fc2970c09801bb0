#pragma once

// Up to three lines of fields along the bottom of the desktop. Line 1, the bottom one, is always there.
// The bar lays itself out and repaints itself as fields come, go and change.

#include "platform/toolkit/canvas.h"
#include "records/status_field.h"

#include <string_view>

namespace tracova {

constexpr int kMainStatusLine = 1;
constexpr int kOptionStatusLine = 2; ///< The violation monitor's or the VMEbus exerciser's.
constexpr int kConsoleStatusLine = 3;

/// The fields of line 1 that always exist.
constexpr int kLinkField = 0;
constexpr int kMessageField = 1;

/// The field of line 1 that shows the width of a PCI bus.
constexpr int kBusWidthField = 14;

constexpr int kWholeLine = -1;

void statusbar_create();

/// Appends a field, `width` characters wide, unless the line has one with this id.
void init_status_line(int line, int id, int width, LedSide led_side = LedSide::None,
                      StatusFieldProc on_click = nullptr, StatusFieldProc on_double_click = nullptr);

/// Sets what a field shows; nothing happens when there is no such field.
void show_status(int line, int id, std::string_view text, bool enabled = true,
                 LedColour colour = LedColour::None, LedMode mode = LedMode::Unlit);

/// Removes a field, or with `kWholeLine` all of a line.
void remove_status_line(int line, int id);

/// The field, or null. Valid until the line next changes.
const StatusField* find_status_field(int line, int id);

/// Shows a text in the message field.
void statusbar_adjustmess(std::string_view text);

/// Draws the bar anew, as after a change of the option that chooses the look of the LEDs.
void refresh_status_line();

/// Paints pending changes at once, before long work.
void update_status_line();

/// Draws an LED at the left end of a row of a list.
void draw_led(Canvas& canvas, Rect row, LedColour colour, bool lit);

/// At exit: removes every field and the toolbar's buttons.
void cleanup_status_and_toolbar();

} // namespace tracova
