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

} // namespace tovrin
