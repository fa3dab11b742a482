#include "entry/presetentry.h"

#include "common/announce.h"
#include "common/colors.h"
#include "common/facebutton.h"
#include "common/layoutfont.h"
#include "common/text.h"
#include "common/twips.h"
#include "entry/messagebox.h"
#include "entry/presetrules.h"
#include "frame/framemodel.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QToolTip>

namespace tovrin::entry {

namespace {

const QColor kFieldColor = layoutColor(0x00C0FFFF);

// Whether a key press is one of the editing shortcuts (select all, copy,
// paste, undo, ...); those act on the field and type nothing.
bool isEditingShortcut(const QKeyEvent& event) {
    for (int k = QKeySequence::HelpContents; k <= QKeySequence::Cancel; ++k)
        if (event.matches(static_cast<QKeySequence::StandardKey>(k)))
            return true;
    return false;
}

// Whether the field would insert a key press's text. Ctrl and Ctrl+Shift
// chords insert nothing, except the invisible formatting characters some
// layouts give them; every other chord with text types it, whatever it
// holds: Ctrl+Alt is AltGr on many layouts, and Alt or Super may be held.
bool typesText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty() || isEditingShortcut(event))
        return false;
    const QChar first = text.at(0);
    if (first.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers chord = event.modifiers() & ~Qt::KeypadModifier;
    if (chord == Qt::ControlModifier || chord == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return first.unicode() >= 0x20 && first.unicode() != 0x7F;
}

// The keypad's decimal key, whatever its layout prints: "." (KP_Decimal)
// or "," (KP_Separator, as on German layouts).
bool isKeypadDecimalKey(const QKeyEvent& event) {
    return (event.modifiers() & Qt::KeypadModifier) &&
           (event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma);
}

} // namespace

NumberSigns localeSigns(const QLocale& locale) {
    const QString point = locale.decimalPoint(), group = locale.groupSeparator();
    NumberSigns signs;
    signs.point = point.size() == 1 ? point.at(0).unicode() : u'.';
    signs.group = group.size() == 1 && group.at(0) != point.at(0) ? group.at(0).unicode() : 0;
    return signs;
}

namespace {

// The text of a character, as a message shows it: in quotes, or named
// where it cannot be seen.
QString shownChar(char32_t c) {
    if (isBlank(c))
        //: A message names this character: a space between digits.
        return PresetEntry::tr("a space");
    const QString text = QString::fromUcs4(&c, 1);
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Other_Control || category == QChar::Other_Format ||
        category == QChar::Other_NotAssigned || category == QChar::Other_Surrogate)
        return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    //: A character quoted in a message, as the language quotes: “%1”.
    return PresetEntry::tr("“%1”").arg(text);
}

} // namespace

PresetField::PresetField(PresetEntry& entry, QWidget* parent) : QLineEdit(parent), entry_(entry) {}

void PresetField::moveOn() {
    focusNextChild();
}

void PresetField::keyPressEvent(QKeyEvent* event) {
    focusClick_ = false;
    int code = -1; // keys that type no character pass untouched
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        code = 13;
    else if (event->key() == Qt::Key_Backspace)
        code = 8;
    if (code > 0) {
        if (entry_.txtPre_KeyPress(code) != 0)
            QLineEdit::keyPressEvent(event);
        else
            event->accept(); // swallowed: nothing is inserted
        return;
    }
    if (!typesText(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString typed = event->text();
    const QString kept = entry_.txtPre_Typed(typed, isKeypadDecimalKey(*event));
    if (kept == typed) {
        QLineEdit::keyPressEvent(event);
    } else if (kept.isEmpty()) {
        event->accept();
    } else { // a key that types several characters, some refused
        QKeyEvent rest(event->type(), event->key(), event->modifiers(), kept, event->isAutoRepeat(),
                       ushort(event->count()));
        QLineEdit::keyPressEvent(&rest);
        event->setAccepted(rest.isAccepted());
    }
}

void PresetField::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    const QString kept = commit.isEmpty() ? commit : entry_.txtPre_Typed(commit);
    if (kept == commit) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The composition ends as the input method asked, with only the
    // characters the filter lets in committed.
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
}

void PresetField::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* mime = event->mimeData();
    if (event->source() != this && mime->hasText() &&
        entry_.txtPre_Droppable(mime->text()).isEmpty()) {
        event->ignore(); // nothing of it could enter: no drop cursor
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

void PresetField::dropEvent(QDropEvent* event) {
    const QMimeData* mime = event->mimeData();
    // Moving a part of the field within the field brings in nothing new.
    if (!mime->hasText() || (event->source() == this && event->dropAction() == Qt::MoveAction)) {
        QLineEdit::dropEvent(event);
        return;
    }
    const QString dropped = mime->text();
    const QString kept = entry_.txtPre_Droppable(dropped);
    if (kept == dropped) {
        QLineEdit::dropEvent(event);
        return;
    }
    if (kept.isEmpty()) {
        event->ignore();
        return;
    }
    QMimeData keptMime;
    keptMime.setText(kept);
    QDropEvent filtered(event->position(), event->possibleActions(), &keptMime, event->buttons(),
                        event->modifiers());
    filtered.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&filtered);
    event->setDropAction(filtered.dropAction());
    event->setAccepted(filtered.isAccepted());
}

void PresetField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const bool handedBack =
        event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (handedBack && heldFocus_)
        return; // the field kept the focus within the window: keep the caret
    entry_.txtPre_GotFocus();
    focusClick_ = event->reason() == Qt::MouseFocusReason;
}

