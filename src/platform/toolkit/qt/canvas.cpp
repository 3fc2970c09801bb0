/*
 * Carries out the canvas's drawing through the painter of its window, and loads the fonts and
 * pictures that it needs. Plain fills are cut to the clip rectangle by arithmetic, while text,
 * pictures and patterns set Qt's clip for one operation. The painter is shared by successive
 * calls, so each helper puts back the clip, antialiasing or composition mode that it changed.
 * Fonts and pictures are cached on first use, and measuring and drawing text share the same font
 * entry.
 */
#include "platform/system/qt_text.h"
#include "platform/toolkit/qt/resource_file.h"
#include "platform/toolkit/qt/toolkit.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QSvgRenderer>

#include <map>

namespace tracova {
namespace {

constexpr int kDashLength = 3;
constexpr Colour kRgbMask = 0x00FFFFFF;

struct LoadedFont {
    QFont font;
    FontInfo info;
    QRawFont raw;
};

QFont system_font(const Font& wanted)
{
    QFont font = QApplication::font();
    if (wanted.face == Typeface::Fixed) {
        font.setFamilies({"DejaVu Sans Mono", "monospace"});
        font.setStyleHint(QFont::Monospace);
        font.setKerning(false);
    } else if (wanted.face == Typeface::Serif) {
        font.setFamilies({"Times New Roman", "DejaVu Serif", "serif"});
        font.setStyleHint(QFont::Serif);
    }
    // Qt does not accept a pixel size below 1, so zero and negative sizes are raised to it.
    font.setPixelSize(std::max(wanted.size, 1));
    font.setStretch(std::max(wanted.stretch, 1));
    font.setBold(wanted.bold);
    // Widths that do not depend on the screen's scale.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

// Map entries do not move when others are added, so the returned reference stays good while
// further fonts are loaded.
const LoadedFont& load_font(const Font& wanted)
{
    // Never destroyed: a QFont must not outlive the application.
    static auto& loaded = *new std::map<Font, LoadedFont>;
    if (const auto found = loaded.find(wanted); found != loaded.end())
        return found->second;

    QFont font = system_font(wanted);
    const QFontMetricsF metrics(font);
    // Measured before any letter spacing is set. If a fixed-pitch zero is 7.6 wide, char_width
    // becomes 8 and the spacing added below is 0.4.
    const qreal advance = metrics.horizontalAdvance('0');
    FontInfo info{.char_width = std::max(qRound(advance), 1),
                  .ascent = qCeil(metrics.ascent()),
                  .descent = qRound(metrics.descent())};
    info.height = info.ascent + info.descent;
    // Columns of text then start on whole pixels.
    if (wanted.face == Typeface::Fixed)
        font.setLetterSpacing(QFont::AbsoluteSpacing, info.char_width - advance);
    return loaded.emplace(wanted, LoadedFont{font, info, QRawFont::fromFont(font)}).first->second;
}

/// Fixed-pitch text needs no shaping, which would take most of the time of painting a list. Nothing when
/// the font lacks one of the characters.
std::optional<QGlyphRun> fixed_pitch_glyphs(const LoadedFont& font, const QString& text)
{
    // Glyph index 0 stands for a character that the font lacks. One such glyph rejects the whole
    // run, and the caller falls back to drawText.
    const QList<quint32> glyphs = font.raw.glyphIndexesForString(text);
    if (glyphs.isEmpty() || glyphs.contains(0U))
        return std::nullopt;
    // The raw font knows nothing of the letter spacing, so each glyph is placed explicitly: with a
    // char_width of 8 they start at 0, 8, 16 and so on.
    QList<QPointF> positions(glyphs.size());
    for (qsizetype i = 0; i < positions.size(); ++i)
        positions[i].setX(static_cast<qreal>(i * font.info.char_width));
    QGlyphRun run;
    run.setRawFont(font.raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    return run;
}

QColor qt_colour(Colour colour)
{
    // fromRgb ignores the top byte and gives an opaque colour, so the 0x80 in a Colour does not
    // make it translucent.
    return QColor::fromRgb(colour);
}

/// Fills need no clip of Qt's, which is slow to set: they are cut to size beforehand.
void fill_clipped(QPainter& painter, const QRect& rect, Rect clip, Colour colour, bool exclusive_or)
{
    const QRect inside = rect & to_qt(clip);
    if (inside.isEmpty())
        return;
    // The mode is put back after the fill, or later drawing with this painter would be combined by
    // exclusive-or too.
    if (exclusive_or)
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(inside, qt_colour(colour));
    if (exclusive_or)
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

/// Qt's clip and antialiasing for the length of one operation.
class Clipped {
public:
    Clipped(Window& window, Rect clip, bool smooth = false) : painter_(painter_of(window))
    {
        if (clip != Canvas::kEverywhere)
            painter_.setClipRect(to_qt(clip));
        painter_.setRenderHint(QPainter::Antialiasing, smooth);
    }
    ~Clipped()
    {
        if (painter_.hasClipping())
            painter_.setClipping(false);
        painter_.setRenderHint(QPainter::Antialiasing, false);
    }

    QPainter* operator->() const { return &painter_; }

private:
    QPainter& painter_;
};

Bitmap bitmap_of(QImage image)
{
    // The size is kept in logical pixels: an image of 40 by 40 at a pixel ratio of 2 counts as 20
    // by 20.
    const QSize size = image.deviceIndependentSize().toSize();
    return {std::make_shared<BitmapData>(BitmapData{std::move(image)}), {size.width(), size.height()}};
}

QImage render_picture(std::string_view name)
{
    const QByteArray drawing = resource_bytes("pictures/" + std::string(name) + ".svg");
    if (drawing.isEmpty())
        return {};
    QSvgRenderer renderer(drawing);
    const qreal scale = qApp->devicePixelRatio();
    // Drawn at the screen's full resolution. The pixel ratio is set only after painting, so that
    // the renderer works in plain image pixels.
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    image.setDevicePixelRatio(scale);
    return image;
}

} // namespace

QFont qt_font(const Font& font)
{
    return load_font(font).font;
}

FontInfo FONT_GetFontInfo(const Font& font)
{
    return load_font(font).info;
}

int WX_StringWidth(std::string_view text, const Font& font)
{
    const LoadedFont& loaded = load_font(font);
    if (font.face == Typeface::Fixed)
        return static_cast<int>(text.size()) * loaded.info.char_width;
    // Rounded up, so that a text 20.2 wide gets 21 pixels and its end is not cut.
    return qCeil(QFontMetricsF(loaded.font).horizontalAdvance(to_qt(text)));
}

Bitmap BM_Load(std::string_view name)
{
    static std::map<std::string, Bitmap, std::less<>> loaded;
    if (const auto found = loaded.find(name); found != loaded.end())
        return found->second;
    // A picture that cannot be drawn is not cached, so each later request for it tries the
    // resource again.
    QImage image = render_picture(name);
    return image.isNull() ? Bitmap() : loaded[std::string(name)] = bitmap_of(std::move(image));
}

Bitmap BM_LoadCell(std::string_view name, int cell)
{
    const Bitmap strip = BM_Load(name);
    if (!strip)
        return {};
    // The strip is a row of square cells counted from 0, measured in image pixels: with a height
    // of 40, cell 2 starts at 80. The cell is copied anew on each call, as only the strip is
    // cached.
    const int side = strip.data->image.height();
    return bitmap_of(strip.data->image.copy(cell * side, 0, side, side));
}

void Canvas::line(Point from, Point to)
{
    const int across = std::abs(to.x - from.x);
    const int down = std::abs(to.y - from.y);
    const Rect bounds{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                      std::max(from.y, to.y)};
    if (!dashed && (across == 0 || down == 0)) {
        fill(bounds, colour);
        return;
    }
    // Pixel by pixel, so that it is the same at every scale and exclusive-or erases it exactly.
    const int steps = std::max({across, down, 1});
    // Both end points are drawn. As steps is at least 1, a dashed line of a single point divides
    // by 1 and still draws its pixel.
    for (int step = 0; step <= std::max(across, down); ++step) {
        // Steps 0 to 2 are drawn, 3 to 5 skipped, 6 to 8 drawn again.
        if (dashed && step / kDashLength % 2 != 0)
            continue;
        // The longer axis advances by exactly one each step, so no pixel is hit twice, which would
        // cancel it under exclusive-or. From (0, 0) to (4, 2) the pixels are (0, 0), (1, 1), (2,
        // 1), (3, 2) and (4, 2).
        const int x = from.x + qRound(static_cast<double>(to.x - from.x) * step / steps);
        const int y = from.y + qRound(static_cast<double>(to.y - from.y) * step / steps);
        fill({x, y, x, y}, colour);
    }
}

// Draws each pixel of the frame once, so that exclusive-or does not cancel the corners: the sides
// leave out the top and bottom rows, and a rectangle one pixel high or wide gets no second edge.
void Canvas::frame(Rect rect)
{
    if (rect.empty())
        return;
    line({rect.left, rect.top}, {rect.right, rect.top});
    if (rect.height() > 1)
        line({rect.left, rect.bottom}, {rect.right, rect.bottom});
    if (rect.height() > 2) {
        line({rect.left, rect.top + 1}, {rect.left, rect.bottom - 1});
        if (rect.width() > 1)
            line({rect.right, rect.top + 1}, {rect.right, rect.bottom - 1});
    }
}

void Canvas::fill(Rect rect, Colour with)
{
    // Exclusive-or with `with ^ background` turns background pixels into `with`, and the same fill
    // again turns them back.
    const bool exclusive_or = mode == PenMode::Xor;
    fill_clipped(painter_of(window_), to_qt(rect), clip, exclusive_or ? with ^ background : with,
                 exclusive_or);
}

// Writes the current colour straight into the pixels, whatever the pen mode. The painter's device
// must be a QImage with 32 bits to a pixel.
void Canvas::fill(std::span<const Rect> rects)
{
    // The painter draws at once and keeps nothing back, so its image can be written behind it.
    auto& image = *static_cast<QImage*>(painter_of(window_).device());
    const qreal scale = image.devicePixelRatio();
    const auto to_pixels = [scale](int logical) { return qRound(logical * scale); };
    auto* const pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype{sizeof(QRgb)};
    const QRgb rgb = qt_colour(colour).rgb();
    const int width = image.width();
    const int height = image.height();
    for (const Rect rect : rects) {
        // Adding 1 to the right and bottom edges makes them exclusive before scaling, so that
        // neighbours share a rounded edge without gap or overlap. At scale 1.5, column 0 covers
        // pixels 0 and 1, and column 1 covers pixel 2. The limits of 0, width and height keep the
        // writes inside the image.
        const int left = std::max(to_pixels(std::max(rect.left, clip.left)), 0);
        const int top = std::max(to_pixels(std::max(rect.top, clip.top)), 0);
        const int right = std::min(to_pixels(std::min(rect.right, clip.right) + 1), width);
        const int bottom = std::min(to_pixels(std::min(rect.bottom, clip.bottom) + 1), height);
        for (int x = left; x < right; ++x) {
            for (int y = top; y < bottom; ++y)
                pixels[y * stride + x] = rgb;
        }
    }
}

void Canvas::fill(Rect rect, FillPattern pattern)
{
    // Indexed by the pattern's numeric value, so the order must match that of FillPattern.
    constexpr Qt::BrushStyle kStyles[] = {Qt::SolidPattern,     Qt::HorPattern,   Qt::VerPattern,
                                          Qt::BDiagPattern,     Qt::FDiagPattern, Qt::CrossPattern,
                                          Qt::DiagCrossPattern, Qt::Dense5Pattern};
    // A pattern brush paints only its marks, so the background has to be laid down first.
    erase(rect);
    // The temporary lives until the end of the statement, so the clip holds for the fill and is
    // then removed.
    Clipped(window_, clip)
        ->fillRect(to_qt(rect), QBrush(qt_colour(colour), kStyles[static_cast<int>(pattern)]));
}

void Canvas::erase(Rect rect)
{
    fill_clipped(painter_of(window_), to_qt(rect), clip, background, false);
}

void Canvas::invert(Rect rect)
{
    // Flips every colour bit whatever the pen mode, so a second call restores the picture:
    // 0x0000A8 becomes 0xFFFF57 and back.
    fill_clipped(painter_of(window_), to_qt(rect), clip, kRgbMask, true);
}

void Canvas::text(Point baseline, std::string_view text)
{
    if (text.empty() || clip.empty())
        return;
    const Clipped painter(window_, clip);
    const LoadedFont& loaded = load_font(font);
    painter->setPen(qt_colour(colour));
    if (const auto glyphs =
            font.face == Typeface::Fixed ? fixed_pitch_glyphs(loaded, to_qt(text)) : std::nullopt) {
        painter->drawGlyphRun(QPointF(baseline.x, baseline.y), *glyphs);
        return;
    }
    // Reached by proportional text, and by fixed-pitch text with a character that the font lacks,
    // for which Qt can turn to another font.
    if (painter->font() != loaded.font)
        painter->setFont(loaded.font);
    painter->drawText(baseline.x, baseline.y, to_qt(text));
}

void Canvas::draw(const Bitmap& bitmap, Point top_left)
{
    if (bitmap && !clip.empty())
        Clipped(window_, clip)->drawImage(top_left.x, top_left.y, bitmap.data->image);
}

Bitmap Canvas::read(Rect rect)
{
    if (rect.empty())
        return {};
    painter_of(window_);
    const qreal scale = window_.image.devicePixelRatio();
    const QRect area = to_qt(rect);
    // The area is scaled to image pixels: 4 by 4 at (10, 10) with a ratio of 2 reads 8 by 8 at
    // (20, 20). The copy keeps the ratio, so the bitmap is again 4 by 4 in logical pixels.
    return bitmap_of(window_.image.copy(QRect(area.topLeft() * scale, area.size() * scale)));
}

} // namespace tracova
