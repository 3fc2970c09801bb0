/*
 * Holds the geometry and colour values that the drawing code works with. Since a rectangle's right
 * and bottom edges belong to it, each conversion between edges and sizes adds or subtracts one.
 */
#pragma once

// All units are logical pixels, so that every screen scale draws the same picture.

#include <cstdint>

namespace tracova {

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// A rectangle that includes all four of its edges.
struct Rect {
    int left = 0;
    int top = 0;
    // With left at 0 and right at -1 the width is 0, so a default rectangle is empty and contains
    // no point.
    int right = -1;
    int bottom = -1;

    static constexpr Rect sized(int x, int y, int width, int height)
    {
        // sized(10, 5, 4, 2) gives the edges 10, 5, 13, 6.
        return {x, y, x + width - 1, y + height - 1};
    }

    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
    constexpr bool empty() const { return right < left || bottom < top; }
    constexpr bool contains(Point p) const
    {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    // Negative amounts grow the rectangle. Insetting a width of 4 by 2 crosses the edges and
    // leaves it empty.
    constexpr Rect inset(int dx, int dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }
    constexpr Rect moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }

    bool operator==(const Rect&) const = default;
};

/// 0x80RRGGBB.
using Colour = std::uint32_t;

constexpr Colour kBlack = 0x80000000;
constexpr Colour kWhite = 0x80FFFFFF;
constexpr Colour kGrey = 0x80808080;
constexpr Colour kShadowGrey = 0x80787878;
constexpr Colour kFillerGrey = 0x80A8A8A8;
constexpr Colour kFaceGrey = 0x80BFBFBF;
constexpr Colour kDarkBlue = 0x800000A8;
constexpr Colour kDarkRed = 0x80A80000;

} // namespace tracova
