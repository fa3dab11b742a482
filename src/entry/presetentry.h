#pragma once
// The preset field txtPre and the Preset button cmdPre: a typed number is
// loaded onto the rods, aligned on rod 14, and its decimal places selected.

#include <QLineEdit>
#include <QObject>

class QPushButton;

namespace tovrin::frame {
class FrameModel;
}

namespace tovrin::entry {

class MessageBox;
class PresetEntry;
struct KeyDecision;

// txtPre: every character that would be typed into it, by a key press with
// any modifiers, an input method's commit (dead keys, compose, on-screen
// keyboards) or a dropped text, goes through the keystroke filter before it
// is inserted. The keypad's decimal key types a point whatever its layout
// prints, and the decimal separator of the user's locale ("," in de_DE)
// types one wherever it comes from: a key, an input method or a drop.
// Pasting stays unfiltered: the Preset command checks the text.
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
    // order, and returns the characters to insert. A point is let in once,
    // counting the points let in before it. The locale's decimal separator
    // is a point, and so is the text of the keypad's decimal key.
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
    // What a key does besides typing: "+" moves the focus on, Enter presets.
    void act(const KeyDecision& d);

    QWidget& form_;
    frame::FrameModel& frame_;
    MessageBox& messages_;
    PresetField* txtPre_ = nullptr;
    QPushButton* cmdPre_ = nullptr;
    const char16_t localePoint_; // the locale's decimal separator, 0 if not one character
};

} // namespace tovrin::entry
