/*
 * Builds the frame's model, its view and a row of digit boxes on the form, then keeps the boxes in
 * step with the model. Data flows one way here: the model signals a change, and ShowRodDigit()
 * reads the digit back from the model and rewrites that rod's box.
 */
#include "frame/countingframe.h"

#include "common/colors.h"
#include "common/layoutfont.h"
#include "common/twips.h"
#include "frame/frametext.h"
#include "frame/frameview.h"
#include "frame/geometry.h"

#include <QLabel>
#include <QLocale>

namespace tovrin::frame {

namespace {

const QColor kDigitBoxColor = layoutColor(0x00C0FFFF);

QLabel* makeDigitBox(int rod, const QFont& font, QWidget& form) {
    auto* box = new QLabel(QStringLiteral("0"), &form);
    box->setObjectName(QStringLiteral("lblO"));
    // All boxes share one object name; this dynamic property tells them apart by rod.
    box->setProperty("Index", rod);
    box->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    box->setGeometry(twipsRect(digitBoxLeft(rod), kDigitBoxTop, kDigitBoxWidth, kDigitBoxHeight));
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setLineWidth(1);
    // Without this the label would not paint the Window colour set below.
    box->setAutoFillBackground(true);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, kDigitBoxColor);
    pal.setColor(QPalette::WindowText, pal.color(QPalette::ButtonText));
    box->setPalette(pal);
    box->setFont(font);
    return box;
}

} // namespace

CountingFrame::CountingFrame(QWidget& form, Narrator& narrator) : QObject(&form) {
    setObjectName(QStringLiteral("frame"));
    model_ = new FrameModel(this);
    view_ = new FrameView(*model_, form, narrator);
    const QFont digitFont = layoutFont("Arial", 14.25);
    for (int rod = 0; rod < kRodCount; ++rod) {
        // The box must be stored before ShowRodDigit() runs, since that dereferences the array
        // entry.
        lblO_[static_cast<std::size_t>(rod)] = makeDigitBox(rod, digitFont, form);
        ShowRodDigit(rod);
    }
    connect(model_, &FrameModel::changed, this, [this](const Change& change) {
        // Goes by sets(), not moved(), so a rod set to the digit it already showed is rewritten
        // too.
        for (int rod = 0; rod < kRodCount; ++rod)
            if (change.sets(rod))
                ShowRodDigit(rod);
    });
    // The boxes are named with the rods' places, which follow the decimal
    // places.
    connect(model_, &FrameModel::decimalPlacesChanged, this, [this] {
        // The digits stay the same here, but the accessible names depend on the places, so every
        // box is refreshed.
        for (int rod = 0; rod < kRodCount; ++rod)
            ShowRodDigit(rod);
    });
}

void CountingFrame::ShowRodDigit(int rod) {
    // The default locale writes the digit, so it may not be an ASCII character.
    const QString digit = QLocale().toString(model_->digit(rod));
    QLabel& box = lblO(rod);
    box.setText(digit);
    // A screen reader reads the box as the rod below it is named, "tens 3",
    // so that the line of boxes reads as the number does.
    box.setAccessibleName(FrameText::rodName(*model_, rod));
}

// Copies the pointers in rod order, leftmost first; the form still owns the boxes.
std::vector<QWidget*> CountingFrame::digitBoxes() const {
    return {lblO_.begin(), lblO_.end()};
}

} // namespace tovrin::frame
