#pragma once
// Positions and sizes of the layout are kept in twips (1/1440 inch); the
// layout is drawn for 15 twips to the (logical) pixel. High-DPI scaling is
// left to Qt, which scales logical pixels to device pixels.

#include <QRect>
#include <cmath>

namespace tovrin {

inline constexpr int kTwipsPerPixel = 15;

// Whole logical pixels for a twips value, rounding to the nearest pixel.
inline int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// Pixel rectangle of a control laid out in twips. The edges are rounded, not
// the size, so that neighbouring controls neither overlap nor leave gaps.
inline QRect twipsRect(double left, double top, double width, double height) {
    const int x0 = twipsToPixels(left);
    const int y0 = twipsToPixels(top);
    return {x0, y0, twipsToPixels(left + width) - x0, twipsToPixels(top + height) - y0};
}

} // namespace tovrin
