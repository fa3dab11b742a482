#include "app/lessoncoach.h"

#include "app/lessonwords.h"
#include "common/announce.h"
#include "common/text.h"
#include "entry/messagebox.h"
#include "frame/framemodel.h"
#include "frame/frameview.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QRandomGenerator>

namespace tovrin::app {

using lesson::Followed;
using lesson::Phase;

namespace {

// Why a typed exercise cannot be taken, in a teacher's words.
QString parseError(lesson::ParseError error) {
    switch (error) {
    case lesson::ParseError::Empty:
        //: The teacher's own exercise was left empty.
        return LessonWords::tr("Type an exercise, such as 358 + 467.");
    case lesson::ParseError::NoOperator:
        return LessonWords::tr("Put + or - between the two numbers.");
    case lesson::ParseError::TooManyOperators:
        return LessonWords::tr("Only two numbers, with one + or - between them.");
    case lesson::ParseError::MissingNumber:
        return LessonWords::tr("A number is missing before or after the sign.");
    case lesson::ParseError::NotANumber:
        //: %1 the decimal sign of the user's language.
        return LessonWords::tr("Each number holds only digits and at most one decimal sign (%1).")
            .arg(QLocale().decimalPoint());
    case lesson::ParseError::TooManyDecimals:
        return LessonWords::tr("At most 15 decimal places.");
    case lesson::ParseError::TooLong:
        return LessonWords::tr("The numbers and the result must fit on the 15 rods.");
    case lesson::ParseError::NegativeResult:
        return LessonWords::tr("The number taken away must not be larger than the first.");
    case lesson::ParseError::None:
        break;
    }
    return {};
}

} // namespace

LessonCoach::LessonCoach(QWidget& window, frame::FrameModel& model, frame::FrameView& view,
                         entry::MessageBox& messages)
    : QObject(&window), window_(window), model_(model), view_(view), messages_(messages),
      words_(std::make_unique<LessonWords>([&model](int rod) { return model.placeName(rod); })) {
    setObjectName(QStringLiteral("lessons"));
    connect(&model_, &frame::FrameModel::changed, this, &LessonCoach::follow);
    view_.installEventFilter(this);
}

LessonCoach::~LessonCoach() = default;

lesson::Digits LessonCoach::frameDigits() const {
    lesson::Digits digits{};
    for (int rod = 0; rod < lesson::kRods; ++rod)
        digits[static_cast<std::size_t>(rod)] = static_cast<std::uint8_t>(model_.digit(rod));
    return digits;
}

void LessonCoach::setFrame(const lesson::Digits& digits) {
    applying_ = true;
    for (int rod = 0; rod < lesson::kRods; ++rod)
        if (model_.digit(rod) != digits[static_cast<std::size_t>(rod)])
            model_.SetRodDigit(rod, digits[static_cast<std::size_t>(rod)]);
    applying_ = false;
}

void LessonCoach::say(const QString& text) {
    if (view_.pressing())
        view_.addRemark(text);
    else
        announce(window_, text);
}

void LessonCoach::show(const QString& said) {
    const QString task = LessonWords::task(session_.exercise());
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
        const QString point = QLocale().decimalPoint();
        const lesson::Parsed parsed = lesson::parseExercise(
            utf16View(*line), point.size() == 1 ? point.at(0).unicode() : u'.');
        if (parsed.error == lesson::ParseError::None && startExercise(parsed.exercise)) {
            choice_.reset();
            return;
        }
        messages_.exclaim(&window_,
                          parseError(parsed.error == lesson::ParseError::None
                                         ? lesson::ParseError::TooLong
                                         : parsed.error),
                          title);
        text = *line;
    }
}

