// The lesson's bar on the real window, as a learner works it by mouse: its
// buttons hint, take back, go on and end the lesson; its line tells right
// from wrong by a sign and a colour, with the words alone for a screen
// reader; its box hides the digit boxes during lessons, a choice kept for
// the next run; Tab reaches it after the frame. At rest the window, its
// Tab order and what a screen reader finds are as without lessons.

#include "app/language.h"
#include "app/lessonbar.h"
#include "app/lessoncoach.h"
#include "app/lessonwords.h"
#include "common/colors.h"
#include "entry/presetentry.h"
#include "frame/countingframe.h"
#include "frame/frameview.h"
#include "markers/markers.h"
#include "support/fakes.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>

using namespace tovrin;
using frame::Row;

namespace {

app::LessonBar& bar(const test::Harness& h) {
    app::LessonBar* bar = h.window->lessonBar();
    if (!bar)
        qFatal("no lesson bar");
    return *bar;
}

// A click on the button of one of the coach's commands: "hint", "back",
// "next", "end".
void press(const test::Harness& h, const QString& command) {
    app::LessonCoach& coach = h.window->lessons();
    QAction& action = command == QLatin1String("hint")   ? coach.hintAction()
                      : command == QLatin1String("back") ? coach.takeBackAction()
                      : command == QLatin1String("next") ? coach.nextAction()
                                                         : coach.endAction();
    QToolButton& button = bar(h).button(action);
    QVERIFY(button.isVisible() && button.isEnabled());
    QTest::mouseClick(&button, Qt::LeftButton);
}

// One thing a learner does by mouse: "r:n" clicks bead n of rod r (5 the
// five-bead, 1 to 4 the one-beads from the beam), "=N" loads N by the
// preset field and Preset, "dp+" chooses one decimal place more in the
// list, "[hint]", "[back]", "[next]", "[end]" click the bar's buttons.
void act(test::Harness& h, const QString& step) {
    if (step.startsWith(QLatin1Char('['))) {
        press(h, step.mid(1, step.size() - 2));
    } else if (step.startsWith(QLatin1Char('='))) {
        QLineEdit& field = h.window->entry().txtPre();
        field.setText(step.mid(1));
        QTest::mouseClick(&h.window->entry().cmdPre(), Qt::LeftButton);
    } else if (step == QLatin1String("dp+")) {
        QComboBox& list = h.window->markers().cmbDP();
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Down);
    } else {
        const int n = step.section(QLatin1Char(':'), 1).toInt();
        h.click(n == 5 ? Row::img5 : static_cast<Row>(n - 1),
                step.section(QLatin1Char(':'), 0, 0).toInt());
    }
}

void play(test::Harness& h, const QString& script) {
    for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        act(h, step);
}

// The teacher's own exercise, started as from the menu.
void ownExercise(test::Harness& h, const QString& exercise) {
    h.messages.answers = QStringList{exercise};
    h.window->lessons().askOwnExercise();
    QVERIFY(h.window->lessons().active());
}

// Works the exercise under way to its end by mouse alone, as a sighted
// child reads the line, in English or in Brazilian Portuguese: the Hint
// button, and where the line tells a stage, Hint again; then a click on the
// bead the line names, on the rod whose beads are marked. Every click must
// keep to the plan.
void workByMouse(test::Harness& h, bool english) {
    const app::LessonCoach& coach = h.window->lessons();
    const lesson::Session& s = coach.session();
    const QRegularExpression named(english ? QStringLiteral("press the (\\w+) bead")
                                           : QStringLiteral("aperte a (\\w+)"));
    const QStringList beads =
        english ? QStringList{"first", "second", "third", "fourth", "upper"}
                : QStringList{"primeira", "segunda", "terceira", "quarta", "superior"};
    for (int clicks = 0; s.phase() == lesson::Phase::Working && clicks < 200; ++clicks) {
        press(h, QStringLiteral("hint"));
        if (h.frame().view().markedBeads().empty())
            press(h, QStringLiteral("hint")); // a stage told: now its move
        const std::vector<frame::Bead> marked = h.frame().view().markedBeads();
        const QRegularExpressionMatch m = named.match(coach.line());
        QVERIFY2(!marked.empty() && m.hasMatch(), qPrintable(coach.line()));
        const int bead = static_cast<int>(beads.indexOf(m.captured(1)));
        QVERIFY2(bead >= 0, qPrintable(coach.line()));
        h.click(static_cast<Row>(bead), marked.front().rod);
        QVERIFY2(s.onPlan() || s.phase() == lesson::Phase::Done, qPrintable(coach.line()));
    }
}

