#include "entry/presetentry.h"

#include "common/facebutton.h"
#include "common/text.h"
#include "common/twips.h"
#include "entry/messagebox.h"
#include "entry/presetrules.h"
#include "frame/countingframe.h"
#include "markers/markers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace tovrin::entry {

namespace {

const QColor kFieldColor = layoutColor(0x00C0FFFF);
const QColor kFaceColor = layoutColor(0x00FFFFC0);

// The character code a key press types, or -1 when it types none: keys
// without text (Delete, arrows), control characters other than Backspace and
// Enter, and the editing shortcuts (copy, paste, select all, ...) are no
// typed characters and reach the field untouched.
int typedCode(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return 13;
    if (event.key() == Qt::Key_Backspace)
        return 8;
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return -1;
    const QString text = event.text();
    if (text.isEmpty())
        return -1;
    const char16_t c = text.at(0).unicode();
    if (c < 0x20 || c == 0x7F)
        return -1;
    return c;
}

} // namespace

PresetField::PresetField(PresetEntry& entry, QWidget* parent) : QLineEdit(parent), entry_(entry) {}

void PresetField::keyPressEvent(QKeyEvent* event) {
    const int code = typedCode(*event);
    if (code < 0 || entry_.txtPre_KeyPress(code) != 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept(); // swallowed: nothing is inserted
}

void PresetField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    entry_.txtPre_GotFocus();
}

PresetEntry::PresetEntry(QWidget& form, frame::CountingFrame& frame, markers::PlaceMarkers& markers,
                         MessageBox& messages)
    : QObject(&form), form_(form), frame_(frame), markers_(markers), messages_(messages) {
    setObjectName(QStringLiteral("entry"));
    txtPre_ = new PresetField(*this, &form);
    txtPre_->setObjectName(QStringLiteral("txtPre"));
    txtPre_->setGeometry(twipsRect(4794, 4660, 2500, 390));
    txtPre_->setAlignment(Qt::AlignCenter);
    txtPre_->setMaxLength(kFieldMaxLength);
    txtPre_->setToolTip(QStringLiteral(" Preset Value "));
    txtPre_->setAccessibleName(QStringLiteral("Preset value")); // the tooltip stays its description
    txtPre_->setFont(layoutFont("Arial", 12));
    QPalette pal = txtPre_->palette();
    pal.setColor(QPalette::Base, kFieldColor);
    txtPre_->setPalette(pal);

    cmdPre_ = new QPushButton(QStringLiteral("Preset"), &form);
    cmdPre_->setObjectName(QStringLiteral("cmdPre"));
    cmdPre_->setGeometry(twipsRect(7359, 4605, 1600, 500));
    cmdPre_->setToolTip(QStringLiteral(" Load with preset value "));
    cmdPre_->setFont(layoutFont("MS Sans Serif", 13.5));
    paintFace(*cmdPre_, kFaceColor);
    connect(cmdPre_, &QPushButton::clicked, this, &PresetEntry::cmdPre_Click);
}

int PresetEntry::txtPre_KeyPress(int code) {
    const KeyDecision d = filterKey(code, txtPre_->text().contains(QLatin1Char('.')));
    if (d.sendTab) // handled once this handler has returned
        QCoreApplication::postEvent(&form_,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    if (d.runPreset)
        cmdPre_Click();
    return d.code;
}

void PresetEntry::txtPre_GotFocus() {
    txtPre_->setSelection(0, static_cast<int>(txtPre_->text().size()));
}

void PresetEntry::cmdPre_Click() {
    const QString text = txtPre_->text();
    const PresetPlan plan = planPreset(utf16View(text));
    switch (plan.outcome) {
    case PresetPlan::Outcome::TooLarge:
        messages_.exclaim(&form_, QStringLiteral("Without decimal point, only 15 numbers allowed"),
                          QStringLiteral("Too Large"));
        txtPre_->setFocus();
        return;
    case PresetPlan::Outcome::BadInput:
        messages_.exclaim(&form_, QStringLiteral("There is something wrong with your input"),
                          QStringLiteral("Error"));
        txtPre_->setFocus();
        return;
    case PresetPlan::Outcome::Load:
        break;
    }
    for (const RodDigit& rd : plan.digits)
        frame_.SetRodDigit(rd.rod, rd.digit);
    // Setting the selection moves the markers through the list's own event.
    markers_.cmbDP().setCurrentIndex(plan.decimals);
}

} // namespace tovrin::entry
