#pragma once
// The layout's colours.

#include <QColor>

namespace tovrin {

// A colour as the layout stores it: 0x00BBGGRR.
inline QColor layoutColor(unsigned bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The face of the window's push buttons (Clear, Preset).
inline constexpr unsigned kButtonFace = 0x00FFFFC0;

// The lesson's line after a right move or result, and after a wrong one:
// a dark green and a dark red, each over 5.5:1 against the form's colour,
// above the 4.5:1 that text of the line's size needs to be read with ease.
inline constexpr unsigned kRightText = 0x00006600;
inline constexpr unsigned kWrongText = 0x000000B0;

} // namespace tovrin