// Whether every digit box is hidden, or every one shown; "mixed" else.
QString digitBoxes(const test::Harness& h) {
    int hidden = 0;
    for (QWidget* box : h.frame().digitBoxes())
        hidden += box->isHidden();
    return hidden == 0                                    ? QStringLiteral("shown")
           : hidden == int(h.frame().digitBoxes().size()) ? QStringLiteral("hidden")
                                                          : QStringLiteral("mixed");
}

// The controls Tab goes through from the preset field, by their object
// names, until it is back there; Shift+Tab when `back`.
QStringList tabRoad(const test::Harness& h, bool back = false) {
    QLineEdit& start = h.window->entry().txtPre();
    start.setFocus();
    QStringList road;
    for (int guard = 0; guard < 20; ++guard) {
        QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                        back ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* at = QApplication::focusWidget();
        if (at == &start || at == nullptr)
            break;
        road << at->objectName();
    }
    return road;
}

// What a screen reader finds in the window: every object's role, name and
// whether it shows, one a line, indented by depth.
void describe(QAccessibleInterface* node, int depth, QStringList& out) {
    if (!node)
        return;
    out << QStringLiteral("%1%2 %3 %4")
               .arg(QString(depth * 2, QLatin1Char(' ')))
               .arg(int(node->role()))
               .arg(node->text(QAccessible::Name))
               .arg(node->state().invisible ? QStringLiteral("invisible") : QString());
    for (int i = 0; i < node->childCount(); ++i)
        describe(node->child(i), depth + 1, out);
}

QStringList accessibleTree(const test::Harness& h) {
    QStringList out;
    describe(QAccessible::queryAccessibleInterface(h.window.get()), 0, out);
    return out;
}

