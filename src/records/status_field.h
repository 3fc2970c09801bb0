#pragma once

#include <string>

namespace tracova {

enum class LedSide { Left = -1, None = 0, Right = 1 };
enum class LedColour { None = 0, Red, Green, Yellow, Blue };
enum class LedMode { Unlit = 0, Lit, Blinking };

struct StatusField;
using StatusFieldProc = void (*)(const StatusField& field);

/// One field of the status bar.
struct StatusField {
    int field_id = -1;
    int width = 0;    ///< In average characters.
    int max_text = 0; ///< Longer texts are cut.
    std::string text;
    bool enabled = true; ///< Otherwise the text is grey.
    LedSide led_side = LedSide::None;
    LedColour led_colour = LedColour::None;
    LedMode led_mode = LedMode::Unlit;
    StatusFieldProc on_click = nullptr;
    StatusFieldProc on_double_click = nullptr;
};

} // namespace tracova
