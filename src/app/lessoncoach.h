#pragma once
// Lessons on the frame: the frame's context menu starts one, at a level or
// with the teacher's own exercise. The coach follows each change of the
// frame through the session, which judges it, and says what it was; its
// commands are actions on the frame, each with its one key: the next move
// (H, its beads marked), the way to its bead (G), take back (Ctrl+Z), the
// next exercise (N) and the end of the lesson (Escape); the letters are the
// learner's language's own. Outside a lesson it computes nothing and the
// frame is a plain counting frame.

#include "lesson/lessonname.h"
#include "lesson/session.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class QAction;
class QWidget;

namespace tovrin {
class Narrator;
}
namespace tovrin::entry {
class MessageBox;
}
namespace tovrin::frame {
class FrameModel;
class FrameView;
struct Change;
} // namespace tovrin::frame

namespace tovrin::app {

class LessonWords;

// A lesson chosen from the menu: a level and its operation.
using LessonChoice = lesson::LessonKind;

// What the last thing said was, for the line to show at a glance.
enum class Tone : std::uint8_t {
    Plain, // a task, a hint, a move taken back
    Right, // back on the plan, a result without a slip
    Wrong, // a move off the plan, a digit key or a Preset during the operation
};

class LessonCoach final : public QObject {
    Q_OBJECT
public:
    LessonCoach(QWidget& window, frame::FrameModel& model, frame::FrameView& view,
                entry::MessageBox& messages, Narrator& narrator);
    ~LessonCoach() override;

    bool active() const { return active_; }
    const lesson::Session& session() const { return session_; }
    // What the window shows of the lesson: the task and the last thing said.
    QString line() const { return line_; }
    Tone tone() const { return tone_; }
    std::optional<LessonChoice> lastChoice() const { return lastChoice_; }
    // The lesson last chosen in an earlier run, offered first in the menu.
    void setLastChoice(std::optional<LessonChoice> choice) { lastChoice_ = choice; }

    // The commands, on the frame while a lesson runs.
    QAction& hintAction() const { return *hint_; }
    QAction& nextAction() const { return *next_; }
    QAction& takeBackAction() const { return *takeBack_; }
    QAction& endAction() const { return *end_; }
    QAction& goAction() const { return *go_; }

    // Draws exercises of `choice` from now on and starts the first.
    void startLevel(LessonChoice choice);
    // Asks for the teacher's own exercise and starts it.
    void askOwnExercise();
    // The same as a new lesson, with a score of its own.
    void startOwnExercise();
    // Starts one exercise; false, and nothing changes, when it does not fit.
    bool startExercise(const lesson::Exercise& exercise);
    void hint();
    // Takes the cursor to the bead of the next move, or, while the first
    // number is set, to the first rod still to set.
    void goToMove();
    void takeBack();
    void next();
    void end();

signals:
    void activeChanged(bool active);
    // The line changed: its text, and its tone().
    void lineChanged(const QString& line);
    // The user chose a lesson from the menu.
    void chosen(tovrin::lesson::LessonKind choice);

private:
    QAction* command(const QString& text, const QString& key, void (LessonCoach::*run)());
    // The first rod that does not show the first number's digit yet; the
    // number's highest rod when all do.
    int firstRodToSet() const;
    QString withHintKey(const QString& said);
    // The stage the next move belongs to, where the exercise has stages
    // and the frame is on the plan; else -1.
    int stageDue() const;
    void follow(const frame::Change& change);
    void placesRefused();
    // Shows `said` on the lesson's line, after the task.
    void show(const QString& said, Tone tone = Tone::Plain);
    // Ends the lesson: the user's decimal places shown again.
    void stop();

    QWidget& window_;
    frame::FrameModel& model_;
    frame::FrameView& view_;
    entry::MessageBox& messages_;
    Narrator& narrator_;
    std::unique_ptr<LessonWords> words_;
    std::unique_ptr<lesson::ExerciseGenerator> generator_; // made when first needed
    lesson::Session session_;
    std::optional<LessonChoice> choice_; // drawing from a level, or the teacher's own
    std::optional<LessonChoice> lastChoice_;
    QAction* hint_ = nullptr;
    QAction* next_ = nullptr;
    QAction* takeBack_ = nullptr;
    QAction* end_ = nullptr;
    QAction* go_ = nullptr;
    bool active_ = false;
    bool toldKeys_ = false; // H told once a run
    bool toldGo_ = false;   // G told once a run, with the first hint
    // The stage of a multiplication or a division last told, or -1: each is
    // told as it begins, by H or by the move that ends the one before.
    int stageTold_ = -1;
    QString line_;
    Tone tone_ = Tone::Plain;
};

} // namespace tovrin::app

Q_DECLARE_METATYPE(tovrin::lesson::LessonKind)
