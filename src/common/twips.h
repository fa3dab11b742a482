#pragma once
// Positions and sizes of the layout are kept in twips (1/1440 inch); the
// layout is drawn for 15 twips to the (logical) pixel. High-DPI scaling is
// left to Qt, which scales logical pixels to device pixels.

#include <QColor>
#include <QFont>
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

// Point sizes of the layout at its 96 dots per inch, as pixel sizes, so the
// text keeps its size relative to the fixed layout whatever the desktop's DPI.
inline int pointsToPixels(double points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

// A font of the layout: its family (resolved through the substitutes set up
// at start-up) at its point size, as pixels at 96 dots per inch.
inline QFont layoutFont(const char* family, double points, bool bold = false) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    return font;
}

// Colours as the layout stores them: 0x00BBGGRR.
inline QColor layoutColor(unsigned bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

} // namespace tovrin
