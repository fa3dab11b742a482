#pragma once

#include <QColor>

class QPushButton;

namespace tovrin {

// Paints a push button's face in exactly the given colour (a plain palette
// colour would come out as the style's gradient), with a raised edge that
// sinks while pressed and darkens while the button has the focus.
void paintFace(QPushButton& button, const QColor& face);

// Enter and keypad Enter press the button while it has the focus, as Space
// does. It stays a plain button: the window gets no default button, and
// Enter on any other control presses nothing.
void pressOnEnter(QPushButton& button);

} // namespace tovrin
