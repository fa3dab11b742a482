// Lessons on the real window, as a learner and a teacher use them: the
// frame's menu starts one, the window shows the task, the learner sets the
// first number and works the operation by clicks and keys, a move off the
// plan is told, Ctrl+Z takes it back, H gives the next move and marks its
// beads, the result is told with the score, Escape ends the lesson and the
// window is as it was.

#include "app/language.h"
#include "app/lessoncoach.h"
#include "app/lessonwords.h"
#include "common/narrator.h"
#include "entry/presetentry.h"
#include "frame/countingframe.h"
#include "frame/frameview.h"
#include "markers/markers.h"
#include "support/fakes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tovrin;
using frame::Row;

namespace {

// The lesson's line as the window shows it, without the sign of its tone,
// "<none>" at rest.
QString lessonLine(const tovrin::test::Harness& h) {
    const QLabel* line = h.window->lblLesson();
    return line ? line->accessibleName() : QStringLiteral("<none>");
}

// The frame's context menu, opened by `open` (a right click, the Menu key,
// Shift+F10); the action at `path` ("Level 3: 10's complement/Adding") is
// triggered. Returns the top-level entries seen.
QStringList throughMenu(const std::function<void()>& open, const QString& path) {
    QStringList seen;
    QTimer::singleShot(0, qApp, [&seen, path] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                seen << a->text();
        QAction* target = nullptr;
        QMenu* in = menu;
        for (const QString& part : path.split(QLatin1Char('/'))) {
            target = nullptr;
            for (QAction* a : in->actions())
                if (a->text() == part)
                    target = a;
            if (!target)
                break;
            if (target->menu())
                in = target->menu();
        }
        menu->close();
        if (target && !target->menu())
            target->trigger();
    });
    open();
    return seen;
}

// The keyboard's focus on the frame, in the active window: where a
// learner's keys go. (The offscreen platform leaves no window active once a
// popup menu has closed.)
void focusFrame(test::Harness& h) {
    if (QApplication::activeWindow() != h.window.get()) {
        h.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    }
    h.frame().view().setFocus();
    QVERIFY(h.frame().view().hasFocus());
}

// A key pressed on the frame, which has the focus.
void key(test::Harness& h, int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    focusFrame(h);
    QTest::keyClick(&h.frame().view(), Qt::Key(k), mods);
}

// Sets the rod under the cursor from the right end, as digit keys do: "358"
// is Left, Left, 3, Right, 5, Right, 8.
void typeNumber(test::Harness& h, const QString& number) {
    key(h, Qt::Key_End);
    for (int i = 1; i < number.size(); ++i)
        key(h, Qt::Key_Left);
    for (int i = 0; i < number.size(); ++i) {
        key(h, Qt::Key_0 + number[i].digitValue());
        if (i + 1 < number.size())
            key(h, Qt::Key_Right);
    }
}

// What the window says to a screen reader, message by message.
class Heard {
public:
    explicit Heard(const test::Harness& h) {
        Narrator& narrator = h.window->narrator();
        QObject::connect(&narrator, &Narrator::spoken, &narrator,
                         [this](const QString& text) { texts_ << text; });
    }
    // What was said since the last call, once the events under way are
    // handled: the messages joined by " / ", "-" for none.
    QString take() {
        QCoreApplication::processEvents();
        const QStringList texts = std::exchange(texts_, {});
        return texts.isEmpty() ? QStringLiteral("-") : texts.join(QStringLiteral(" / "));
    }

private:
    QStringList texts_;
};

// One thing a learner does: "r:n" clicks bead n of rod r (5 the five-bead,
// 1 to 4 the one-beads from the beam), "#r:d" types digit d with the
// cursor on rod r, "=N" types N into the preset field and presses Preset,
// "clear" presses Clear, "dp:k" chooses k decimal places in the list by
// the keyboard, and "H", "N", "^Z", "Esc" are keys on the frame.
void act(test::Harness& h, const QString& step) {
    if (step == QLatin1String("clear")) {
        QTest::mouseClick(&h.window->cmdReset(), Qt::LeftButton);
    } else if (step.startsWith(QLatin1Char('='))) {
        QLineEdit& field = h.window->entry().txtPre();
        field.setFocus();
        field.selectAll();
        QTest::keyClicks(&field, step.mid(1));
        QTest::mouseClick(&h.window->entry().cmdPre(), Qt::LeftButton);
    } else if (step.startsWith(QLatin1String("dp:"))) {
        QComboBox& list = h.window->markers().cmbDP();
        list.setFocus();
        const int to = step.mid(3).toInt();
        const int from = list.currentText().trimmed().toInt();
        for (int i = from; i != to; i += to > from ? 1 : -1)
            QTest::keyClick(&list, to > from ? Qt::Key_Down : Qt::Key_Up);
    } else if (step.startsWith(QLatin1Char('#'))) {
        const int rod = step.section(QLatin1Char(':'), 0, 0).mid(1).toInt();
        key(h, Qt::Key_End);
        for (int r = frame::kRodCount - 1; r > rod; --r)
            key(h, Qt::Key_Left);
        key(h, Qt::Key_0 + step.section(QLatin1Char(':'), 1).toInt());
    } else if (step.contains(QLatin1Char(':'))) {
        const int n = step.section(QLatin1Char(':'), 1).toInt();
        h.click(n == 5 ? Row::img5 : static_cast<Row>(n - 1),
                step.section(QLatin1Char(':'), 0, 0).toInt());
    } else {
        static const QMap<QString, QPair<int, Qt::KeyboardModifiers>> keys = {
            {QStringLiteral("H"), {Qt::Key_H, Qt::NoModifier}},
            {QStringLiteral("N"), {Qt::Key_N, Qt::NoModifier}},
            {QStringLiteral("^Z"), {Qt::Key_Z, Qt::ControlModifier}},
            {QStringLiteral("Esc"), {Qt::Key_Escape, Qt::NoModifier}},
        };
        QVERIFY2(keys.contains(step), qPrintable(step));
        key(h, keys[step].first, keys[step].second);
    }
}

} // namespace

class LessonsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { app::useLocale(QLocale(QStringLiteral("en_US"))); }

    // The menu opens by a right click, the Menu key and Shift+F10, and
    // offers the six levels and the teacher's own exercise.
    void menuOffersTheLessons_data() {
        QTest::addColumn<QString>("road");
        QTest::newRow("right click") << "click";
        QTest::newRow("Menu key") << "menu";
        QTest::newRow("Shift+F10") << "shift+F10";
    }
    void menuOffersTheLessons() {
        QFETCH(QString, road);
        test::Harness h;
        frame::FrameView& view = h.frame().view();
        view.setFocus();
        const QStringList seen = throughMenu(
            [&] {
                if (road == QLatin1String("click")) {
                    const QPoint at = view.beadRect({Row::img5, 3}).center();
                    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.mapToGlobal(at));
                    QApplication::sendEvent(&view, &event);
                } else if (road == QLatin1String("menu")) {
                    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(),
                                            view.mapToGlobal(QPoint()));
                    QApplication::sendEvent(&view, &event);
                } else {
                    QTest::keyClick(&view, Qt::Key_F10, Qt::ShiftModifier);
                }
            },
            QString());
        QCOMPARE(
            seen,
            (QStringList{
                "Level 1: direct moves", "Level 2: 5's complement", "Level 3: 10's complement",
                "Level 4: both complements", "Level 5: two and three digits", "Level 6: decimals",
                "Level 7: multiplying by one digit", "Level 8: multiplying by two digits",
                "Level 9: dividing by one digit", "Level 10: dividing by two digits",
                "Level 11: dividing with a remainder", QString::fromUtf8("Your own exercise…")}));
        QVERIFY(!h.window->lessons().active());
    }

    // 358 + 467, the teacher's own exercise, worked by keys and clicks with
    // one move off the plan, taken back.
    void worksAnExerciseOnTheFrame() {
        test::Harness h;
        const QSize atRest = h.window->size();
        h.window->markers().cmbDP().setCurrentIndex(3);
        h.setRods(QStringLiteral("900000000000000"));
        h.messages.answers = QStringList{QStringLiteral("358 + 467")};
        app::LessonCoach& coach = h.window->lessons();
        frame::FrameView& view = h.frame().view();
        view.setFocus();
        throughMenu([&] { QTest::keyClick(&view, Qt::Key_F10, Qt::ShiftModifier); },
                    QString::fromUtf8("Your own exercise…"));
        QVERIFY(coach.active());
        // The frame starts clear, at the exercise's decimal places; the
        // window shows the task on a line of its own.
        QCOMPARE(h.digits(), QString(15, QLatin1Char('0')));
        QCOMPARE(h.window->frame().model().decimalPlaces(), 0);
        QVERIFY(h.window->lblLesson() && h.window->lblLesson()->isVisible());
        QCOMPARE(lessonLine(h), QStringLiteral("358 + 467 — set 358"));
        QVERIFY(h.window->size().height() > atRest.height());
        QCOMPARE(h.window->size().width(), atRest.width());
        QCOMPARE(h.window->windowTitle(), QStringLiteral("Tovrin — 358 + 467"));

        typeNumber(h, QStringLiteral("358"));
        QCOMPARE(lessonLine(h), QStringLiteral("358 + 467 — now plus 467"));
        // The tens first is off the plan; Ctrl+Z takes it back.
        h.click(Row::img1, 13);
        QCOMPARE(lessonLine(h), QStringLiteral("358 + 467 — not yet: hundreds first"));
        key(h, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(h.digits(), QStringLiteral("000000000000358"));
        QCOMPARE(lessonLine(h), QStringLiteral("358 + 467 — back: tens 5"));
        // H gives the next move and marks the beads it moves.
        key(h, Qt::Key_H);
        QCOMPARE(lessonLine(h),
                 QStringLiteral("358 + 467 — hundreds: plus 4, 5's complement: press the "
                                "upper bead: add 5"));
        QCOMPARE(view.markedBeads(), (std::vector<frame::Bead>{{Row::img5, 12}}));
        h.click(Row::img5, 12);
        QVERIFY(view.markedBeads().empty());
        for (const auto& [row, rod] : std::vector<std::pair<Row, int>>{{Row::img3, 12},
                                                                       {Row::img5, 13},
                                                                       {Row::img1, 13},
                                                                       {Row::img3, 12},
                                                                       {Row::img1, 14}})
            h.click(row, rod);
        key(h, Qt::Key_H);
        QCOMPARE(view.markedBeads(), (std::vector<frame::Bead>{{Row::img2, 13}}));
        h.click(Row::img2, 13);
        QCOMPARE(h.digits(), QStringLiteral("000000000000825"));
        QCOMPARE(lessonLine(h), QStringLiteral("358 + 467 — 825, the result; 0 of 1 right"));
        // Escape ends the lesson: the window and the decimal places are as
        // they were; the frame keeps the result.
        key(h, Qt::Key_Escape);
        QVERIFY(!coach.active());
        QVERIFY(!h.window->lblLesson());
        QCOMPARE(h.window->size(), atRest);
        QCOMPARE(h.window->windowTitle(), QStringLiteral("Tovrin"));
        QCOMPARE(h.window->frame().model().decimalPlaces(), 3);
        QCOMPARE(h.digits(), QStringLiteral("000000000000825"));
    }

    // What a move off the plan says, after the first number is set: short,
    // with what was due, and nothing judged again until the frame is back
    // on the plan.
    void saysWhatIsOffThePlan_data() {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QString>("presses"); // rod:bead, bead 5 the five-bead, 1 to 4 one-beads
        QTest::addColumn<QString>("line");
        QTest::newRow("a later digit first") << "358 + 467"
                                             << "13:1"
                                             << "not yet: hundreds first";
        QTest::newRow("a rod with no work") << "7 + 8"
                                            << "12:1"
                                            << "not that rod: ones: press the first bead";
        QTest::newRow("a wrong bead on the rod") << "5 + 7"
                                                 << "14:1"
                                                 << "not that bead: press the upper bead";
        QTest::newRow("a second move off the plan") << "7 + 8"
                                                    << "12:1 14:5"
                                                    << "off the plan: take back";
        QTest::newRow("put back by hand, then right") << "7 + 8"
                                                      << "12:1 12:1 14:1"
                                                      << "";
    }
    void saysWhatIsOffThePlan() {
        QFETCH(QString, exercise);
        QFETCH(QString, presses);
        QFETCH(QString, line);
        test::Harness h;
        h.messages.answers = QStringList{exercise};
        h.window->lessons().askOwnExercise();
        typeNumber(h, exercise.section(QLatin1Char(' '), 0, 0));
        for (const QString& press : presses.split(QLatin1Char(' '))) {
            const int rod = press.section(QLatin1Char(':'), 0, 0).toInt();
            const int bead = press.section(QLatin1Char(':'), 1).toInt();
            h.click(bead == 5 ? Row::img5 : static_cast<Row>(bead - 1), rod);
        }
        // The line shows the task, then what was said last, if anything.
        QCOMPARE(lessonLine(h).section(QStringLiteral(" — "), 1), line);
    }

    // A level draws its exercises; the result offers the next, N starts
    // it, and the score counts the exercises done right.
    void levelsDrawExercisesAndScore() {
        test::Harness h;
        app::LessonCoach& coach = h.window->lessons();
        coach.startLevel({lesson::Level::FiveComplement, lesson::Operation::Add});
        QCOMPARE(h.settings.stored.lesson, std::string("add-five-complement"));
        for (int done = 1; done <= 3; ++done) {
            const lesson::Session& s = coach.session();
            // Set the first number, then follow the plan's next moves.
            typeNumber(h, QString::number(s.exercise().a));
            QCOMPARE(s.phase(), lesson::Phase::Working);
            for (int guard = 0; guard < 10 && s.phase() != lesson::Phase::Done; ++guard) {
                const lesson::Location at = s.location();
                QVERIFY(at.next);
                h.click(at.next->row, at.next->rod);
            }
            QCOMPARE(s.phase(), lesson::Phase::Done);
            const QString line = lessonLine(h);
            QCOMPARE(line.mid(line.indexOf(QLatin1String("right"))),
                     QStringLiteral("right, %1 of %1").arg(done));
            key(h, Qt::Key_N);
            // The title names the new exercise.
            QCOMPARE(h.window->windowTitle(),
                     QStringLiteral("Tovrin — ") + app::LessonWords::figures(s.exercise()));
        }
        // The user's decimal places are kept while a lesson shows its own.
        QCOMPARE(h.settings.stored.decimalPlaces, 2);
    }

    // Each change of the frame in a lesson is told once, in the words a
    // screen reader is handed: a press off the plan, each press while off
    // it, a digit key or a Preset during the operation (never scored
    // right), a change of the decimal places (refused: the lesson keeps
    // its own), Clear (which ends the lesson). The user's decimal places
    // are 3 throughout, and stay what is kept.
    void tellsEachChange_data() {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("heard"); // for each step of the script
        QTest::addColumn<QString>("score");     // right of done
        QTest::newRow("presses while off the plan")
            << "966 - 469"
            << "=966 13:5 13:1 13:1 13:5 H"
            << QStringList{"966: now minus 469. H for a hint",
                           "tens 1: not yet: hundreds first",
                           "tens 0: off the plan: Ctrl+Z takes back",
                           "tens 1: off the plan: Ctrl+Z takes back",
                           "tens 6: back on the plan",
                           "hundreds: minus 4: press the first bead: take away 4. G goes to its "
                           "bead"}
            << "0/0";
        QTest::newRow("a press that skips a step")
            << "24.67 + 79.29"
            << "=24.67 11:5 11:4 12:4 11:5 11:1 10:1 13:4"
            << QStringList{"24.67: now plus 79.29. H for a hint",
                           "tens 7",
                           "tens 9",
                           "ones 3",
                           "tens 4",
                           "tens 0",
                           "hundreds 1",
                           "tenths 9: not that bead: press the third bead"}
            << "0/0";
        QTest::newRow("digit keys set the result")
            << "904 - 387"
            << "=904 #12:5 #13:1 #14:7"
            << QStringList{"904: now minus 387. H for a hint",
                           "hundreds 5: a digit key is no bead move: Ctrl+Z takes it back",
                           "tens 1: a digit key is no bead move: Ctrl+Z takes it back",
                           "ones 7: 517, the result; 0 of 1 right"}
            << "0/1";
        QTest::newRow("a Preset sets the result, taken back at once")
            << "358 + 467"
            << "=358 =825 ^Z"
            << QStringList{"358: now plus 467. H for a hint", "825: 825, the result; 0 of 1 right",
                           "back: reads 358"}
            << "0/1";
        QTest::newRow("a Preset and the list ask for other decimal places")
            << "2.5 + 0.75"
            << "=2.50 =1 dp:3"
            << QStringList{"2.50: now plus 0.75. H for a hint",
                           "2.51: Preset is no bead move: Ctrl+Z takes it back",
                           "2, reads 2.51: the lesson keeps 2 decimal places"}
            << "0/0";
        QTest::newRow("Clear ends the lesson")
            << "3 + 4"
            << "=3 clear H Esc"
            << QStringList{"3: now plus 4. H for a hint",
                           "Frame cleared, reads 0.000: lesson ended", "-", "-"}
            << "0/0";
    }
    void tellsEachChange() {
        QFETCH(QString, exercise);
        QFETCH(QString, script);
        QFETCH(QStringList, heard);
        QFETCH(QString, score);
        app::StoredSettings stored;
        stored.decimalPlaces = 3;
        test::Harness h(stored);
        Heard said(h);
        h.messages.answers = QStringList{exercise};
        h.window->lessons().askOwnExercise();
        QVERIFY(h.window->lessons().active());
        said.take();
        QStringList got;
        for (const QString& step : script.split(QLatin1Char(' '))) {
            act(h, step);
            got << said.take();
        }
        QCOMPARE(got, heard);
        const lesson::Session& session = h.window->lessons().session();
        QCOMPARE(QStringLiteral("%1/%2").arg(session.right()).arg(session.done()), score);
        QCOMPARE(h.window->frame().model().userDecimalPlaces(), 3);
        for (const app::StoredSettings& saved : h.settings.saves)
            QCOMPARE(saved.decimalPlaces, 3);
    }

    // A lesson starts with the task and the first number alone; the key
    // for a hint is told once a run, where the work begins, and not at all
    // to a learner who has found it.
    void startsBriefly_data() {
        QTest::addColumn<QStringList>("exercises");
        QTest::addColumn<QString>("before"); // keys on the frame before each is set
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("told once")
            << QStringList{"358 + 467", "12 - 5"} << ""
            << QStringList{"358 plus 467: set 358", "358: now plus 467. H for a hint",
                           "12 minus 5: set 12", "12: now minus 5"};
        QTest::newRow("found first") << QStringList{"358 + 467"} << "H"
                                     << QStringList{"358 plus 467: set 358", "358: now plus 467"};
        QTest::newRow("first number 0")
            << QStringList{"0 + 4", "0 + 3"} << ""
            << QStringList{"0 plus 4: now plus 4. H for a hint", "-", "0 plus 3: now plus 3", "-"};
    }
    void startsBriefly() {
        QFETCH(QStringList, exercises);
        QFETCH(QString, before);
        QFETCH(QStringList, heard);
        test::Harness h;
        Heard said(h);
        app::LessonCoach& coach = h.window->lessons();
        QStringList got;
        for (const QString& exercise : exercises) {
            h.messages.answers = QStringList{exercise};
            coach.askOwnExercise();
            QVERIFY(coach.active());
            got << said.take();
            if (!before.isEmpty()) {
                act(h, before);
                said.take();
            }
            const QString first = exercise.section(QLatin1Char(' '), 0, 0);
            if (first != QLatin1String("0"))
                act(h, QStringLiteral("=") + first);
            got << said.take();
            key(h, Qt::Key_Escape);
            said.take();
        }
        QCOMPARE(got, heard);
    }

    // Multiplications and divisions (a revision, four revisions in a row, a
    // remainder) worked as a learner who knows no technique works them: H, and where it tells a
    // stage, H again for its first move; G; Space. Each stage is told once, as it begins, and each
    // press is right.
    void multipliesAndDividesByTheHints_data() {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QString>("result"); // the frame at the end
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("57 x 6")
            << "57 x 6"
            << "600000000000342"
            << QStringList{"57 times 6: 6 on the left, 57 in the middle: the product grows on the "
                           "right. H for a hint",
                           "R: multiplier 6, multiplicand 57, and product 0",
                           "H: 7 times 6, 42, on the two rods right of the 7",
                           "H: tens: plus 4: press the fourth bead: add 4. G goes to its bead",
                           "tens 4",
                           "H: ones: plus 2: press the second bead: add 2",
                           "ones 2: clear the 7 on hundreds",
                           "R: multiplier 6, multiplicand 57, and product 42",
                           "H: hundreds: minus 7: press the upper bead: take away 5",
                           "hundreds 2",
                           "H: hundreds: minus 7: press the first bead: take away 2",
                           "hundreds 0: 5 times 6, 30, on the two rods right of the 5",
                           "H: hundreds: plus 3: press the third bead: add 3",
                           "hundreds 3: clear the 5 on thousands",
                           "H: thousands: minus 5: press the upper bead: take away 5",
                           "thousands 0: 342, right, 1 of 1",
                           "R: multiplier 6 and product 342"};
        QTest::newRow("43 x 21")
            << "43 x 21"
            << "210000000000903"
            << QStringList{"43 times 21: 21 on the left, 43 in the middle: the product grows on "
                           "the right. H for a hint",
                           "R: multiplier 21, multiplicand 43, and product 0",
                           "H: 3 times 2, 06, on the two rods right of the 3",
                           "H: tens: plus 6: press the upper bead: add 5. G goes to its bead",
                           "tens 5",
                           "H: tens: plus 6: press the first bead: add 1",
                           "tens 6: 3 times 1, 03, one rod further right",
                           "R: multiplier 21, multiplicand 43, and product 60",
                           "H: ones: plus 3: press the third bead: add 3",
                           "ones 3: clear the 3 on thousands",
                           "H: thousands: minus 3: press the first bead: take away 3",
                           "thousands 0: 4 times 2, 08, on the two rods right of the 4",
                           "H: hundreds: plus 8: press the upper bead: add 5",
                           "hundreds 5",
                           "H: hundreds: plus 8: press the third bead: add 3",
                           "hundreds 8: 4 times 1, 04, one rod further right",
                           "H: tens: plus 4, 10's complement: press the upper bead: take away 5",
                           "tens 1",
                           "H: tens: plus 4, 10's complement: press the first bead: take away 1",
                           "tens 0",
                           "H: hundreds: carry 1: press the fourth bead: add 1",
                           "hundreds 9: clear the 4 on ten thousands",
                           "H: ten thousands: minus 4: press the first bead: take away 4",
                           "ten thousands 0: 903, right, 1 of 1",
                           "R: multiplier 21 and product 903"};
        QTest::newRow("84 : 28")
            << "84 : 28"
            << "280000000003000"
            << QStringList{"84 divided by 28: 28 on the left, 84 on the right: the quotient grows "
                           "left of it. H for a hint",
                           "R: divisor 28, quotient 0, and dividend 84",
                           "H: try 8 divided by 2, 4: set 4 on thousands",
                           "H: thousands: plus 4: press the fourth bead: add 4. G goes to its bead",
                           "thousands 4: take away 4 times 2, 08, right of the 4",
                           "H: tens: minus 8: press the upper bead: take away 5",
                           "tens 3",
                           "R: divisor 28, quotient 4, and dividend 34",
                           "H: tens: minus 8: press the first bead: take away 3",
                           "tens 0: 4 times 8 is too big: 3, not 4; add back 02",
                           "H: thousands: minus 1: press the fourth bead: take away 1",
                           "thousands 3: add back 02, right of the 3",
                           "H: tens: plus 2: press the second bead: add 2",
                           "tens 2: take away 3 times 8, 24, one rod further right",
                           "H: tens: minus 2: press the first bead: take away 2",
                           "tens 0",
                           "H: ones: minus 4: press the first bead: take away 4",
                           "ones 0: 3, right, 1 of 1",
                           "R: divisor 28, quotient 3, and remainder 0"};
        QTest::newRow("927 : 3")
            << "927 : 3"
            << "300000000030900"
            << QStringList{
                   "927 divided by 3: 3 on the left, 927 on the right: the quotient grows left of "
                   "it. H for a hint",
                   "R: divisor 3, quotient 0, and dividend 927",
                   "H: try 9 divided by 3, 3: set 3 on ten thousands",
                   "H: ten thousands: plus 3: press the third bead: add 3. G goes to its bead",
                   "ten thousands 3: take away 3 times 3, 09, right of the 3",
                   "H: hundreds: minus 9: press the upper bead: take away 5",
                   "hundreds 4",
                   "R: divisor 3, quotient 3, and dividend 427",
                   "H: hundreds: minus 9: press the first bead: take away 4",
                   "hundreds 0: try 27 divided by 3, 9: set 9 on hundreds",
                   "H: hundreds: plus 9: press the upper bead: add 5",
                   "hundreds 5",
                   "H: hundreds: plus 9: press the fourth bead: add 4",
                   "hundreds 9: take away 9 times 3, 27, right of the 9",
                   "H: tens: minus 2: press the first bead: take away 2",
                   "tens 0",
                   "H: ones: minus 7: press the upper bead: take away 5",
                   "ones 2",
                   "H: ones: minus 7: press the first bead: take away 2",
                   "ones 0: 309, right, 1 of 1",
                   "R: divisor 3, quotient 309, and remainder 0"};
        QTest::newRow("95 : 4")
            << "95 : 4"
            << "400000000002303"
            << QStringList{"95 divided by 4: 4 on the left, 95 on the right: the quotient grows "
                           "left of it. H for a hint",
                           "R: divisor 4, quotient 0, and dividend 95",
                           "H: try 9 divided by 4, 2: set 2 on thousands",
                           "H: thousands: plus 2: press the second bead: add 2. G goes to its bead",
                           "thousands 2: take away 2 times 4, 08, right of the 2",
                           "H: tens: minus 8: press the upper bead: take away 5",
                           "tens 4",
                           "R: divisor 4, quotient 2, and dividend 45",
                           "H: tens: minus 8: press the second bead: take away 3",
                           "tens 1: try 15 divided by 4, 3: set 3 on hundreds",
                           "H: hundreds: plus 3: press the third bead: add 3",
                           "hundreds 3: take away 3 times 4, 12, right of the 3",
                           "H: tens: minus 1: press the first bead: take away 1",
                           "tens 0",
                           "H: ones: minus 2, 5's complement: press the upper bead: take away 5",
                           "ones 0",
                           "H: ones: minus 2, 5's complement: press the third bead: add 3",
                           "ones 3: 23 remainder 3, right, 1 of 1",
                           "R: divisor 4, quotient 23, and remainder 3"};
        QTest::newRow("100 : 19")
            << "100 : 19"
            << "190000000005005"
            << QStringList{"100 divided by 19: 19 on the left, 100 on the right: the quotient "
                           "grows left of it. H for a hint",
                           "R: divisor 19, quotient 0, and dividend 100",
                           "H: try 9: set it on thousands",
                           "H: thousands: plus 9: press the upper bead: add 5. G goes to its bead",
                           "thousands 5",
                           "H: thousands: plus 9: press the fourth bead: add 4",
                           "thousands 9: take away 9 times 1, 09, right of the 9",
                           "R: divisor 19, quotient 9, and dividend 100",
                           "H: tens: minus 9, 10's complement: press the first bead: add 1",
                           "tens 1",
                           "H: hundreds: borrow 1: press the first bead: take away 1",
                           "hundreds 0: 9 times 9 is too big: 8, not 9; add back 01",
                           "H: thousands: minus 1: press the fourth bead: take away 1",
                           "thousands 8: add back 01, right of the 8",
                           "H: tens: plus 1: press the second bead: add 1",
                           "tens 2: 8 times 9 is too big: 7, not 8; add back 01",
                           "H: thousands: minus 1: press the third bead: take away 1",
                           "thousands 7: add back 01, right of the 7",
                           "H: tens: plus 1: press the third bead: add 1",
                           "tens 3: 7 times 9 is too big: 6, not 7; add back 01",
                           "H: thousands: minus 1: press the second bead: take away 1",
                           "thousands 6: add back 01, right of the 6",
                           "H: tens: plus 1: press the fourth bead: add 1",
                           "tens 4: 6 times 9 is too big: 5, not 6; add back 01",
                           "H: thousands: minus 1: press the first bead: take away 1",
                           "thousands 5: add back 01, right of the 5",
                           "H: tens: plus 1, 5's complement: press the upper bead: add 5",
                           "tens 9",
                           "H: tens: plus 1, 5's complement: press the first bead: take away 4",
                           "tens 5: take away 5 times 9, 45, one rod further right",
                           "H: tens: minus 4, 5's complement: press the upper bead: take away 5",
                           "tens 0",
                           "H: tens: minus 4, 5's complement: press the first bead: add 1",
                           "tens 1",
                           "H: ones: minus 5, 10's complement: press the upper bead: add 5",
                           "ones 5",
                           "H: tens: borrow 1: press the first bead: take away 1",
                           "tens 0: 5 remainder 5, right, 1 of 1",
                           "R: divisor 19, quotient 5, and remainder 5"};
    }
    void multipliesAndDividesByTheHints() {
        QFETCH(QString, exercise);
        QFETCH(QString, result);
        QFETCH(QStringList, heard);
        test::Harness h;
        Heard said(h);
        h.messages.answers = QStringList{exercise};
        focusFrame(h);
        h.window->lessons().askOwnExercise();
        focusFrame(h);
        const lesson::Session& s = h.window->lessons().session();
        QStringList got{said.take()};
        // R reads the numbers by their roles: at the start, after two
        // presses, and at the end.
        const auto read = [&h, &said, &got] {
            key(h, Qt::Key_R);
            got << QStringLiteral("R: ") + said.take();
        };
        read();
        for (int presses = 0; s.phase() == lesson::Phase::Working && presses < 60; ++presses) {
            if (presses == 2)
                read();
            key(h, Qt::Key_H);
            got << QStringLiteral("H: ") + said.take();
            if (!got.back().contains(QLatin1String("press the"))) {
                key(h, Qt::Key_H);
                got << QStringLiteral("H: ") + said.take();
            }
            key(h, Qt::Key_G);
            said.take();
            key(h, Qt::Key_Space);
            got << said.take();
            QVERIFY(s.onPlan() || s.phase() == lesson::Phase::Done);
        }
        read();
        QCOMPARE(h.digits(), result);
        QCOMPARE(s.right(), 1);
        QCOMPARE(got, heard);
    }

    // However a lesson ends, the decimal places shown are the user's again,
    // and at no moment was another number kept: a kill at any time keeps
    // the user's choice.
    void keepsTheUsersDecimalPlaces_data() {
        QTest::addColumn<QString>("ending");
        for (const char* ending : {"Esc", "clear", "close", "none"})
            QTest::newRow(ending) << ending;
    }
    void keepsTheUsersDecimalPlaces() {
        QFETCH(QString, ending);
        app::StoredSettings stored;
        stored.decimalPlaces = 3;
        test::Harness h(stored);
        app::LessonCoach& coach = h.window->lessons();
        coach.startLevel({lesson::Level::Decimals, lesson::Operation::Add});
        for (int exercise = 0; exercise < 3; ++exercise) {
            const lesson::Session& s = coach.session();
            QCOMPARE(h.window->frame().model().decimalPlaces(), s.placement().decimals);
            act(h, QStringLiteral("=") +
                       app::LessonWords::number(s.exercise().a, s.exercise().decimals));
            for (int guard = 0; guard < 40 && s.phase() != lesson::Phase::Done; ++guard)
                h.click(s.location().next->row, s.location().next->rod);
            QCOMPARE(s.phase(), lesson::Phase::Done);
            act(h, QStringLiteral("N"));
        }
        if (ending == QLatin1String("close"))
            h.window->close();
        else if (ending != QLatin1String("none"))
            act(h, ending);
        if (ending != QLatin1String("close") && ending != QLatin1String("none")) {
            QVERIFY(!coach.active());
            QCOMPARE(h.window->frame().model().decimalPlaces(), 3);
        }
        QVERIFY(!h.settings.saves.isEmpty());
        for (const app::StoredSettings& saved : h.settings.saves)
            QCOMPARE(saved.decimalPlaces, 3);
    }

    // H marks every bead its move moves: two to four one-beads travel with
    // the one pressed.
    void hintMarksEveryBeadOfTheMove_data() {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QString>("marked"); // rows, top down: 5 the five-bead, 1 to 4
        QTest::newRow("raise 4") << "0 + 4"
                                 << "1234";
        QTest::newRow("raise 2 onto 1") << "1 + 2"
                                        << "23";
        QTest::newRow("take away 3") << "4 - 3"
                                     << "234";
        QTest::newRow("the five-bead") << "2 + 5"
                                       << "5";
    }
    void hintMarksEveryBeadOfTheMove() {
        QFETCH(QString, exercise);
        QFETCH(QString, marked);
        test::Harness h;
        h.messages.answers = QStringList{exercise};
        h.window->lessons().askOwnExercise();
        act(h, QStringLiteral("=") + exercise.section(QLatin1Char(' '), 0, 0));
        act(h, QStringLiteral("H"));
        QString rows;
        for (const frame::Bead& bead : h.frame().view().markedBeads()) {
            QCOMPARE(bead.rod, 14);
            rows += QString::number(bead.row == Row::img5 ? 5 : int(bead.row) + 1);
        }
        QCOMPARE(rows, marked);
        // Pressing the bead the hint names makes the move.
        const lesson::Session& s = h.window->lessons().session();
        h.click(s.location().next->row, 14);
        QCOMPARE(s.phase(), lesson::Phase::Done);
    }

    // By keys alone: each exercise starts with the cursor on the first
    // number's highest rod; H while setting says which digit goes on which
    // rod; G takes the cursor to the next rod to set, then to the bead each
    // hint names, and Space presses it. 368 + 687 takes 5 keys to set and 2
    // a press, every press right.
    void leadsTheLearnerToEachBead() {
        test::Harness h;
        Heard said(h);
        h.messages.answers = QStringList{QStringLiteral("368 + 687")};
        focusFrame(h);
        h.window->lessons().askOwnExercise();
        focusFrame(h);
        frame::FrameView& view = h.frame().view();
        QCOMPARE(view.cursor(), (frame::Bead{Row::img5, 12}));
        said.take();
        key(h, Qt::Key_H);
        QCOMPARE(said.take(), QStringLiteral("set 368: hundreds 3, tens 6, and ones 8"));
        int keys = 0;
        for (const int digit : {3, 6, 8}) {
            if (digit != 3) {
                key(h, Qt::Key_G);
                ++keys;
            }
            key(h, Qt::Key_0 + digit);
            ++keys;
        }
        QCOMPARE(keys, 5);
        QCOMPARE(h.digits(), QStringLiteral("000000000000368"));
        const lesson::Session& s = h.window->lessons().session();
        QCOMPARE(s.phase(), lesson::Phase::Working);
        int presses = 0;
        keys = 0;
        while (s.phase() == lesson::Phase::Working && presses < 20) {
            const lesson::Move next = *s.location().next;
            key(h, Qt::Key_G);
            QCOMPARE(view.cursor(), (frame::Bead{next.row, next.rod}));
            key(h, Qt::Key_Space);
            keys += 2;
            ++presses;
            QVERIFY(s.onPlan());
        }
        QCOMPARE(h.digits(), QStringLiteral("000000000001055"));
        QCOMPARE(s.right(), 1);
        QCOMPARE(keys, 2 * presses);
        qInfo("368 + 687: 5 keys to set the first number, %d presses in %d keys", presses, keys);
        // A wrong first number is told, and what it should be.
        h.messages.answers = QStringList{QStringLiteral("593 + 1")};
        h.window->lessons().askOwnExercise();
        focusFrame(h);
        act(h, QStringLiteral("=5930"));
        said.take();
        key(h, Qt::Key_H);
        QCOMPARE(said.take(),
                 QStringLiteral("reads 5,930; set 593: hundreds 5, tens 9, and ones 3"));
        key(h, Qt::Key_G);
        QCOMPARE(view.cursor().rod, 11);
    }

    // G on the bead it would go to says where the cursor is.
    void goesNowhereWhenThere() {
        test::Harness h;
        Heard said(h);
        h.messages.answers = QStringList{QStringLiteral("2 + 2")};
        h.window->lessons().askOwnExercise();
        act(h, QStringLiteral("#14:2"));
        key(h, Qt::Key_G);
        QCOMPARE(h.frame().view().cursor(), (frame::Bead{Row::img4, 14}));
        said.take();
        key(h, Qt::Key_G);
        QCOMPARE(said.take(), QStringLiteral("ones 2, fourth"));
    }

    // The teacher's line: what cannot be taken is said, and asked again.
    void ownExerciseTellsWhatIsWrong() {
        test::Harness h;
        h.messages.answers = QStringList{QStringLiteral("358 +"), QStringLiteral("5 - 7"),
                                         QStringLiteral("2.5 + 0.75")};
        h.window->lessons().askOwnExercise();
        QStringList shown;
        for (const auto& m : h.messages.shown)
            shown << m.text;
        QCOMPARE(shown, (QStringList{"A number is missing before or after the sign.",
                                     "The number taken away must not be larger than the first."}));
        QCOMPARE(h.messages.asked.size(), 3);
        // Decimals: the places follow the exercise.
        QVERIFY(h.window->lessons().active());
        QCOMPARE(h.window->frame().model().decimalPlaces(), 2);
    }

    // Clear ends a lesson; Cancel starts none; outside a lesson H, N and
    // Escape do nothing to the frame.
    void plainFrameOutsideALesson() {
        test::Harness h;
        h.window->lessons().askOwnExercise(); // cancelled: no answer
        QVERIFY(!h.window->lessons().active());
        key(h, Qt::Key_H);
        key(h, Qt::Key_N);
        QVERIFY(!h.window->lblLesson());
        h.window->lessons().startLevel({lesson::Level::Direct, lesson::Operation::Subtract});
        QVERIFY(h.window->lessons().active());
        QTest::mouseClick(&h.window->cmdReset(), Qt::LeftButton);
        QVERIFY(!h.window->lessons().active());
        QVERIFY(!h.window->lblLesson());
    }
};

TOVRIN_TEST_MAIN(LessonsTest)
#include "test_lessons.moc"
