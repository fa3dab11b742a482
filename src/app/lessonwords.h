#pragma once
// What a lesson says and shows, in the learner's language: the task, the
// teacher's hint for the next move, a move off the plan, the result. Short,
// as a teacher speaks to a pupil at the frame; numbers as the locale writes
// them; every place by its name ("tens", "tenths").

#include "lesson/exercise.h"
#include "lesson/plan.h"
#include "lesson/session.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

namespace tovrin::app {

class LessonWords {
    Q_DECLARE_TR_FUNCTIONS(LessonWords)

public:
    // `placeOf` names a rod's place with the exercise's decimal places.
    explicit LessonWords(std::function<QString(int rod)> placeOf) : placeOf_(std::move(placeOf)) {}

    // A number counted in units of its last decimal place: 250 with two
    // decimals is "2.50".
    static QString number(std::uint64_t units, int decimals);
    // "358 plus 467".
    static QString task(const lesson::Exercise& exercise);
    // "358 + 467", as the line and the window's title show the task.
    static QString figures(const lesson::Exercise& exercise);
    // What to do first, as the line shows it after the task: "set 358",
    // or the operation when the frame shows the first number already.
    static QString firstStep(const lesson::Exercise& exercise, bool firstSet);
    // "358 plus 467", then what to do first: "set 358", or, when the frame
    // shows it already, the operation.
    static QString start(const lesson::Exercise& exercise, bool firstSet);
    // What is said with the first task of a run: the key for a hint.
    static QString withHintKey(const QString& said);
    // What is said with the first hint of a run: the key to its bead.
    static QString withGoKey(const QString& hint);
    // The first number stands: "now plus 467".
    static QString nowWork(const lesson::Exercise& exercise);
    // A stage of a multiplication or a division, said as it begins: "7
    // times 6, 42, on the two rods right of the 7", "too big: 3, not 4;
    // then add back 02".
    QString stage(const lesson::Plan& plan, std::size_t index) const;
    // The numbers of a multiplication or a division by their roles, as R
    // reads them: "multiplier 6, multiplicand 5 and product 42".
    static QString byRoles(const lesson::Digits& frame,
                           const lesson::Few<lesson::Region, 4>& regions);
    // The next move in a teacher's words, naming the bead to press: "tens:
    // plus 6, both complements: press the upper bead: take away 5".
    QString hint(const lesson::Plan& plan, const lesson::Location& at) const;
    // A move off the plan on `pressedRod` and what was due: "not yet:
    // hundreds first". Short: it follows the press's own words.
    QString offPlan(const lesson::Plan& plan, const lesson::Judgement& judgement,
                    const lesson::Location& due, int pressedRod) const;
    // A move made while the frame is off the plan already, and the hint then.
    static QString stillOffPlan();
    // The same as the line shows it, beside the lesson's buttons.
    static QString offPlanShown();
    // A move that brings the frame back onto the plan.
    static QString backOnPlan();
    // A digit key or a Preset during the operation: no bead move.
    static QString notAMove(frame::Cause cause);
    static QString notAMoveShown(frame::Cause cause);
    // The result with the lesson's score: "825, right, 4 of 5"; an exercise
    // with a slip is not called right.
    static QString result(const lesson::Session& session);
    // What is said after a result when a level offers the next exercise.
    static QString withNextKey(const QString& said);
    // A change of the decimal places refused: the lesson shows its own.
    static QString placesKept(int places);
    // The levels as the menu offers them.
    static QString levelName(lesson::Level level);

    // The bead to press, in the cursor's words: "press the third bead".
    static QString press(frame::Row row);
    // What a press does on its rod: "add 2", "take away 5".
    static QString effect(const lesson::Action& action);
    // While the first number is set: its digits on their rods ("set 358:
    // hundreds 3, tens 5 and ones 8"), and what the frame reads where it
    // shows something else.
    QString setting(const lesson::Placement& placement, const lesson::Digits& frame,
                    const QString& reading) const;

private:
    // What a hint's rod is asked to do: the step on the digit's rod ("plus
    // 6, both complements"), or the carry or borrow with that rod's own rule.
    static QString stepHead(const lesson::Step& step, const lesson::RodWork& work);

    std::function<QString(int rod)> placeOf_;
};

} // namespace tovrin::app
