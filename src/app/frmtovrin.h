#pragma once
// frmTovrin: the program's one window, its layout, start-up and close.

#include "app/settingsstore.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace tovrin {
class Narrator;
}
namespace tovrin::entry {
class MessageBox;
class PresetEntry;
} // namespace tovrin::entry
namespace tovrin::frame {
class CountingFrame;
}
namespace tovrin::markers {
class PlaceMarkers;
}
namespace tovrin::sound {
class ClickPlayer;
class ClickSound;
} // namespace tovrin::sound

namespace tovrin::app {

class LessonBar;
class LessonCoach;

// What the window needs from outside: the settings store, the message box
// and the player behind MMCtl. They outlive the window.
struct Services {
    SettingsStore& settings;
    entry::MessageBox& messages;
    sound::ClickPlayer& player;
};

class frmTovrin final : public QWidget {
    Q_OBJECT
public:
    // Creates the window with its controls and runs its start-up; the
    // caller shows it.
    explicit frmTovrin(Services services);
    ~frmTovrin() override;

    frame::CountingFrame& frame() const { return *frame_; }
    markers::PlaceMarkers& markers() const { return *markers_; }
    entry::PresetEntry& entry() const { return *entry_; }
    QPushButton& cmdReset() const { return *cmdReset_; }
    QCheckBox& chkSound() const { return *chkSound_; }
    LessonCoach& lessons() const { return *coach_; }
    // What the window says to a screen reader.
    Narrator& narrator() const { return *narrator_; }
    // The bar below the controls while a lesson runs, none at rest: the
    // lesson's line and its commands as buttons.
    LessonBar* lessonBar() const { return bar_; }
    // The bar's line that shows a lesson's task, hint and result; none at
    // rest.
    QLabel* lblLesson() const;

    // The window's outer position as start-up centred it, in twips.
    QPointF centredTwips() const { return centred_; }

    // Clear: every bead to rest, every digit box "0", the preset field empty.
    void cmdReset_Click();

    // The number the digit boxes and markers show, as a screen reader reads
    // it: "1,234.5".
    QString shownNumber() const;

    // Where the window's top-left goes to stand centred on a screen, in twips.
    static QPointF centredOn(const QSizeF& screenTwips, const QSizeF& windowTwips);

protected:
    void closeEvent(QCloseEvent* event) override;
    // The window has one size: a maximised or full-screen state that the
    // desktop forces on it is undone, and the window goes back where it was.
    void changeEvent(QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void buildControls();
    // The lessons: the frame's menu, the lesson's line and title.
    void buildLessons();
    // The window grows by the lesson's bar while a lesson runs.
    void showLesson(bool active);
    // The user's choice for the digit boxes in lessons, saved at once.
    void chooseDigitsHidden(bool hidden);
    // The digit boxes hidden while a lesson runs, where the user chose so;
    // shown at rest.
    void showDigitBoxes();
    // The window's title: the exercise under way, if any.
    void showTask();
    void followModel();
    void stackControls();
    void Form_Load();
    // Centres the window, `outer` pixels with `frame` around the inner area.
    void centre(const QSize& outer, const QMargins& frame);
    void Form_Unload();
    StoredSettings currentSettings() const;
    // Saves both settings when either differs from what was last saved.
    void saveSettings();

    Services services_;
    Narrator* narrator_ = nullptr;
    sound::ClickSound* MMCtl_ = nullptr;
    frame::CountingFrame* frame_ = nullptr;
    markers::PlaceMarkers* markers_ = nullptr;
    entry::PresetEntry* entry_ = nullptr;
    QLabel* Label1_ = nullptr;
    QPushButton* cmdReset_ = nullptr;
    QCheckBox* chkSound_ = nullptr;
    LessonCoach* coach_ = nullptr;
    LessonBar* bar_ = nullptr;
    std::optional<bool> digitsHidden_; // as stored; none until first chosen
    QPointF centred_;
    bool recentre_ = false;
    bool unloaded_ = false;
    StoredSettings saved_; // as last saved, or as read at start-up
};

} // namespace tovrin::app