bool LessonCoach::startExercise(const lesson::Exercise& exercise) {
    if (!session_.start(exercise, lesson::Digits{}))
        return false;
    // Active before the frame changes: the user's decimal places are kept
    // aside, not saved over with the lesson's.
    const bool wasActive = std::exchange(active_, true);
    if (!wasActive)
        placesBefore_ = model_.decimalPlaces();
    applying_ = true;
    model_.clear();
    model_.setDecimalPlaces(session_.placement().decimals);
    applying_ = false;
    view_.markBeads({});
    if (!wasActive)
        emit activeChanged(true);
    QString said = LessonWords::start(exercise, session_.phase() == Phase::Working);
    show(said);
    if (!toldKeys_) {
        toldKeys_ = true;
        //: Said once a run, after the first task: the key that gives the next move.
        said += QStringLiteral(". ") + LessonWords::tr("H for a hint");
    }
    announce(window_, said);
    return true;
}

void LessonCoach::follow(int rod, frame::Change why) {
    if (!active_ || applying_)
        return;
    if (why == frame::Change::Cleared) {
        stop(); // Clear ends the lesson, and says so itself
        return;
    }
    const Followed f = session_.follow(frameDigits());
    const lesson::Exercise& e = session_.exercise();
    QString text;
    switch (f.kind) {
    case Followed::Setting:
    case Followed::Ignored:
        return;
    case Followed::Right:
        show({});
        return;
    case Followed::Set:
        text = LessonWords::nowWork(e);
        break;
    case Followed::OffPlan:
        text = f.judged ? words_->offPlan(session_.plan(), f.judgement, session_.location(), rod)
                        : LessonWords::stillOffPlan();
        break;
    case Followed::Finished:
        text = LessonWords::result(e, session_.right(), session_.done());
        if (choice_)
            //: Said after a result: the key that gives the next exercise.
            text += QStringLiteral("; ") + LessonWords::tr("N for the next");
        break;
    }
    show(text);
    say(text);
}

void LessonCoach::hint() {
    if (!active_)
        return;
    const lesson::Exercise& e = session_.exercise();
    QString text;
    std::vector<frame::Bead> beads;
    if (session_.phase() == Phase::Setting) {
        //: The hint while the first number is being set: %1 that number.
        text = LessonWords::tr("set %1").arg(LessonWords::number(e.a, e.decimals));
    } else if (session_.phase() == Phase::Done) {
        text = LessonWords::result(e, session_.right(), session_.done());
    } else if (frameDigits() != session_.lastOnPlan()) {
        text = LessonWords::stillOffPlan();
    } else {
        const lesson::Location at = session_.location();
        text = words_->hint(session_.plan(), at);
        if (at.next) {
            // The beads the next press moves: those whose place changes.
            const int rod = at.next->rod;
            const int before = session_.lastOnPlan()[static_cast<std::size_t>(rod)];
            const int after = frame::pressedDigit(before, at.next->row);
            for (const frame::Row row : frame::kTopDown)
                if (frame::beadCounts(row, before) != frame::beadCounts(row, after))
                    beads.push_back({row, rod});
        }
    }
    view_.markBeads(beads);
    show(text);
    announce(window_, text);
}

void LessonCoach::takeBack() {
    if (!active_)
        return;
    const lesson::Digits now = frameDigits();
    const std::optional<lesson::Digits> back = session_.takeBack();
    if (!back) {
        //: Ctrl+Z with no move of this exercise left to take back.
        const QString text = LessonWords::tr("nothing to take back");
        show(text);
        announce(window_, text);
        return;
    }
    setFrame(*back);
    int rod = 0;
    while (rod < lesson::kRods - 1 &&
           now[static_cast<std::size_t>(rod)] == (*back)[static_cast<std::size_t>(rod)])
        ++rod;
    //: A move taken back: %1 the rod's place, %2 its digit now ("back: tens 5").
    const QString text = LessonWords::tr("back: %1 %2")
                             .arg(model_.placeName(rod), QLocale().toString(model_.digit(rod)));
    show(text);
    announce(window_, text);
}

void LessonCoach::next() {
    if (!active_)
        return;
    if (session_.phase() != Phase::Done) {
        //: N before the exercise is done.
        const QString text = LessonWords::tr("finish this one first");
        announce(window_, text);
        return;
    }
    if (choice_)
        startExercise(generator_->next(choice_->level, choice_->operation));
    else
        askOwnExercise();
}

