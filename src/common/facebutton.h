#pragma once

#include <QColor>

class QPushButton;

namespace tovrin {

// Paints a push button's face in exactly the given colour (a plain palette
// colour would come out as the style's gradient), with a raised edge that
// sinks while pressed and darkens while the button has the focus.
void paintFace(QPushButton& button, const QColor& face);

} // namespace tovrin
