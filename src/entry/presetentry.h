#pragma once
// The preset field txtPre and the Preset button cmdPre: a typed number is
// loaded onto the rods, aligned on rod 14, and its decimal places selected.

#include "entry/presetrules.h"

#include <QLineEdit>
#include <QLocale>
#include <QObject>

class QPushButton;

namespace tovrin::frame {
class FrameModel;
}

namespace tovrin::entry {

class MessageBox;

// How `locale` writes numbers: its decimal sign and its group separator,
// each where it is one character ("." and no group separator otherwise).
NumberSigns localeSigns(const QLocale& locale);

// The message for a number that readNumber() refuses with `fault`, naming
// `culprit` where the fault has one, and the decimal sign of `signs` where a
// group separator stands out of place: what the preset field says of its
// text, and what the lessons say of a number in a typed exercise.
QString badNumberMessage(NumberFault fault, char32_t culprit, NumberSigns signs);

class PresetEntry;

// txtPre: every character that would be typed into it, by a key press with
// any modifiers, an input method's commit (dead keys, compose, on-screen
// keyboards) or a dropped text, goes through the keystroke filter before it
// is inserted. The field writes the number as the user's locale does: the
// keypad's decimal key types the locale's decimal sign ("," in de_DE)
// whatever its layout prints, digits of other scripts (full-width ones from
// an input method) go in as their digits, and the locale's group separator
// may stand between groups of three. Pasting stays unfiltered: the Preset
// command checks the text and names what is wrong with it.
// The whole text is selected whenever the field gets the focus from another
// control, by keyboard or by a click, but not when the window or a popup
// hands back the focus the field already held.
class PresetField final : public QLineEdit {
    Q_OBJECT
public:
    PresetField(PresetEntry& entry, QWidget* parent);

    // Moves the keyboard focus on to the next control in the window's tab
    // order, as Tab does.
    void moveOn();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PresetEntry& entry_;
    bool heldFocus_ = false;    // lost the focus only to another window or a popup
    bool focusClick_ = false;   // the focus came with a click not yet seen
    bool swallowClick_ = false; // that click is held down: it must not move the caret
};

class PresetEntry final : public QObject {
    Q_OBJECT
public:
    PresetEntry(QWidget& form, frame::FrameModel& frame, MessageBox& messages);

    QLineEdit& txtPre() const { return *txtPre_; }
    QPushButton& cmdPre() const { return *cmdPre_; }

    // The Preset command: the Click of cmdPre, also run by Enter in txtPre.
    void cmdPre_Click();
    // The keystroke filter: returns the code to insert, 0 for nothing.
    int txtPre_KeyPress(int code);
    // Runs each character of a typed text through the keystroke filter, in
    // order, and returns the characters to insert. A decimal sign is let in
    // once, counting those let in before it and those of the text that stays
    // beside the selection it replaces; a second one is refused and told.
    QString txtPre_Typed(QStringView typed, bool keypadDecimalKey = false);
    // The characters of a dropped text that typing it would insert; a drop
    // is no keystroke, so "+" and Enter in it neither move on nor preset.
    QString txtPre_Droppable(QStringView dropped);
    void txtPre_GotFocus();

signals:
    // Preset has loaded a number onto the rods and selected its decimal
    // places, which were others before when `placesChanged`.
    void loaded(bool placesChanged);

private:
    QString filterText(QStringView text, bool acting, bool keypadDecimalKey);
    // Whether the field keeps a decimal sign once a typed key replaces its
    // selection.
    bool keptTextHasPoint() const;
    // Says that a second decimal sign was not typed, by the field and to a
    // screen reader.
    void tellPointRefused();
    // The message for a text the Preset command cannot load.
    void reportBadInput(const PresetPlan& plan);
    // What a key does besides typing: "+" moves the focus on, Enter presets.
    void act(const KeyDecision& d);

    QWidget& form_;
    frame::FrameModel& frame_;
    MessageBox& messages_;
    PresetField* txtPre_ = nullptr;
    QPushButton* cmdPre_ = nullptr;
    const NumberSigns signs_; // how the user's locale writes numbers
};

} // namespace tovrin::entry
