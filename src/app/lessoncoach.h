#pragma once
// Lessons on the frame: the frame's context menu starts one, at a level or
// with the teacher's own exercise; the coach follows the learner's moves on
// the plan, says what is off it, gives the next move on H and marks its
// beads, takes moves back on Ctrl+Z, tells the result and the score, and
// offers the next exercise on N; Escape ends the lesson. Outside a lesson
// it computes nothing and the frame is a plain counting frame.

#include "lesson/session.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class QMenu;
class QWidget;

namespace tovrin::entry {
class MessageBox;
}
namespace tovrin::frame {
class FrameModel;
class FrameView;
enum class Change : std::uint8_t;
} // namespace tovrin::frame

namespace tovrin::app {

class LessonWords;

// The lesson last chosen from the menu.
struct LessonChoice {
    lesson::Level level = lesson::Level::Direct;
    lesson::Operation operation = lesson::Operation::Add;
    friend bool operator==(const LessonChoice&, const LessonChoice&) = default;
};

class LessonCoach final : public QObject {
    Q_OBJECT
public:
    LessonCoach(QWidget& window, frame::FrameModel& model, frame::FrameView& view,
                entry::MessageBox& messages);
    ~LessonCoach() override;

    bool active() const { return active_; }
    const lesson::Session& session() const { return session_; }
    // What the window shows of the lesson: the task and the last thing said.
    QString line() const { return line_; }
    std::optional<LessonChoice> lastChoice() const { return lastChoice_; }
    // The decimal places chosen before the lesson, which it gives back at
    // its end: the setting the user keeps.
    int placesBefore() const { return placesBefore_; }
    // The lesson last chosen in an earlier run, offered first in the menu.
    void setLastChoice(std::optional<LessonChoice> choice) { lastChoice_ = choice; }

    // Draws exercises of `choice` from now on and starts the first.
    void startLevel(LessonChoice choice);
    // Asks for the teacher's own exercise and starts it.
    void askOwnExercise();
    // Starts one exercise; false, and nothing changes, when it does not fit.
    bool startExercise(const lesson::Exercise& exercise);
    void hint();
    void takeBack();
    void next();
    void end();

    // The frame's context menu at `pos` in the view: the lessons, and the
    // lesson's commands while one runs.
    void fillMenu(QMenu& menu);
    void showMenu(const QPoint& pos);

signals:
    void activeChanged(bool active);
    void lineChanged(const QString& line);
    // The user chose a lesson from the menu.
    void chosen(tovrin::app::LessonChoice choice);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(int rod, frame::Change why);
    // Says `text` as from the frame: with the press under way, else alone.
    void say(const QString& text);
    void show(const QString& said);
    // Sets the frame to `digits` without judging the change.
    void setFrame(const lesson::Digits& digits);
    // Ends the lesson without a word: the decimal places as they were.
    void stop();
    lesson::Digits frameDigits() const;

    QWidget& window_;
    frame::FrameModel& model_;
    frame::FrameView& view_;
    entry::MessageBox& messages_;
    std::unique_ptr<LessonWords> words_;
    std::unique_ptr<lesson::ExerciseGenerator> generator_; // made when first needed
    lesson::Session session_;
    std::optional<LessonChoice> choice_; // drawing from a level, or the teacher's own
    std::optional<LessonChoice> lastChoice_;
    bool active_ = false;
    int placesBefore_ = -1;
    bool applying_ = false; // the coach itself is changing the frame
    bool toldKeys_ = false; // H and the other keys told once a run
    QString line_;
};

} // namespace tovrin::app

Q_DECLARE_METATYPE(tovrin::app::LessonChoice)
