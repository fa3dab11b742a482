/*
 * Gives a button its face colour through a style sheet and, separately, lets Enter press any
 * button through an event filter.
 */
#include "common/facebutton.h"

#include <QKeyEvent>

namespace tovrin {

namespace {

class EnterPresses final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // Keypad Enter carries the keypad modifier, which is ignored here; Shift+Enter or
            // Ctrl+Enter falls through to the usual handling.
            if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                static_cast<QAbstractButton*>(watched)->click();
                // Consumes the key, so neither the button nor its parents handle it again.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

FaceButton::FaceButton(const QString& caption, const QColor& face, QWidget* parent)
    : QPushButton(caption, parent) {
    const QString rgb = face.name();
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1;"
                                 " border: 2px outset %2; }"
                                 "QPushButton:focus { border: 2px outset #404040; }"
                                 "QPushButton:pressed { border-style: inset; }")
                      .arg(rgb, face.darker(135).name()));
}

void pressOnEnter(QAbstractButton& button) {
    // The button owns the filter, which is therefore deleted with it.
    button.installEventFilter(new EnterPresses(&button));
}

} // namespace tovrin
