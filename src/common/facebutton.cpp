#include "common/facebutton.h"

#include "common/fixedtext.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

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
            if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                static_cast<QPushButton*>(watched)->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

FaceButton::FaceButton(const QString& caption, const QColor& face, const QRawFont& captionFace,
                       QWidget* parent)
    : QPushButton(caption, parent), captionFace_(captionFace) {
    const QString rgb = face.name();
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1;"
                                 " border: 2px outset %2; }"
                                 "QPushButton:focus { border: 2px outset #404040; }"
                                 "QPushButton:pressed { border-style: inset; }")
                      .arg(rgb, face.darker(135).name()));
}

// The style draws the button without its caption; the caption goes where
// the style's label would: centred in the contents, shifted while down.
void FaceButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    QRect r = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (option.state & (QStyle::State_On | QStyle::State_Sunken))
        r.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                    style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    painter.setPen(QPen(option.palette.brush(QPalette::ButtonText), painter.pen().widthF()));
    drawFixedText(painter, r, Qt::AlignCenter, caption, captionFace_);
}

void pressOnEnter(QPushButton& button) {
    button.installEventFilter(new EnterPresses(&button));
}

} // namespace tovrin
