#include "app/lessoncoach.h"

#include "app/exercisetext.h"
#include "app/lessonwords.h"
#include "common/narrator.h"
#include "common/text.h"
#include "entry/messagebox.h"
#include "entry/presetentry.h"
#include "frame/framemodel.h"
#include "frame/frametext.h"
#include "frame/frameview.h"

#include <QAction>
#include <QLocale>
#include <QRandomGenerator>

namespace tovrin::app {

using frame::Cause;
using lesson::Followed;
using lesson::Phase;

LessonCoach::LessonCoach(QWidget& window, frame::FrameModel& model, frame::FrameView& view,
                         entry::MessageBox& messages, Narrator& narrator)
    : QObject(&window), window_(window), model_(model), view_(view), messages_(messages),
      narrator_(narrator),
      words_(std::make_unique<LessonWords>([&model](int rod) { return model.placeName(rod); })) {
    setObjectName(QStringLiteral("lessons"));
    // Each key's letter comes with the language, as the sentences that
    // name it do.
    //: The menu's command for the next move.
    hint_ = command(LessonWords::tr("Hint"),
                    //: The key for a hint: one letter, the first of the word for a hint where it
                    //: can be, the same as in "H for a hint"; not R, G's or N's letter.
                    LessonWords::tr("H", "key"), &LessonCoach::hint);
    //: The menu's command that takes the cursor to the bead of the next move.
    go_ = command(LessonWords::tr("Go to the bead"),
                  //: The key that takes the cursor to the next move's bead: one letter, the same
                  //: as in "G goes to its bead"; not R, H's or N's letter.
                  LessonWords::tr("G", "key"), &LessonCoach::goToMove);
    //: The menu's command for a new exercise.
    next_ = command(LessonWords::tr("Next exercise"),
                    //: The key for the next exercise: one letter, the same as in "N for the
                    //: next"; not R, H's or G's letter.
                    LessonWords::tr("N", "key"), &LessonCoach::next);
    //: The menu's command that takes back the last move.
    takeBack_ = command(LessonWords::tr("Take back"),
                        QKeySequence(Qt::CTRL | Qt::Key_Z).toString(QKeySequence::PortableText),
                        &LessonCoach::takeBack);
    //: The menu's command that ends the lesson.
    end_ = command(LessonWords::tr("End lesson"), QStringLiteral("Esc"), &LessonCoach::end);
    connect(&model_, &frame::FrameModel::changed, this, &LessonCoach::follow);
    connect(&model_, &frame::FrameModel::decimalPlacesRefused, this, &LessonCoach::placesRefused);
}

LessonCoach::~LessonCoach() = default;

// A command of the lesson: its key works on the frame while a lesson runs,
// and the menu shows the same action with the key beside it.
QAction* LessonCoach::command(const QString& text, const QString& key, void (LessonCoach::*run)()) {
    auto* action = new QAction(text, this);
    action->setShortcut(QKeySequence::fromString(key, QKeySequence::PortableText));
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setAutoRepeat(false);
    action->setEnabled(false);
    view_.addAction(action);
    connect(action, &QAction::triggered, this, run);
    return action;
}

void LessonCoach::show(const QString& said, Tone tone) {
    tone_ = tone;
    const QString task = LessonWords::figures(session_.exercise());
    //: The lesson's line in the window: %1 the task, %2 the last thing said.
    line_ = said.isEmpty() ? task : LessonWords::tr("%1 — %2").arg(task, said);
    emit lineChanged(line_);
}

void LessonCoach::startLevel(LessonChoice choice) {
    choice_ = choice;
    lastChoice_ = choice;
    session_.resetScore();
    emit chosen(choice);
    if (!generator_)
        generator_ =
            std::make_unique<lesson::ExerciseGenerator>(QRandomGenerator::global()->generate64());
    startExercise(generator_->next(choice.level, choice.operation));
}

void LessonCoach::askOwnExercise() {
    QString text;
    for (;;) {
        //: The title of the dialog for the teacher's own exercise.
        const QString title = LessonWords::tr("Your own exercise");
        const std::optional<QString> line =
            //: %1 and %2 two examples of exercises.
            messages_.askLine(&window_, title,
                              LessonWords::tr("An exercise, such as %1 or %2:")
                                  .arg(QStringLiteral("358 + 467"), QStringLiteral("1000 - 1")),
                              text);
        if (!line)
            return;
        const entry::NumberSigns signs = entry::localeSigns(QLocale());
        const lesson::Parsed parsed = lesson::parseExercise(utf16View(*line), signs);
        // Every line the parser takes fits the rods and has a move to teach.
        if (parsed.error == lesson::ParseError::None && startExercise(parsed.exercise)) {
            choice_.reset();
            return;
        }
        messages_.exclaim(&window_, ExerciseText::problem(parsed, signs), title);
        text = *line;
    }
}

bool LessonCoach::startExercise(const lesson::Exercise& exercise) {
    if (!session_.start(exercise, lesson::Digits{}))
        return false;
    // A cleared frame, where the learner sets the first number; both
    // numbers of a multiplication or a division, laid out by the lesson.
    const lesson::Digits opening =
        session_.phase() == Phase::Working ? session_.placement().start : lesson::Digits{};
    const bool wasActive = std::exchange(active_, true);
    stageTold_ = -1;
    // The lesson's own decimal places, over the user's, which stay kept.
    model_.setDigits(opening, Cause::Lesson);
    model_.holdDecimalPlaces(session_.placement().decimals);
    for (QAction* action : {hint_, go_, next_, takeBack_, end_})
        action->setEnabled(true);
    // The cursor on the first number's highest rod, where setting it
    // begins; in a multiplication or a division on the digit the work
    // begins with (the multiplicand's last, the quotient's first).
    const std::vector<lesson::Stage>& stages = session_.plan().stages;
    // R reads the numbers of a multiplication or a division by their roles.
    if (stages.empty())
        view_.setReader({});
    else
        view_.setReader([this] {
            // Past the last step, once done, no stage: regionsNow reads
            // the numbers as they end.
            const lesson::Plan& plan = session_.plan();
            return LessonWords::byRoles(
                model_.digits(),
                lesson::regionsNow(session_.placement(), plan,
                                   lesson::stageIndexOf(plan, session_.location().step)));
        });
    view_.placeCursorAt(
        {frame::Row::img5, stages.empty() ? firstRodToSet() : stages.front().digitRod});
    view_.markBeads({});
    if (!wasActive)
        emit activeChanged(true);
    const bool firstSet = session_.phase() == Phase::Working;
    show(LessonWords::firstStep(exercise, firstSet));
    // The start is brief: the task and what comes first. The hint's key is
    // told once a run, where the work of the exercise begins.
    const QString said = LessonWords::start(exercise, firstSet);
    narrator_.say(firstSet ? withHintKey(said) : said);
    return true;
}

void LessonCoach::follow(const frame::Change& change) {
    if (!active_)
        return;
    if (change.cause == Cause::Clear) {
        stop();
        //: Said when the lesson ends: by the learner, or by Clear.
        narrator_.remark(LessonWords::tr("lesson ended"));
        return;
    }
    const Followed f = session_.follow(change);
    // The numbers read by their roles follow the lesson's place, which has
    // only now moved on with the change.
    if (!session_.plan().stages.empty())
        view_.readingChanged();
    // What is said names the keys; the line shows the message alone, with
    // the lesson's buttons beside it.
    QString text, shown;
    Tone tone = Tone::Wrong;
    switch (f.kind) {
    case Followed::Setting:
    case Followed::Ignored:
        return;
    case Followed::Right: {
        // A stage of a multiplication or a division is told as it begins.
        const int due = stageDue();
        if (due < 0 || due == stageTold_) {
            show({});
            return;
        }
        stageTold_ = due;
        text = words_->stage(session_.plan(), static_cast<std::size_t>(due));
        tone = Tone::Plain;
        break;
    }
    case Followed::Set:
        shown = LessonWords::nowWork(session_.exercise());
        text = withHintKey(shown);
        tone = Tone::Plain;
        break;
    case Followed::OffPlan:
        text = words_->offPlan(session_.plan(), f.judgement, session_.location(), change.rod);
        break;
    case Followed::StillOff:
        text = LessonWords::stillOffPlan();
        shown = LessonWords::offPlanShown();
        break;
    case Followed::BackOnPlan:
        text = LessonWords::backOnPlan();
        tone = Tone::Right;
        break;
    case Followed::NotAMove:
        text = LessonWords::notAMove(change.cause);
        shown = LessonWords::notAMoveShown(change.cause);
        break;
    case Followed::Finished:
        text = shown = LessonWords::result(session_);
        if (choice_)
            text = LessonWords::withNextKey(text);
        tone = session_.slipped() ? Tone::Plain : Tone::Right;
        break;
    }
    show(shown.isEmpty() ? text : shown, tone);
    narrator_.remark(text);
}

void LessonCoach::placesRefused() {
    if (!active_)
        return;
    const QString text = LessonWords::placesKept(model_.decimalPlaces());
    show(text, Tone::Wrong);
    narrator_.remark(text);
}

// Said with the key for a hint the first time in a run, after which the
// learner knows it.
QString LessonCoach::withHintKey(const QString& said) {
    return std::exchange(toldKeys_, true) ? said : LessonWords::withHintKey(said);
}

void LessonCoach::hint() {
    if (!active_)
        return;
    toldKeys_ = true; // found without being told
    QString text, shown;
    std::vector<frame::Bead> beads;
    if (session_.phase() == Phase::Setting) {
        text = words_->setting(session_.placement(), model_.digits(), model_.reading());
    } else if (session_.phase() == Phase::Done) {
        text = LessonWords::result(session_);
    } else if (!session_.onPlan()) {
        text = LessonWords::stillOffPlan();
        shown = LessonWords::offPlanShown();
    } else if (const int due = stageDue(); due >= 0 && due != stageTold_) {
        // A stage not yet told: what it does and where, before its moves.
        stageTold_ = due;
        text = words_->stage(session_.plan(), static_cast<std::size_t>(due));
    } else {
        const lesson::Location& at = session_.location();
        text = words_->hint(session_.plan(), at);
        // The beads the next press moves.
        const lesson::Step& step = session_.plan().steps[static_cast<std::size_t>(at.step)];
        if (const lesson::Action* action = at.next ? step.actionOf(*at.next) : nullptr)
            for (const frame::Row row : lesson::beadsMoved(*action))
                beads.push_back({row, action->move.rod});
    }
    view_.markBeads(beads);
    show(shown.isEmpty() ? text : shown);
    if (!beads.empty() && !std::exchange(toldGo_, true))
        text = LessonWords::withGoKey(text);
    narrator_.say(text);
}

int LessonCoach::stageDue() const {
    if (session_.phase() != Phase::Working || !session_.onPlan())
        return -1;
    return lesson::stageIndexOf(session_.plan(), session_.location().step);
}

int LessonCoach::firstRodToSet() const {
    const lesson::Placement& p = session_.placement();
    // A rod left of the first number that shows a digit is cleared first.
    for (int rod = 0; rod < lesson::kRods; ++rod)
        if (model_.digit(rod) != p.start[static_cast<std::size_t>(rod)])
            return rod;
    return lesson::firstNumberRod(p);
}

void LessonCoach::goToMove() {
    if (!active_)
        return;
    frame::Bead target{frame::Row::img5, firstRodToSet()};
    if (session_.phase() != Phase::Setting) {
        const lesson::Location& at = session_.location();
        if (session_.phase() == Phase::Done || !session_.onPlan() || !at.next) {
            hint(); // the result, or how to get back on the plan
            return;
        }
        target = {at.next->row, at.next->rod};
    }
    if (view_.cursor() == target) {
        //: G on the bead it goes to: %1 the rod ("tens 5"), %2 the bead ("third").
        narrator_.say(LessonWords::tr("%1, %2").arg(
            frame::FrameText::rodName(model_, target.rod),
            frame::FrameText::beadName(target.row,
                                       frame::beadCounts(target.row, model_.digit(target.rod)))));
        return;
    }
    view_.placeCursorAt(target);
}

void LessonCoach::takeBack() {
    if (!active_)
        return;
    const lesson::Digits now = model_.digits();
    const std::optional<lesson::Digits> back = session_.takeBack();
    QString text;
    if (!back) {
        //: Ctrl+Z with no move of this exercise left to take back.
        text = LessonWords::tr("nothing to take back");
    } else {
        model_.setDigits(*back, Cause::TakeBack);
        int changed = 0, rod = 0;
        for (int r = 0; r < lesson::kRods; ++r)
            if (now[static_cast<std::size_t>(r)] != (*back)[static_cast<std::size_t>(r)]) {
                ++changed;
                rod = r;
            }
        text = changed == 1
                   //: A move taken back: %1 the rod's place, %2 its digit now ("back: tens 5").
                   ? LessonWords::tr("back: %1 %2")
                         .arg(model_.placeName(rod), QLocale().toString(model_.digit(rod)))
                   //: A change of several rods taken back (a Preset): %1 what the frame reads now.
                   : LessonWords::tr("back: reads %1").arg(model_.reading());
    }
    show(text);
    narrator_.say(text);
}

void LessonCoach::next() {
    if (!active_)
        return;
    if (session_.phase() != Phase::Done) {
        //: N, or the Next button, before the exercise is done.
        const QString text = LessonWords::tr("finish this one first");
        show(text);
        narrator_.say(text);
        return;
    }
    if (choice_)
        startExercise(generator_->next(choice_->level, choice_->operation));
    else
        askOwnExercise();
}

void LessonCoach::stop() {
    active_ = false;
    for (QAction* action : {hint_, go_, next_, takeBack_, end_})
        action->setEnabled(false);
    view_.markBeads({});
    view_.setReader({});
    line_.clear();
    model_.holdDecimalPlaces(std::nullopt);
    emit lineChanged(line_);
    emit activeChanged(false);
}

void LessonCoach::end() {
    if (!active_)
        return;
    stop();
    narrator_.say(LessonWords::tr("lesson ended"));
}

void LessonCoach::startOwnExercise() {
    session_.resetScore();
    askOwnExercise();
}

} // namespace tovrin::app
