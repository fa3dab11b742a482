#pragma once
// Positions and sizes of the layout are kept in twips (1/1440 inch); the
// layout is drawn for 15 twips to the (logical) pixel. High-DPI scaling is
// left to Qt, which scales logical pixels to device pixels.

#include <QColor>
#include <QFont>
#include <QFontDatabase>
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

// A font of the layout at its point size, as pixels at 96 dots per inch.
// The layout names fonts that a Linux desktop rarely has. Where the face
// that stands in for one is installed, the font names that face alone:
// looking up a missing family first costs a fontconfig fallback search, and
// a font that names more than one family has Qt list every font that could
// fill in a missing character as soon as it is loaded, not when a character
// is missing. Without the stand-in the font keeps the layout's name, which
// start-up gives substitutes.
// The serif face only ever shows the markers' "." and ",", which it has, so
// it looks for no other font to fill in missing characters. The sans face
// keeps that search, since the preset field shows what the user pastes; its
// other texts use the same setting, or each size would be loaded twice.
inline QFont layoutFont(const char* family, double points, bool bold = false) {
    const QString name = QString::fromLatin1(family);
    const bool serif = name == QLatin1String("Times New Roman");
    const QString standIn =
        serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans");
    static const bool sansInstalled =
        QFontDatabase::isSmoothlyScalable(QStringLiteral("Liberation Sans"));
    static const bool serifInstalled =
        QFontDatabase::isSmoothlyScalable(QStringLiteral("Liberation Serif"));
    QFont font((serif ? serifInstalled : sansInstalled) ? standIn : name);
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    if (serif)
        font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// Colours as the layout stores them: 0x00BBGGRR.
inline QColor layoutColor(unsigned bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

} // namespace tovrin