void PresetField::focusOutEvent(QFocusEvent* event) {
    heldFocus_ =
        event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    focusClick_ = swallowClick_ = false;
    QLineEdit::focusOutEvent(event);
}

// The click that brings the focus keeps the whole text selected: neither
// its press nor a slight move while it is held places the caret.
void PresetField::mousePressEvent(QMouseEvent* event) {
    const bool focusing = focusClick_;
    focusClick_ = false;
    if (focusing && event->button() == Qt::LeftButton) {
        swallowClick_ = true;
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void PresetField::mouseMoveEvent(QMouseEvent* event) {
    if (swallowClick_) {
        event->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void PresetField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        swallowClick_ = false;
    QLineEdit::mouseReleaseEvent(event);
}

PresetEntry::PresetEntry(QWidget& form, frame::FrameModel& frame, MessageBox& messages)
    : QObject(&form), form_(form), frame_(frame), messages_(messages),
      signs_(localeSigns(QLocale())) {
    setObjectName(QStringLiteral("entry"));
    txtPre_ = new PresetField(*this, &form);
    txtPre_->setObjectName(QStringLiteral("txtPre"));
    txtPre_->setGeometry(twipsRect(4794, 4660, 2500, 390));
    txtPre_->setAlignment(Qt::AlignCenter);
    txtPre_->setMaxLength(kFieldMaxLength);
    txtPre_->setToolTip(toolTipText(tr("Preset Value")));
    txtPre_->setAccessibleName(tr("Preset value"));
    // The name says it all. A description that repeats it is not spoken;
    // left empty, Qt would give the tooltip, which a screen reader speaks as
    // a second name.
    txtPre_->setAccessibleDescription(txtPre_->accessibleName());
    txtPre_->setFont(layoutFont("Arial", 12));
    QPalette pal = txtPre_->palette();
    pal.setColor(QPalette::Base, kFieldColor);
    txtPre_->setPalette(pal);

    cmdPre_ = new FaceButton(tr("Preset"), layoutColor(kButtonFace), &form);
    cmdPre_->setObjectName(QStringLiteral("cmdPre"));
    cmdPre_->setGeometry(twipsRect(7359, 4605, 1600, 500));
    cmdPre_->setToolTip(toolTipText(tr("Load with preset value")));
    cmdPre_->setAccessibleDescription(cmdPre_->text()); // no second name, as above
    cmdPre_->setFont(layoutFont("MS Sans Serif", 13.5));
    pressOnEnter(*cmdPre_);
    connect(cmdPre_, &QPushButton::clicked, this, &PresetEntry::cmdPre_Click);
}

int PresetEntry::txtPre_KeyPress(int code) {
    const KeyDecision d = filterKey(code, keptTextHasPoint(), signs_);
    act(d);
    return d.code;
}

bool PresetEntry::keptTextHasPoint() const {
    QString kept = txtPre_->text();
    if (txtPre_->hasSelectedText())
        kept.remove(txtPre_->selectionStart(), txtPre_->selectedText().size());
    return kept.contains(QChar(signs_.point));
}

void PresetEntry::act(const KeyDecision& d) {
    if (d.moveOn) // once the key's handler has returned
        QMetaObject::invokeMethod(txtPre_, &PresetField::moveOn, Qt::QueuedConnection);
    if (d.runPreset)
        cmdPre_Click();
    if (d.pointRefused)
        tellPointRefused();
}

void PresetEntry::tellPointRefused() {
    //: Shown by the preset field, and said, when a second decimal sign is typed.
    const QString text = tr("One decimal sign only");
    QToolTip::showText(txtPre_->mapToGlobal(
                           txtPre_->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft()),
                       text, txtPre_);
    announce(*txtPre_, text);
}

QString PresetEntry::filterText(QStringView text, bool acting, bool keypadDecimalKey) {
    // A drop inserts beside the selection; a key or an input method
    // replaces it.
    const bool hadPoint =
        acting ? keptTextHasPoint() : txtPre_->text().contains(QChar(signs_.point));
    QString kept;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const char32_t typed = typedChar(c, keypadDecimalKey, signs_);
        const bool point = hadPoint || kept.contains(QChar(signs_.point));
        const KeyDecision d =
            filterKey(typed > 0xFFFF ? 0 : static_cast<int>(typed), point, signs_);
        if (acting)
            act(d);
        // Backspace within a text is a stray control character, not a key.
        if (d.code >= 0x20)
            kept += QChar(char16_t(d.code));
    }
    return kept;
}

QString PresetEntry::txtPre_Typed(QStringView typed, bool keypadDecimalKey) {
    return filterText(typed, true, keypadDecimalKey);
}

QString PresetEntry::txtPre_Droppable(QStringView dropped) {
    return filterText(dropped, false, false);
}

void PresetEntry::txtPre_GotFocus() {
    txtPre_->setSelection(0, static_cast<int>(txtPre_->text().size()));
}

void PresetEntry::cmdPre_Click() {
    const QString text = txtPre_->text();
    const PresetPlan plan = planPreset(utf16View(text), signs_);
    switch (plan.outcome) {
    case PresetPlan::Outcome::TooLarge:
        if (plan.hasPoint)
            //: The rods are 15: a number with a decimal sign and more digits.
            messages_.exclaim(&form_, tr("Only 15 digits fit on the rods"), tr("Too Large"));
        else
            messages_.exclaim(&form_, tr("Without decimal point, only 15 numbers allowed"),
                              tr("Too Large"));
        txtPre_->setFocus();
        return;
    case PresetPlan::Outcome::BadInput:
        reportBadInput(plan);
        txtPre_->setFocus();
        return;
    case PresetPlan::Outcome::Load:
        break;
    }
    // One change of the frame, every digit set at once.
    frame::Digits digits = frame_.digits();
    std::uint16_t set = 0;
    for (const RodDigit& rd : plan.digits) {
        digits[static_cast<std::size_t>(rd.rod)] = static_cast<std::uint8_t>(rd.digit);
        set |= static_cast<std::uint16_t>(1u << rd.rod);
    }
    frame_.setDigits(digits, frame::Cause::Preset, set);
    // The list and the markers follow the model's decimal places.
    const int placesBefore = frame_.decimalPlaces();
    frame_.setDecimalPlaces(plan.decimals);
    emit loaded(frame_.decimalPlaces() != placesBefore);
}

void PresetEntry::reportBadInput(const PresetPlan& plan) {
    messages_.exclaim(&form_, badNumberMessage(plan.fault, plan.culprit, signs_), tr("Error"));
}

QString badNumberMessage(NumberFault fault, char32_t culprit, NumberSigns signs) {
    QString what;
    switch (fault) {
    case NumberFault::NotADigit:
        //: What is wrong with a preset text: %1 a character, quoted or named.
        what = PresetEntry::tr("%1 is not a digit").arg(shownChar(culprit));
        break;
    case NumberFault::TwoPoints:
        //: What is wrong with a preset text that holds two decimal signs.
        what = PresetEntry::tr("two decimal signs");
        break;
    case NumberFault::Grouping:
        //: What is wrong with a preset text: %1 the group separator (quoted or
        //: "a space") stands where it cannot separate groups of three digits;
        //: %2 the decimal sign of the user's language.
        what = PresetEntry::tr("%1 stands only between groups of three digits; the decimal sign "
                               "is %2")
                   .arg(shownChar(culprit), shownChar(signs.point));
        break;
    case NumberFault::None:
        break;
    }
    QString message = PresetEntry::tr("There is something wrong with your input");
    if (!what.isEmpty())
        //: A message: %1 "There is something wrong with your input", %2 what is wrong.
        message = PresetEntry::tr("%1: %2").arg(message, what);
    return message;
}

} // namespace tovrin::entry