// The contrast of two colours as the web's accessibility guidelines
// measure it, 1 to 21.
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class LessonBarTest : public QObject {
    Q_OBJECT
private slots:
    void init() { app::useLocale(QLocale(QStringLiteral("en_US"))); }

    // The bar comes with a lesson and goes with it: the window grows by
    // it, as wide as before, and is back to its size at rest after. Its
    // buttons carry the commands' words, for the eye and for a screen
    // reader, and a click on one leaves the keyboard's focus on the frame.
    void barComesAndGoesWithTheLesson() {
        test::Harness h;
        const QSize atRest = h.window->size();
        QVERIFY(!h.window->lessonBar());
        h.window->lessons().startLevel({lesson::Level::Direct, lesson::Operation::Add});
        app::LessonBar& b = bar(h);
        QVERIFY(b.isVisible());
        QCOMPARE(h.window->size().width(), atRest.width());
        QCOMPARE(b.geometry(),
                 QRect(0, atRest.height(), atRest.width(), h.window->height() - atRest.height()));
        QCOMPARE(h.window->lblLesson(), &b.line());
        QStringList shown, named;
        for (QWidget* stop : b.tabStops()) {
            QVERIFY(stop->isVisible());
            QVERIFY2(b.rect().contains(stop->geometry()), qPrintable(stop->objectName()));
            const auto* button = static_cast<QAbstractButton*>(stop);
            shown << button->text().trimmed();
            named << QAccessible::queryAccessibleInterface(stop)->text(QAccessible::Name);
        }
        const QStringList words{"Hint", "Take back", "Next exercise", "End lesson",
                                "Hide the digits"};
        QCOMPARE(shown, words);
        QCOMPARE(named, words);
        h.frame().view().setFocus();
        press(h, QStringLiteral("hint"));
        QVERIFY(h.frame().view().hasFocus());
        press(h, QStringLiteral("end"));
        QVERIFY(!h.window->lessons().active());
        QVERIFY(!h.window->lessonBar());
        QVERIFY(!h.window->lblLesson());
        QCOMPARE(h.window->size(), atRest);
        // The bar is gone once the click that ended the lesson is done.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(h.window->findChildren<app::LessonBar*>().isEmpty());
    }

    // Hint says the next move and marks the beads it moves.
    void hintMarksTheBeads() {
        test::Harness h;
        ownExercise(h, QStringLiteral("358 + 467"));
        play(h, QStringLiteral("=358 [hint]"));
        QCOMPARE(h.frame().view().markedBeads(), (std::vector<frame::Bead>{{Row::img5, 12}}));
        QCOMPARE(
            h.window->lessons().line(),
            QStringLiteral("358 + 467 — hundreds: plus 4, 5's complement: press the upper bead: "
                           "add 5"));
    }

    // A multiplication and a division worked by mouse alone, as a sighted
    // child reads the line: the Hint button, and where the line tells a
    // stage, Hint again; then a click on the bead the line names, on the
    // rod whose beads are marked. Every click is right and the result
    // comes.
    void multipliesAndDividesByMouse_data() {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QString>("result");
        QTest::newRow("57 x 6") << "57 x 6"
                                << "600000000000342";
        QTest::newRow("43 x 21") << "43 x 21"
                                 << "210000000000903";
        QTest::newRow("927 : 3") << "927 : 3"
                                 << "300000000030900";
        QTest::newRow("84 : 28, revised") << "84 : 28"
                                          << "280000000003000";
        QTest::newRow("100 : 19, with a remainder") << "100 : 19"
                                                    << "190000000005005";
    }
    void multipliesAndDividesByMouse() {
        QFETCH(QString, exercise);
        QFETCH(QString, result);
        test::Harness h;
        ownExercise(h, exercise);
        const lesson::Session& s = h.window->lessons().session();
        workByMouse(h, true);
        QCOMPARE(h.digits(), result);
        QCOMPARE(s.right(), 1);
    }

    // A lesson of each level of multiplying and dividing, in English and
    // Brazilian Portuguese, by mouse alone from its start: a right click on
    // the frame, a click on the level in the menu, then the Hint button
    // (twice where the line tells a stage) and a click on the bead the line
    // names, on the rod whose beads are marked, until the exercise drawn is
    // done, every click right.
    void worksEachNewLevelByMouse_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("level");
        for (const QString& locale : {QStringLiteral("en_US"), QStringLiteral("pt_BR")})
            for (int level = int(lesson::Level::MultiplyOneDigit); level <= lesson::kLevelCount;
                 ++level)
                QTest::newRow(qPrintable(QStringLiteral("%1, level %2").arg(locale).arg(level)))
                    << locale << level;
    }
    void worksEachNewLevelByMouse() {
        QFETCH(QString, locale);
        QFETCH(int, level);
        app::useLocale(QLocale(locale));
        test::Harness h;
        frame::FrameView& view = h.frame().view();
        const QString entry = app::LessonWords::levelName(static_cast<lesson::Level>(level));
        bool clicked = false;
        QTimer::singleShot(0, qApp, [&clicked, entry] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* a : menu->actions())
                if (a->text() == entry) {
                    // The pointer goes to the entry, as a hand moves it: a
                    // menu takes no click where the pointer has not moved
                    // since it opened.
                    const QPoint to = menu->actionGeometry(a).center();
                    for (int step = 8; step >= 0; --step)
                        QTest::mouseMove(menu, to + QPoint(0, step));
                    QTest::mouseClick(menu, Qt::LeftButton, {}, to);
                    clicked = true;
                    return;
                }
            menu->close();
        });
        const QPoint at = view.beadRect({Row::img5, 7}).center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, view.mapToGlobal(at));
        QApplication::sendEvent(&view, &rightClick);
        QVERIFY2(clicked, qPrintable(entry));
        app::LessonCoach& coach = h.window->lessons();
        QVERIFY(coach.active());
        QVERIFY(coach.lastChoice() && int(coach.lastChoice()->level) == level);
        const lesson::Session& s = coach.session();
        workByMouse(h, locale == QLatin1String("en_US"));
        QCOMPARE(s.phase(), lesson::Phase::Done);
        QCOMPARE(s.right(), 1);
    }

    // Take back puts the frame back as it was before each change, one at a
    // time: a move off the plan, a Preset during the operation.
    void takeBackRestoresTheFrame_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("digits");
        QTest::newRow("a move off the plan") << "=358 13:1 [back]"
                                             << "000000000000358";
        QTest::newRow("two moves, both taken back") << "=358 12:5 13:1 [back] [back]"
                                                    << "000000000000358";
        QTest::newRow("a Preset during the operation") << "=358 =825 [back]"
                                                       << "000000000000358";
        QTest::newRow("the first number itself") << "=358 [back]" << QString(15, QLatin1Char('0'));
    }
    void takeBackRestoresTheFrame() {
        QFETCH(QString, script);
        QFETCH(QString, digits);
        test::Harness h;
        ownExercise(h, QStringLiteral("358 + 467"));
        play(h, script);
        QCOMPARE(h.digits(), digits);
        QVERIFY(h.window->lessons().active());
    }

    // Next starts the next exercise only once the result stands; before,
    // the exercise stays as it is.
    void nextWaitsForTheResult() {
        test::Harness h;
        app::LessonCoach& coach = h.window->lessons();
        coach.startLevel({lesson::Level::FiveComplement, lesson::Operation::Subtract});
        const lesson::Session& s = coach.session();
        const lesson::Exercise first = s.exercise();
        act(h, QStringLiteral("=") + app::LessonWords::number(first.a, first.decimals));
        const QString before = h.digits();
        press(h, QStringLiteral("next"));
        QCOMPARE(s.exercise(), first);
        QCOMPARE(s.phase(), lesson::Phase::Working);
        QCOMPARE(h.digits(), before);
        for (int guard = 0; guard < 40 && s.phase() != lesson::Phase::Done; ++guard)
            h.click(s.location().next->row, s.location().next->rod);
        QCOMPARE(s.phase(), lesson::Phase::Done);
        press(h, QStringLiteral("next"));
        QCOMPARE(s.phase(), lesson::Phase::Setting);
        QCOMPARE(s.done(), 1);
        QCOMPARE(h.digits(), QString(15, QLatin1Char('0')));
        QCOMPARE(h.window->windowTitle(),
                 QStringLiteral("Tovrin — ") + app::LessonWords::figures(s.exercise()));
    }

    // End ends the lesson from the mouse and from the keyboard on the
    // button; the focus the button held goes to the frame.
    void endEndsTheLesson_data() {
        QTest::addColumn<int>("key"); // 0 for a click
        QTest::newRow("click") << 0;
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void endEndsTheLesson() {
        QFETCH(int, key);
        app::StoredSettings stored;
        stored.decimalPlaces = 3;
        test::Harness h(stored);
        const QSize atRest = h.window->size();
        ownExercise(h, QStringLiteral("2.5 + 0.75"));
        play(h, QStringLiteral("=2.50 11:1"));
        QToolButton& end = bar(h).button(h.window->lessons().endAction());
        if (key == 0) {
            QTest::mouseClick(&end, Qt::LeftButton);
        } else {
            end.setFocus();
            QTest::keyClick(&end, Qt::Key(key));
            QCOMPARE(QApplication::focusWidget(), &h.frame().view());
        }
        QVERIFY(!h.window->lessons().active());
        QVERIFY(!h.window->lessonBar());
        QCOMPARE(h.window->size(), atRest);
        QCOMPARE(h.window->windowTitle(), QStringLiteral("Tovrin"));
        // The user's decimal places again; the frame keeps what it shows.
        QCOMPARE(h.frame().model().decimalPlaces(), 3);
        QCOMPARE(h.digits(), QStringLiteral("000000000001250"));
    }

    // The line's sign and colour follow what was said last: none for a
    // task, a hint or a move taken back, a tick and green for back on the
    // plan or a result without a slip, a cross and red for a move off the
    // plan, a Preset during the operation or a refused change of decimal
    // places. A screen reader is given the words alone.
    void signAndColourFollowTheTone_data() {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("tone"); // plain, right, wrong
        QTest::newRow("the task") << "7 + 8"
                                  << ""
                                  << "plain";
        QTest::newRow("a move off the plan") << "7 + 8"
                                             << "=7 12:1"
                                             << "wrong";
        QTest::newRow("a second move off the plan") << "7 + 8"
                                                    << "=7 12:1 14:5"
                                                    << "wrong";
        QTest::newRow("back on the plan") << "966 - 469"
                                          << "=966 13:5 13:1 13:1 13:5"
                                          << "right";
        QTest::newRow("a right move after a wrong one") << "7 + 8"
                                                        << "=7 12:1 12:1 14:1"
                                                        << "plain";
        QTest::newRow("the hint after a wrong move") << "7 + 8"
                                                     << "=7 12:1 [hint]"
                                                     << "plain";
        QTest::newRow("taken back") << "7 + 8"
                                    << "=7 12:1 [back]"
                                    << "plain";
        QTest::newRow("a Preset during the operation") << "3 + 4"
                                                       << "=3 =5"
                                                       << "wrong";
        QTest::newRow("the result without a slip") << "3 + 4"
                                                   << "=3 14:5 14:3"
                                                   << "right";
        QTest::newRow("the result after a slip") << "3 + 4"
                                                 << "=3 =5 [back] 14:5 14:3"
                                                 << "plain";
        QTest::newRow("decimal places refused") << "2.5 + 0.75"
                                                << "=2.50 dp+"
                                                << "wrong";
    }
    void signAndColourFollowTheTone() {
        QFETCH(QString, exercise);
        QFETCH(QString, script);
        QFETCH(QString, tone);
        test::Harness h;
        ownExercise(h, exercise);
        play(h, script);
        const QString said = h.window->lessons().line();
        QLabel& line = bar(h).line();
        const QColor plain = h.window->palette().color(QPalette::WindowText);
        const QColor form = h.window->palette().color(QPalette::Window);
        const QColor shown = line.palette().color(QPalette::WindowText);
        if (tone == QLatin1String("plain")) {
            QCOMPARE(line.text(), said);
            QCOMPARE(shown, plain);
        } else {
            const bool right = tone == QLatin1String("right");
            QCOMPARE(line.text(), QString::fromUtf8(right ? "✓ " : "✗ ") + said);
            QCOMPARE(shown, layoutColor(right ? kRightText : kWrongText));
        }
        // Readable on the form's colour, at the line's size.
        QVERIFY2(contrast(shown, form) >= 4.5, qPrintable(shown.name()));
        QCOMPARE(QAccessible::queryAccessibleInterface(&line)->text(QAccessible::Name), said);
    }

    // With the box checked the digit boxes are hidden during a lesson, and
    // shown at rest whatever the box: before, after Escape, after Clear.
    // The box starts as last chosen.
    void digitBoxesHideInALessonOnly_data() {
        QTest::addColumn<int>("stored"); // -1 none yet, 0 shown, 1 hidden
        QTest::addColumn<bool>("click"); // the box clicked during the lesson
        QTest::addColumn<QString>("inLesson");
        QTest::newRow("never chosen") << -1 << false << "shown";
        QTest::newRow("never chosen, then checked") << -1 << true << "hidden";
        QTest::newRow("chosen shown") << 0 << false << "shown";
        QTest::newRow("chosen hidden") << 1 << false << "hidden";
        QTest::newRow("chosen hidden, then cleared") << 1 << true << "shown";
    }
    void digitBoxesHideInALessonOnly() {
        QFETCH(int, stored);
        QFETCH(bool, click);
        QFETCH(QString, inLesson);
        app::StoredSettings settings;
        if (stored >= 0)
            settings.digitsHidden = stored == 1;
        for (const char* ending : {"end", "clear", "next lesson"}) {
            test::Harness h(settings);
            QCOMPARE(digitBoxes(h), QStringLiteral("shown"));
            h.window->lessons().startLevel({lesson::Level::Direct, lesson::Operation::Add});
            QCOMPARE(bar(h).hideDigits().isChecked(), stored == 1);
            if (click)
                QTest::mouseClick(&bar(h).hideDigits(), Qt::LeftButton);
            QCOMPARE(digitBoxes(h), inLesson);
            // The boxes still follow the rods, for when they show again.
            act(h, QStringLiteral("14:1"));
            QCOMPARE(h.frame().lblO(14).text(), QStringLiteral("1"));
            if (qstrcmp(ending, "next lesson") == 0) {
                press(h, QStringLiteral("end"));
                h.window->lessons().startLevel({lesson::Level::Direct, lesson::Operation::Add});
                QCOMPARE(digitBoxes(h), inLesson);
                QCOMPARE(bar(h).hideDigits().isChecked(), inLesson == QLatin1String("hidden"));
                press(h, QStringLiteral("end"));
            } else if (qstrcmp(ending, "end") == 0) {
                press(h, QStringLiteral("end"));
            } else {
                QTest::mouseClick(&h.window->cmdReset(), Qt::LeftButton);
            }
            QVERIFY(!h.window->lessons().active());
            QCOMPARE(digitBoxes(h), QStringLiteral("shown"));
            for (QWidget* box : h.frame().digitBoxes())
                QVERIFY(box->isVisible());
        }
    }

    // The choice is saved as soon as it is made, and the next run starts
    // with it; a run that never touches the box keeps none.
    void digitsChoiceIsKept() {
        app::StoredSettings kept;
        {
            test::Harness h;
            h.window->lessons().startLevel({lesson::Level::Direct, lesson::Operation::Add});
            press(h, QStringLiteral("end"));
            h.window->close();
            QVERIFY(!h.settings.saves.isEmpty());
            for (const app::StoredSettings& saved : h.settings.saves)
                QCOMPARE(saved.digitsHidden, std::nullopt);
        }
        {
            test::Harness h;
            h.window->lessons().startLevel({lesson::Level::Direct, lesson::Operation::Add});
            const qsizetype before = h.settings.saves.size();
            QTest::mouseClick(&bar(h).hideDigits(), Qt::LeftButton);
            QCOMPARE(h.settings.saves.size(), before + 1);
            QCOMPARE(h.settings.saves.last().digitsHidden, std::optional(true));
            // The lesson's own decimal places are never what is kept.
            QCOMPARE(h.settings.saves.last().decimalPlaces, 2);
            kept = h.settings.stored;
        }
        test::Harness h(kept);
        h.window->lessons().startLevel({lesson::Level::Direct, lesson::Operation::Subtract});
        QVERIFY(bar(h).hideDigits().isChecked());
        QCOMPARE(digitBoxes(h), QStringLiteral("hidden"));
        QTest::mouseClick(&bar(h).hideDigits(), Qt::LeftButton);
        QCOMPARE(digitBoxes(h), QStringLiteral("shown"));
        QCOMPARE(h.settings.saves.last().digitsHidden, std::optional(false));
    }

    // Tab goes from the frame on through the bar's controls and back to
    // the preset field, Shift+Tab the other way; at rest, before and after
    // a lesson, the road is the window's own.
    void tabReachesTheBarAfterTheFrame() {
        test::Harness h;
        const QStringList rest{"cmdPre", "cmdReset", "cmbDP", "chkSound", "fraBeads"};
        QCOMPARE(tabRoad(h), rest);
        h.window->lessons().startLevel({lesson::Level::Direct, lesson::Operation::Add});
        const QStringList inLesson = rest + QStringList{"hintButton", "takeBackButton",
                                                        "nextButton", "endButton", "hideDigitsBox"};
        QCOMPARE(tabRoad(h), inLesson);
        QStringList back = inLesson;
        std::reverse(back.begin(), back.end());
        QCOMPARE(tabRoad(h, true), back);
        press(h, QStringLiteral("end"));
        QCOMPARE(tabRoad(h), rest);
        back = rest;
        std::reverse(back.begin(), back.end());
        QCOMPARE(tabRoad(h, true), back);
    }

    // After a lesson, ended by its button, the window is as it was before,
    // pixel for pixel, and a screen reader finds what it found then.
    void restIsAsBefore() {
        test::Harness h({.digitsHidden = true});
        h.window->chkSound().setFocus();
        const QImage before = h.window->grab().toImage();
        const QStringList tree = accessibleTree(h);
        ownExercise(h, QStringLiteral("3 + 4"));
        play(h, QStringLiteral("=3 13:1 [back] [hint]"));
        h.window->chkSound().setFocus();
        act(h, QStringLiteral("=0"));
        press(h, QStringLiteral("end"));
        h.window->chkSound().setFocus();
        h.window->entry().txtPre().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(accessibleTree(h), tree);
        QCOMPARE(h.window->grab().toImage(), before);
    }

    // In every language shipped, the bar's captions fit their controls and
    // the row fits the window, with no control over another.
    void barFitsInEveryLanguage_data() {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"en_US", "de_DE", "es_ES", "fr_FR", "ja_JP", "pt_BR"})
            QTest::newRow(locale) << QString::fromLatin1(locale);
    }
    void barFitsInEveryLanguage() {
        QFETCH(QString, locale);
        app::useLocale(QLocale(locale));
        test::Harness h;
        h.window->lessons().startLevel({lesson::Level::Direct, lesson::Operation::Add});
        app::LessonBar& b = bar(h);
        QRect previous;
        for (QWidget* stop : b.tabStops()) {
            const auto* button = static_cast<QAbstractButton*>(stop);
            const QString caption = button->text().trimmed();
            QVERIFY(!caption.isEmpty());
            QVERIFY2(stop->width() >= stop->sizeHint().width() &&
                         stop->height() >= stop->sizeHint().height(),
                     qPrintable(QStringLiteral("%1: %2x%3, needs %4x%5")
                                    .arg(caption)
                                    .arg(stop->width())
                                    .arg(stop->height())
                                    .arg(stop->sizeHint().width())
                                    .arg(stop->sizeHint().height())));
            QVERIFY2(b.rect().contains(stop->geometry()), qPrintable(caption));
            QVERIFY2(!stop->geometry().intersects(previous), qPrintable(caption));
            QVERIFY2(!stop->geometry().intersects(b.line().geometry()), qPrintable(caption));
            previous = stop->geometry();
        }
    }
};

TOVRIN_TEST_MAIN(LessonBarTest)
#include "test_lessonbar.moc"
