#pragma once

#include <QColor>
#include <QPushButton>

namespace tovrin {

// A push button whose face is exactly the given colour (a plain palette
// colour would come out as the style's gradient), with a raised edge that
// sinks while pressed and darkens while the button has the focus.
class FaceButton final : public QPushButton {
    Q_OBJECT
public:
    FaceButton(const QString& caption, const QColor& face, QWidget* parent);
};

// Enter and keypad Enter press the button while it has the focus, as Space
// does. It stays a plain button: the window gets no default button, and
// Enter on any other control presses nothing.
void pressOnEnter(QAbstractButton& button);

} // namespace tovrin