void LessonCoach::stop() {
    active_ = false;
    view_.markBeads({});
    line_.clear();
    applying_ = true;
    model_.setDecimalPlaces(placesBefore_);
    applying_ = false;
    emit lineChanged(line_);
    emit activeChanged(false);
}

void LessonCoach::end() {
    if (!active_)
        return;
    stop();
    //: Said when the learner ends the lesson.
    announce(window_, LessonWords::tr("lesson ended"));
}

void LessonCoach::fillMenu(QMenu& menu) {
    if (active_) {
        //: The menu's command for the next move; H is its key.
        QAction* hintAction = menu.addAction(LessonWords::tr("Hint"), this, &LessonCoach::hint);
        hintAction->setShortcut(QKeySequence(Qt::Key_H));
        //: The menu's command for a new exercise; N is its key.
        QAction* nextAction =
            menu.addAction(LessonWords::tr("Next exercise"), this, &LessonCoach::next);
        nextAction->setShortcut(QKeySequence(Qt::Key_N));
        nextAction->setEnabled(session_.phase() == Phase::Done);
        //: The menu's command that takes back the last move.
        QAction* backAction =
            menu.addAction(LessonWords::tr("Take back"), this, &LessonCoach::takeBack);
        backAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
        //: The menu's command that ends the lesson.
        QAction* endAction = menu.addAction(LessonWords::tr("End lesson"), this, &LessonCoach::end);
        endAction->setShortcut(QKeySequence(Qt::Key_Escape));
        menu.addSeparator();
    }
    QAction* preferred = nullptr;
    for (int l = 1; l <= lesson::kLevelCount; ++l) {
        const auto level = static_cast<lesson::Level>(l);
        QMenu* sub = menu.addMenu(LessonWords::levelName(level));
        for (const lesson::Operation op : {lesson::Operation::Add, lesson::Operation::Subtract}) {
            const QString name = op == lesson::Operation::Add
                                     //: A lesson of a level that adds.
                                     ? LessonWords::tr("Adding")
                                     //: A lesson of a level that takes away.
                                     : LessonWords::tr("Taking away");
            QAction* action = sub->addAction(name, this, [this, level, op] {
                startLevel({level, op});
            });
            if (lastChoice_ && lastChoice_->level == level && lastChoice_->operation == op) {
                sub->setActiveAction(action);
                preferred = sub->menuAction();
            }
        }
    }
    //: The menu's command that asks for the teacher's own exercise.
    menu.addAction(LessonWords::tr("Your own exercise…"), this, [this] {
        session_.resetScore();
        askOwnExercise();
    });
    if (preferred && !active_)
        menu.setActiveAction(preferred);
}

void LessonCoach::showMenu(const QPoint& pos) {
    QMenu menu(&view_);
    menu.setObjectName(QStringLiteral("lessonMenu"));
    fillMenu(menu);
    menu.exec(view_.mapToGlobal(pos));
}

bool LessonCoach::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &view_)
        return QObject::eventFilter(watched, event);
    // The menu opened from the keyboard stands at the cursor's bead.
    const auto atCursor = [this] { return view_.beadRect(view_.cursor()).center(); };
    if (event->type() == QEvent::ContextMenu) {
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        showMenu(menuEvent->reason() == QContextMenuEvent::Mouse ? menuEvent->pos() : atCursor());
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers chord = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_F10 && chord == Qt::ShiftModifier) {
        showMenu(atCursor());
        return true;
    }
    if (!active_ || key->isAutoRepeat())
        return QObject::eventFilter(watched, event);
    if (chord == Qt::ControlModifier && key->key() == Qt::Key_Z) {
        takeBack();
        return true;
    }
    if (chord != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_H:
        hint();
        return true;
    case Qt::Key_N:
        next();
        return true;
    case Qt::Key_Escape:
        end();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace tovrin::app
