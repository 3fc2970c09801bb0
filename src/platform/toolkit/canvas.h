#pragma once

// Drawing is immediate: it goes onto an image that each window keeps, at any time, and is shown on the
// next pass of the event loop. Lines and fills are exact to the pixel.

#include "platform/toolkit/geometry.h"

#include <memory>
#include <span>
#include <string_view>

namespace tracova {

class Window;
struct BitmapData;

enum class Typeface { Fixed, Sans, Serif };

/// The default is the fixed-pitch font of lists and consoles, whose character width is even.
struct Font {
    Typeface face = Typeface::Fixed;
    /// The nominal height in pixels; a line takes somewhat more.
    int size = 13;
    /// In percent of the natural width.
    int stretch = 100;
    bool bold = false;

    auto operator<=>(const Font&) const = default;
};

struct FontInfo {
    /// Of every character of a fixed font, else the average.
    int char_width = 0;
    int ascent = 0;
    int descent = 0;
    /// Ascent and descent.
    int height = 0;
};

FontInfo FONT_GetFontInfo(const Font& font = {});
int WX_StringWidth(std::string_view text, const Font& font = {});

/// Pixels taken from a window or a picture. Copies share them.
struct Bitmap {
    std::shared_ptr<const BitmapData> data;
    Size size;

    explicit operator bool() const { return data != nullptr; }
};

/// A picture of the resource file at its own size, sharp at the screen's scale; empty when there is none.
Bitmap BM_Load(std::string_view name);

/// One square of a picture that is a strip of squares, counted from 0.
Bitmap BM_LoadCell(std::string_view name, int cell);

enum class PenMode {
    Copy,
    /// Shows the pen's colour on the canvas's background colour, and vanishes when drawn twice.
    Xor,
};

enum class FillPattern { Solid, Horizontal, Vertical, Diagonal, BackDiagonal, Cross, DiagonalCross, Dots };

/// Draws on a window. Each canvas has its own pen, font and clip, so there is no state to restore.
/// Make one where it is needed and do not keep it.
class Canvas {
public:
    explicit Canvas(Window& window) : window_(window) {}

    Colour colour = kBlack;
    Colour background = kWhite;
    PenMode mode = PenMode::Copy;
    /// Dashes leave the gaps between them untouched.
    bool dashed = false;
    Font font;
    /// Nothing is drawn outside it.
    Rect clip = kEverywhere;

    static constexpr Rect kEverywhere{-0x4000, -0x4000, 0x4000, 0x4000};

    /// Includes both ends.
    void line(Point from, Point to);

    /// The outermost pixels of a rectangle.
    void frame(Rect rect);

    /// Obeys the pen mode.
    void fill(Rect rect, Colour with);

    /// Fills them all in the pen's colour, whatever its mode. For thousands of thin ones this is far quicker.
    void fill(std::span<const Rect> rects);

    /// A pattern in the pen's colour on the background colour.
    void fill(Rect rect, FillPattern pattern);

    void erase(Rect rect);
    void invert(Rect rect);

    /// Text on a transparent ground, with its baseline starting at a point.
    void text(Point baseline, std::string_view text);

    void draw(const Bitmap& bitmap, Point top_left);

    /// Copies a rectangle of the window, to be put back with `draw`.
    Bitmap read(Rect rect);

private:
    Window& window_;
};

} // namespace tracova
