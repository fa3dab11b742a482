#pragma once
// The fonts of the layout.

#include <QFont>

namespace tovrin {

// Point sizes of the layout at its 96 dots per inch, as pixel sizes, so the
// text keeps its size relative to the fixed layout whatever the desktop's DPI.
int pointsToPixels(double points);

// A font of the layout at its point size, as pixels at 96 dots per inch.
// The layout names fonts that a Linux desktop rarely has. Where the face
// that stands in for one is installed, the font names that face alone:
// looking up a missing family first costs a fontconfig fallback search, and
// a font that names more than one family has Qt list every font that could
// fill in a missing character as soon as it is loaded, not when a character
// is missing. Without the stand-in the font keeps the layout's name, which
// start-up gives substitutes. Whether each stand-in is installed is looked
// up once per process.
// The serif face only ever shows the markers' "." and ",", which it has, so
// it looks for no other font to fill in missing characters. The sans face
// keeps that search, since the preset field shows what the user pastes; its
// other texts use the same setting, or each size would be loaded twice.
QFont layoutFont(const char* family, double points, bool bold = false);

} // namespace tovrin
