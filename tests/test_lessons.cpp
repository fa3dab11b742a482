// Lessons on the real window, as a learner and a teacher use them: the
// frame's menu starts one, the window shows the task, the learner sets the
// first number and works the operation by clicks and keys, a move off the
// plan is told, Ctrl+Z takes it back, H gives the next move and marks its
// beads, the result is told with the score, Escape ends the lesson and the
// window is as it was.

#include "app/language.h"
#include "app/lessoncoach.h"
#include "app/lessonwords.h"
#include "frame/countingframe.h"
#include "frame/frameview.h"
#include "markers/markers.h"
#include "support/fakes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tovrin;
using frame::Row;

namespace {

// The lesson's line as the window shows it, "<none>" at rest.
QString lessonLine(const tovrin::test::Harness& h) {
    const QLabel* line = h.window->lblLesson();
    return line ? line->text() : QStringLiteral("<none>");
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

void key(test::Harness& h, int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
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
        QCOMPARE(seen, (QStringList{"Level 1: direct moves", "Level 2: 5's complement",
                                    "Level 3: 10's complement", "Level 4: both complements",
                                    "Level 5: two and three digits", "Level 6: decimals",
                                    QString::fromUtf8("Your own exercise…")}));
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
        QCOMPARE(lessonLine(h), QStringLiteral("358 plus 467 — 358 plus 467: set 358"));
        QVERIFY(h.window->size().height() > atRest.height());
        QCOMPARE(h.window->size().width(), atRest.width());
        QVERIFY(h.window->windowTitle().contains(QStringLiteral("358 plus 467")));

        typeNumber(h, QStringLiteral("358"));
        QCOMPARE(lessonLine(h), QStringLiteral("358 plus 467 — now plus 467"));
        // The tens first is off the plan; Ctrl+Z takes it back.
        h.click(Row::img1, 13);
        QCOMPARE(lessonLine(h), QStringLiteral("358 plus 467 — not yet: hundreds first"));
        key(h, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(h.digits(), QStringLiteral("000000000000358"));
        QCOMPARE(lessonLine(h), QStringLiteral("358 plus 467 — back: tens 5"));
        // H gives the next move and marks the beads it moves.
        key(h, Qt::Key_H);
        QCOMPARE(lessonLine(h),
                 QStringLiteral("358 plus 467 — hundreds: plus 4, 5's complement: lower the "
                                "five-bead"));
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
        QCOMPARE(lessonLine(h), QStringLiteral("358 plus 467 — 825, right, 0 of 1"));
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
                                            << "not that rod: ones now";
        QTest::newRow("a wrong bead on the rod") << "5 + 7"
                                                 << "14:1"
                                                 << "not that bead: raise the five-bead";
        QTest::newRow("a second move off the plan") << "7 + 8"
                                                    << "12:1 14:5"
                                                    << "off the plan: Ctrl+Z takes back";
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
        QCOMPARE(h.settings.stored.lessonLevel, 2);
        QCOMPARE(h.settings.stored.lessonSubtracts, false);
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
                     QStringLiteral("right, %1 of %1; N for the next").arg(done));
            key(h, Qt::Key_N);
            // The title names the new exercise.
            QCOMPARE(h.window->windowTitle(),
                     QStringLiteral("Tovrin — ") + app::LessonWords::task(s.exercise()));
        }
        // The user's decimal places are kept while a lesson shows its own.
        QCOMPARE(h.settings.stored.decimalPlaces, 2);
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
