#include "app/lessonwords.h"

#include <QLocale>

namespace tovrin::app {

using lesson::ActionKind;
using lesson::Operation;
using lesson::Role;
using lesson::Technique;

namespace {

std::uint64_t tenTo(int n) {
    std::uint64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

QString count(int n) {
    return QLocale().toString(n);
}

} // namespace

QString LessonWords::number(std::uint64_t units, int decimals) {
    const QLocale locale;
    const std::uint64_t scale = tenTo(decimals);
    QString text = locale.toString(static_cast<qulonglong>(units / scale));
    if (decimals > 0)
        text +=
            locale.decimalPoint() + QStringLiteral("%1").arg(static_cast<qulonglong>(units % scale),
                                                             decimals, 10, QLatin1Char('0'));
    return text;
}

QString LessonWords::task(const lesson::Exercise& e) {
    const QString a = number(e.a, e.decimals), b = number(e.b, e.decimals);
    return e.operation == Operation::Add
               //: An exercise: %1 plus %2, as a teacher reads it out ("358 plus 467").
               ? tr("%1 plus %2").arg(a, b)
               //: An exercise: %1 minus %2, as a teacher reads it out ("1000 minus 1").
               : tr("%1 minus %2").arg(a, b);
}

QString LessonWords::start(const lesson::Exercise& e, bool firstSet) {
    if (firstSet)
        //: A lesson begins: %1 the task ("358 plus 467"), then what comes now.
        return tr("%1: %2").arg(task(e), nowWork(e));
    //: A lesson begins: %1 the task ("358 plus 467"), %2 the first number, which the learner
    //: sets on the frame first.
    return tr("%1: set %2").arg(task(e), number(e.a, e.decimals));
}

QString LessonWords::withHintKey(const QString& said) {
    //: Said once a run, after the first task: %1 the task and what comes first ("358 plus
    //: 467: set 358"), then the key that gives the next move.
    return tr("%1. H for a hint").arg(said);
}

QString LessonWords::nowWork(const lesson::Exercise& e) {
    const QString b = number(e.b, e.decimals);
    return e.operation == Operation::Add
               //: The first number stands on the frame: now %1 is added.
               ? tr("now plus %1").arg(b)
               //: The first number stands on the frame: now %1 is taken away.
               : tr("now minus %1").arg(b);
}

QString LessonWords::levelName(lesson::Level level) {
    switch (level) {
    case lesson::Level::Direct:
        //: A lesson's level: one digit on one rod, the beads needed are free.
        return tr("Level 1: direct moves");
    case lesson::Level::FiveComplement:
        //: A lesson's level: the complement of 5 ("5's friend": +4 is +5 -1). Use the school
        //: word of your language for the complement.
        return tr("Level 2: 5's complement");
    case lesson::Level::TenComplement:
        //: A lesson's level: the complement of 10 ("10's friend": +8 is -2 and 1 carried to the
        //: left). Use the school word of your language.
        return tr("Level 3: 10's complement");
    case lesson::Level::BothComplements:
        //: A lesson's level: the complement of 10 with part of it done by the complement of 5.
        return tr("Level 4: both complements");
    case lesson::Level::Carries:
        //: A lesson's level: numbers of two and three digits, with carries and borrows.
        return tr("Level 5: two and three digits");
    case lesson::Level::Decimals:
        //: A lesson's level: numbers with decimal places.
        return tr("Level 6: decimals");
    }
    return {};
}

QString LessonWords::move(const lesson::Step& step, const lesson::Move& m, bool withChange) const {
    for (const lesson::RodWork& work : step.work)
        for (const lesson::Action& action : work.actions) {
            if (!(action.move == m))
                continue;
            QString act;
            switch (action.kind) {
            case ActionKind::RaiseOnes:
                //: One press: %n one-beads pushed up to the beam.
                act = tr("raise %n one-bead(s)", nullptr, action.count);
                break;
            case ActionKind::TakeOnes:
                //: One press: %n one-beads taken away from the beam.
                act = tr("take away %n one-bead(s)", nullptr, action.count);
                break;
            case ActionKind::LowerFive:
                //: One press: the five-bead pushed down to the beam.
                act = tr("lower the five-bead");
                break;
            case ActionKind::RaiseFive:
                //: One press: the five-bead pushed up, away from the beam.
                act = tr("raise the five-bead");
                break;
            }
            if (!withChange)
                return act;
            const QString place = placeOf_(work.rod);
            // What the rod is asked to do, where the move alone does not
            // tell it: a complement of 10 takes away or adds 10 less the digit.
            QString said = act;
            if (work.technique == Technique::TenComplement && work.actions.size() > 1) {
                const QString change =
                    work.change < 0
                        //: The part of a complement of 10 done on this rod: %1 taken away.
                        ? tr("take away %1").arg(count(-work.change))
                        //: The part of a complement of 10 done on this rod: %1 added.
                        : tr("add %1").arg(count(work.change));
                //: One move: %1 what this rod is asked to do, %2 the press ("take away 4, raise
                //: the five-bead").
                said = tr("%1, %2").arg(change, act);
            }
            if (work.role == Role::Carry)
                //: A move on the rod a carry goes to: %1 its place, as the rods are named
                //: ("hundreds"; phrase it so that the name stands as it is), %2 the move
                //: ("raise 1 one-bead").
                return tr("carry 1 to %1, %2").arg(place, said);
            if (work.role == Role::Borrow)
                //: A move on the rod a borrow comes from: %1 its place, as the rods are named
                //: ("hundreds"; phrase it so that the name stands as it is), %2 the move
                //: ("take away 1 one-bead").
                return tr("borrow 1 from %1, %2").arg(place, said);
            return said;
        }
    return {};
}

QString LessonWords::hint(const lesson::Plan& plan, const lesson::Location& at) const {
    if (at.standing != lesson::Standing::OnPlan || !at.next ||
        at.step >= static_cast<int>(plan.steps.size()))
        return {};
    const lesson::Step& step = plan.steps[static_cast<std::size_t>(at.step)];
    const QString n = count(step.digit);
    const bool adds = plan.operation == Operation::Add;
    // A carry or a borrow names its technique itself.
    const bool onItsRod = step.digitWork().rod == at.next->rod;
    QString head;
    switch (onItsRod ? step.technique : Technique::Direct) {
    case Technique::Direct:
        head = adds
                   //: The step of a hint: %1 the digit added on this rod.
                   ? tr("plus %1").arg(n)
                   //: The step of a hint: %1 the digit taken away on this rod.
                   : tr("minus %1").arg(n);
        break;
    case Technique::FiveComplement:
        head = adds
                   //: The step of a hint: %1 the digit added by the complement of 5 ("5's
                   //: friend"); use the school word.
                   ? tr("plus %1, 5's complement").arg(n)
                   //: The step of a hint: %1 the digit taken away by the complement of 5.
                   : tr("minus %1, 5's complement").arg(n);
        break;
    case Technique::TenComplement:
        head = adds
                   //: The step of a hint: %1 the digit added by the complement of 10 ("10's
                   //: friend"); use the school word.
                   ? tr("plus %1, 10's complement").arg(n)
                   //: The step of a hint: %1 the digit taken away by the complement of 10.
                   : tr("minus %1, 10's complement").arg(n);
        break;
    case Technique::BothComplements:
        head = adds
                   //: The step of a hint: %1 the digit added by the complement of 10 with a part
                   //: done by the complement of 5.
                   ? tr("plus %1, both complements").arg(n)
                   //: The step of a hint: %1 the digit taken away by the complement of 10 with a
                   //: part done by the complement of 5.
                   : tr("minus %1, both complements").arg(n);
        break;
    }
    //: A hint: %1 the place of the digit's rod ("tens"), %2 the step ("plus 6, 10's
    //: complement"), %3 the next move ("take away 4, raise the five-bead").
    return tr("%1: %2: %3").arg(placeOf_(step.rod), head, move(step, *at.next));
}

QString LessonWords::stillOffPlan() {
    //: A move made while the frame is off the plan, and the hint then.
    return tr("off the plan: Ctrl+Z takes back");
}

QString LessonWords::backOnPlan() {
    //: A move that puts the frame back where the plan goes on.
    return tr("back on the plan");
}

QString LessonWords::notAMove(frame::Cause cause) {
    if (cause == frame::Cause::Preset)
        //: A Preset while the learner works the exercise with the beads.
        return tr("Preset is no bead move: Ctrl+Z takes it back");
    //: A digit key while the learner works the exercise with the beads.
    return tr("a digit key is no bead move: Ctrl+Z takes it back");
}

QString LessonWords::placesKept(int places) {
    //: The learner tried to change the decimal places during a lesson: %n the lesson's.
    return tr("the lesson keeps %n decimal place(s)", nullptr, places);
}

QString LessonWords::offPlan(const lesson::Plan& plan, const lesson::Judgement& judgement,
                             const lesson::Location& due, int pressedRod) const {
    const int steps = static_cast<int>(plan.steps.size());
    const int expected = std::min(judgement.expected, steps - 1);
    if (expected < 0)
        return {};
    const lesson::Step& step = plan.steps[static_cast<std::size_t>(expected)];
    switch (judgement.verdict) {
    case lesson::Verdict::LaterDigitFirst:
        //: A move on a later digit's rod: %1 the place to work first ("hundreds").
        return tr("not yet: %1 first").arg(placeOf_(step.rod));
    case lesson::Verdict::WrongBead:
        if (due.next && due.next->rod == pressedRod)
            //: A wrong bead on the rod to work: %1 the press that was due there.
            return tr("not that bead: %1").arg(move(step, *due.next, false));
        if (due.next)
            //: A wrong bead on a rod of the step: %1 the place, %2 the press that was due.
            return tr("not that bead: %1, %2")
                .arg(placeOf_(due.next->rod), move(step, *due.next, false));
        break;
    case lesson::Verdict::WrongRod:
    case lesson::Verdict::Right:
    case lesson::Verdict::TakenBack:
        break;
    }
    //: A move on a rod that has no work now: %1 the place to work now ("tens").
    return tr("not that rod: %1 now").arg(placeOf_(due.next ? due.next->rod : step.rod));
}

QString LessonWords::result(const lesson::Session& session) {
    const lesson::Placement& p = session.placement();
    const QString value = number(p.resultValue, p.decimals);
    if (session.slipped())
        //: The frame shows the result after a slip (a wrong move, a digit key): %1 the number,
        //: %2 the exercises done without a slip, %3 the exercises done in this lesson.
        return tr("%1, the result; %2 of %3 right")
            .arg(value, count(session.right()), count(session.done()));
    //: The frame shows the result: %1 the number, %2 the exercises done without a wrong move,
    //: %3 the exercises done in this lesson ("825, right, 4 of 5").
    return tr("%1, right, %2 of %3").arg(value, count(session.right()), count(session.done()));
}

QString LessonWords::withNextKey(const QString& said) {
    //: Said after a result: %1 the result and score, then the key for the next exercise.
    return tr("%1; N for the next").arg(said);
}

} // namespace tovrin::app
