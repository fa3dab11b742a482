#pragma once
// The preset field txtPre and the Preset button cmdPre: a typed number is
// loaded onto the rods, aligned on rod 14, and its decimal places selected.

#include <QLineEdit>
#include <QObject>

class QPushButton;

namespace tovrin::frame {
class CountingFrame;
}
namespace tovrin::markers {
class PlaceMarkers;
}

namespace tovrin::entry {

class MessageBox;
class PresetEntry;

// txtPre: hands every typed character to the keystroke filter before it is
// inserted, and selects its whole text whenever it gets the focus.
class PresetField final : public QLineEdit {
    Q_OBJECT
public:
    PresetField(PresetEntry& entry, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    PresetEntry& entry_;
};

class PresetEntry final : public QObject {
    Q_OBJECT
public:
    PresetEntry(QWidget& form, frame::CountingFrame& frame, markers::PlaceMarkers& markers,
                MessageBox& messages);

    QLineEdit& txtPre() const { return *txtPre_; }
    QPushButton& cmdPre() const { return *cmdPre_; }

    // The Preset command: the Click of cmdPre, also run by Enter in txtPre.
    void cmdPre_Click();
    // The keystroke filter: returns the code to insert, 0 for nothing.
    int txtPre_KeyPress(int code);
    void txtPre_GotFocus();

private:
    QWidget& form_;
    frame::CountingFrame& frame_;
    markers::PlaceMarkers& markers_;
    MessageBox& messages_;
    PresetField* txtPre_ = nullptr;
    QPushButton* cmdPre_ = nullptr;
};

} // namespace tovrin::entry
